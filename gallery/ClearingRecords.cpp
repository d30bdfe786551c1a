// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ClearingRecords.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

struct Security
{
    const char* code;
    const char* name;
    const char* market;
};

const Security kSecurities[] = {
    {"600000", "浦发银行", "沪市"}, {"600004", "白云机场", "沪市"}, {"600006", "东风汽车", "沪市"},
    {"600007", "中国国贸", "沪市"}, {"600008", "首创环保", "沪市"}, {"600009", "上海机场", "沪市"},
    {"600010", "包钢股份", "沪市"}, {"600011", "华能国际", "沪市"}, {"600012", "皖通高速", "沪市"},
    {"600015", "华夏银行", "沪市"}, {"000001", "平安银行", "深市"}, {"000002", "万科A", "深市"},
    {"000063", "中兴通讯", "深市"}, {"000333", "美的集团", "深市"}, {"000651", "格力电器", "深市"},
    {"000858", "五粮液", "深市"},
};
const char* const kKinds[] = {"买入", "卖出", "红利入账", "新股申购", "配股缴款"};
const char* const kStates[] = {"已清算", "待清算", "已清算", "清算失败", "已清算"};

} // namespace

ClearingAmounts clearingAmounts(int row)
{
    // In 64 bits: row * 7919 leaves int past row 271,180 and gave negative prices.
    const qint64 i = row;
    // Quantities run from 100 to 30000 in steps of 100, prices from 500 to 9999 cents. Row 1 gives
    // 3800 shares at 8419 cents, so an amount of 31992200 cents.
    const int quantity = int(100 * (1 + (i * 37) % 300));
    const qint64 priceCents = 500 + (i * 7919) % 9500;
    return ClearingAmounts{quantity, priceCents, quantity * priceCents};
}

QString centsText(qint64 cents)
{
    const qint64 whole = cents / 100;
    const qint64 part = std::llabs(cents % 100);
    // Integer division loses the sign when the whole part is 0: -50 gives whole 0 and part 50, so
    // the minus is added here. For -1234, whole is -12 and already carries it.
    const QString sign = cents < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2.%3").arg(sign).arg(whole).arg(part, 2, 10, QLatin1Char('0'));
}

QStringList clearingRecordColumns()
{
    return {QString(),
            QStringLiteral("清算编号"),
            QStringLiteral("证券代码"),
            QStringLiteral("证券名称"),
            QStringLiteral("市场"),
            QStringLiteral("业务类型"),
            QStringLiteral("成交数量"),
            QStringLiteral("成交价格"),
            QStringLiteral("清算金额"),
            QStringLiteral("清算状态"),
            QStringLiteral("备注")};
}

QVector<int> clearingRecordColumnTypes()
{
    return {10, 10, 10, 10, 10, 10, 2, 6, 6, 10, 10};
}

WQ::IBaseHpfTableDataPtr clearingRecord(int row)
{
    // The 16 must match the length of kSecurities, and row must not be negative, since % would
    // then give a negative index.
    const Security& s = kSecurities[row % 16];
    const ClearingAmounts amounts = clearingAmounts(row);
    // Widened before adding 1, so INT_MAX does not overflow. Row 0 gives QS202403150000001.
    const QString code =
        QStringLiteral("QS20240315%1").arg(qint64(row) + 1, 7, 10, QLatin1Char('0'));
    QString note;
    if (row % 23 == 4)
        note = QStringLiteral("分两次\n交收");
    else if (row % 17 == 2)
        note = QStringLiteral("\"补\"录");
    else if (row % 11 == 7)
        note = QStringLiteral("人工复核");
    const QStringList cells{QString(),
                            code,
                            QString::fromUtf8(s.code),
                            QString::fromUtf8(s.name),
                            QString::fromUtf8(s.market),
                            QString::fromUtf8(kKinds[row % 5]),
                            QString::number(amounts.quantity),
                            centsText(amounts.priceCents),
                            centsText(amounts.amountCents),
                            QString::fromUtf8(kStates[(row / 3) % 5]),
                            note};
    return boost::make_shared<WQ::CHpfTextTableData>(code, cells);
}

bool generateClearingRecords(int count, int chunk, const std::function<bool(int done)>& progress,
                             std::vector<WQ::IBaseHpfTableDataPtr>& out)
{
    chunk = std::max(1, chunk);
    out.reserve(out.size() + std::size_t(std::max(0, count)));
    for (int done = 0; done < count;) {
        // Taking the smaller value before adding keeps done + chunk from overflowing. With count
        // 25 and chunk 10, progress hears 10, 20 and 25.
        const int end = done + std::min(chunk, count - done);
        for (int row = done; row < end; ++row)
            out.push_back(clearingRecord(row));
        done = end;
        // Records already appended stay in out. A refusal after the last chunk also returns false,
        // though all the rows are there.
        if (progress && !progress(done))
            return false;
    }
    return true;
}
