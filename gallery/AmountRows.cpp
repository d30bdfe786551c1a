// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "AmountRows.h"

#include "GalleryHost.h"

#include <zuvaluation/CAmountEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

using zuvaluation::CAmountEdit;

struct AmountSetting
{
    const char* label;
    const char* explanation;
    int decimals;
    bool hostRange; // false: the widest range, negatives allowed
    qint64 minimum;
    qint64 maximum;
    bool isEmpty;
    CAmountEdit::CapitalAmount capital;
    const char* initial;
};

const AmountSetting kAmounts[] = {
    {"金额", "两位小数，大写在下方", 2, false, 0, 0, false, CAmountEdit::CapitalBelow, "1234.56"},
    {"发生额", "可为负数，红色显示", 2, false, 0, 0, true, CAmountEdit::CapitalBeside, "-10000.01"},
    {"支票金额", "0.01 元至 1 亿元", 2, true, 1, 10000000000, false, CAmountEdit::CapitalBeside,
     "100000000"},
    {"单价", "四位小数，至 100 万元", 4, true, 0, 10000000000, true, CAmountEdit::CapitalHidden,
     "12.3456"},
};

const char* const kPassColor = "color: #1a8a4a;";
const char* const kFailColor = "color: #e0403a;";
const char* const kHintColor = "color: #6b7280;";

QLabel* hintLabel(const QString& text)
{
    auto* hint = new QLabel(text);
    hint->setStyleSheet(kHintColor);
    return hint;
}

} // namespace

QGroupBox* createAmountGroup(GalleryHost& host, QList<std::function<void()>>& checks)
{
    auto* amounts = new QGroupBox(QStringLiteral("金额输入"));
    auto* form = new QFormLayout(amounts);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    int id = 2201;
    for (const AmountSetting& setting : kAmounts) {
        auto* edit = new CAmountEdit(id++, amounts, setting.isEmpty);
        edit->setObjectName(QString::fromUtf8(setting.label));
        edit->setDecimals(setting.decimals);
        if (setting.hostRange)
            edit->setRange(setting.minimum, setting.maximum);
        edit->setCapitalAmount(setting.capital);
        switch (setting.capital) {
        case CAmountEdit::CapitalBeside:
            edit->setFixedSize(380, 26);
            break;
        case CAmountEdit::CapitalBelow:
            edit->setFixedSize(320, 46);
            break;
        case CAmountEdit::CapitalHidden:
            edit->setFixedSize(200, 26);
            break;
        }
        edit->setText(QString::fromUtf8(setting.initial));
        edit->getLineEdit()->setEmptyHintText(QStringLiteral("请输入金额"));

        auto* value = hintLabel(QString());
        const auto showValue = [edit, value] {
            bool ok = false;
            const qint64 units = edit->minorUnits(&ok);
            value->setText(
                ok ? QStringLiteral("单位数：%1  存储：%2").arg(units).arg(edit->plainText())
                   : QStringLiteral("单位数：—  存储：—"));
        };
        showValue();
        QObject::connect(edit, &zuvaluation::CRegExpBaseEdit::sigTextChange, value, showValue);

        auto* result = new QLabel;
        auto* line = new QWidget;
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(edit);
        layout->addWidget(value);
        layout->addWidget(hintLabel(QString::fromUtf8(setting.explanation)));
        layout->addWidget(result);
        layout->addStretch(1);
        auto* label = new QLabel(QString::fromUtf8(setting.label));
        label->setMinimumWidth(100);
        form->addRow(label, line);

        checks.append([edit, result, &host] {
            const bool failed = edit->checkErrors();
            result->setText(failed ? QStringLiteral("✗ ") + edit->getError()
                                   : QStringLiteral("✓ 通过"));
            result->setStyleSheet(failed ? kFailColor : kPassColor);
            host.note(QStringLiteral("%1 checkErrors: %2 %3 (%4)")
                          .arg(edit->objectName(), failed ? "true" : "false", edit->getError(),
                               edit->plainText()));
        });
    }
    return amounts;
}
