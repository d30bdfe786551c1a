// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringList>

// Generated clearing records: 8 columns, the first (清算编号) unique and the records' key.

namespace bench {

constexpr int kColumns = 8;

inline QStringList columnTitles()
{
    return {QStringLiteral("清算编号"), QStringLiteral("证券代码"), QStringLiteral("证券名称"),
            QStringLiteral("清算日期"), QStringLiteral("业务类型"), QStringLiteral("成交数量"),
            QStringLiteral("成交价格"), QStringLiteral("清算金额")};
}

/// The code of record `i`: "QS" and seven digits.
inline QString codeOf(int i)
{
    return QStringLiteral("QS%1").arg(i, 7, 10, QLatin1Char('0'));
}

/// The eight cells of record `i`; every call makes new strings.
inline QStringList cellsOf(int i)
{
    static const char* const names[] = {"浦发银行", "白云机场", "东风汽车", "中国国贸", "首创环保",
                                        "上海机场", "包钢股份", "华能国际", "皖通高速", "华夏银行"};
    static const char* const kinds[] = {"买入", "卖出", "分红", "配股", "申购"};
    const int quantity = 100 * (1 + (i * 37) % 500);
    const int priceCents = 500 + (i * 7919) % 9500;
    const long long amountCents = static_cast<long long>(quantity) * priceCents;
    return {codeOf(i),
            QStringLiteral("%1").arg(600000 + i % 4000, 6, 10, QLatin1Char('0')),
            QString::fromUtf8(names[i % 10]),
            QStringLiteral("2024-%1-%2")
                .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
            QString::fromUtf8(kinds[i % 5]),
            QString::number(quantity),
            QStringLiteral("%1.%2")
                .arg(priceCents / 100)
                .arg(priceCents % 100, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1.%2")
                .arg(amountCents / 100)
                .arg(amountCents % 100, 2, 10, QLatin1Char('0'))};
}

} // namespace bench
