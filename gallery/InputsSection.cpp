// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "AmountRows.h"
#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <functional>

namespace {

struct IntegerSetting
{
    const char* label;
    const char* explanation;
    long long minNum;
    long long maxNum;
    bool isEmpty;
    const char* initial;
};

// Each entry becomes one edit; the ids count up from 2001 in this order, so inserting an entry
// shifts the ids after it.
const IntegerSetting kIntegers[] = {
    {"份额", "默认：不大于 2147483647，最长 10 位，不可为空", LLONG_MAX, 2147483647, false,
     "1234567"},
    {"比例（%）", "上限 100，可为空", LLONG_MAX, 100, true, "85"},
    {"存续天数", "范围 1 至 3650，不可为空", 1, 3650, false, ""},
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

// Both groups use the same label width, so that their inputs line up.
QLabel* formLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setMinimumWidth(100);
    return label;
}

// The layout reparents the widgets to the returned line, whatever parent they were made with, so
// the line owns them. The stretch at the end takes the spare width and keeps the inputs to the
// left.
QWidget* row(std::initializer_list<QWidget*> widgets)
{
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return line;
}

// failed is the value of checkErrors, where true means that errors were found; the error text is
// used only then.
void showResult(QLabel* result, bool failed, const QString& error)
{
    result->setText(failed ? QStringLiteral("✗ ") + error : QStringLiteral("✓ 通过"));
    result->setStyleSheet(failed ? kFailColor : kPassColor);
}

} // namespace

QWidget* createInputsSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("inputs");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* intro = new QLabel(QStringLiteral(
        "整数输入在键入时按三位分组，非数字和超过上限的输入会立即撤销；金额输入按单位数精确"
        "保存，多余的小数位会被拒绝而不四舍五入，并可显示大写金额；代码输入只接受字母、"
        "数字和下划线，可按前缀生成代码。点击“校验”查看每个输入的检查结果。"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Each check fills its result label; the check button runs them all.
    QList<std::function<void()>> checks;

    auto* integers = new QGroupBox(QStringLiteral("整数输入"));
    auto* integerForm = new QFormLayout(integers);
    integerForm->setHorizontalSpacing(16);
    integerForm->setVerticalSpacing(10);
    int id = 2001;
    for (const IntegerSetting& setting : kIntegers) {
        auto* edit = new zuvaluation::CIntegerEdit(id++, integers, setting.isEmpty);
        edit->setObjectName(QString::fromUtf8(setting.label));
        edit->setMinNum(setting.minNum);
        edit->setMaxNum(setting.maxNum);
        edit->setFixedSize(200, 26);
        edit->setText(QString::fromUtf8(setting.initial));
        edit->getLineEdit()->setEmptyHintText(QStringLiteral("请输入整数"));
        auto* value = hintLabel(QString());
        value->setMinimumWidth(150);
        const auto showValue = [edit, value] {
            value->setText(QStringLiteral("原值：%1").arg(edit->getOrigText()));
        };
        showValue();
        // The line edit reports after the edit has handled the change, so the value is current.
        QObject::connect(edit->getLineEdit(), &QLineEdit::textChanged, value, showValue);
        auto* result = new QLabel;
        result->setMinimumWidth(200);
        integerForm->addRow(formLabel(QString::fromUtf8(setting.label)),
                            row({edit, value, hintLabel(QString::fromUtf8(setting.explanation)),
                                 result}));
        checks.append([edit, result, &host] {
            const bool failed = edit->checkErrors();
            showResult(result, failed, edit->getError());
            host.note(QStringLiteral("%1 checkErrors: %2 %3")
                          .arg(edit->objectName(), failed ? "true" : "false", edit->getError()));
        });
    }
    layout->addWidget(integers);
    layout->addWidget(createAmountGroup(host, checks));

    auto* codes = new QGroupBox(QStringLiteral("代码输入"));
    auto* codeForm = new QFormLayout(codes);
    codeForm->setHorizontalSpacing(16);
    codeForm->setVerticalSpacing(10);
    auto* code = new zuvaluation::CCodeEdit(2101, codes, false);
    code->setObjectName("productCode");
    code->setFixedSize(260, 26);
    code->init(QStringLiteral("CP")); // a fresh proposal, as a new record would get
    code->getLineEdit()->setEmptyHintText(QStringLiteral("字母、数字和下划线"));
    auto* changed = new QLabel;
    changed->setObjectName("codeChanged");
    changed->setMinimumWidth(70);
    const auto showChanged = [code, changed] {
        const bool isChanged = code->codeChange();
        changed->setText(isChanged ? QStringLiteral("● 已修改") : QStringLiteral("○ 未修改"));
        changed->setStyleSheet(isChanged ? "color: #d97706;" : kHintColor);
    };
    showChanged();
    QObject::connect(code, &zuvaluation::CRegExpBaseEdit::sigTextChange, changed,
                     [&host, showChanged](const QString& text) {
                         host.note(QStringLiteral("代码 sigTextChange: %1").arg(text));
                         showChanged();
                     });
    auto* codeResult = new QLabel;
    codeResult->setMinimumWidth(240);
    codeForm->addRow(formLabel(QStringLiteral("产品代码")),
                     row({code, changed, hintLabel(QStringLiteral("最长 50 个字符，不可为空")),
                          codeResult}));

    auto* prefix = new QLineEdit(QStringLiteral("CP"));
    prefix->setObjectName("codePrefix");
    prefix->setFixedSize(80, 26);
    prefix->setFont(code->getLineEdit()->font());
    prefix->setPlaceholderText(QStringLiteral("前缀"));
    auto* propose = new QPushButton(QStringLiteral("生成代码"));
    propose->setObjectName("proposeCode");
    QObject::connect(propose, &QPushButton::clicked, code, [code, prefix, &host, showChanged] {
        code->init(prefix->text());
        host.note(QStringLiteral("代码 init(%1): %2").arg(prefix->text(), code->getText()));
        showChanged();
    });
    codeForm->addRow(formLabel(QStringLiteral("代码前缀")),
                     row({prefix, propose,
                          hintLabel(QStringLiteral("前缀_日期_当日秒数；前缀为空时清空代码"))}));
    checks.append([code, codeResult, &host] {
        const bool failed = code->checkErrors();
        showResult(codeResult, failed, code->getError());
        host.note(QStringLiteral("代码 checkErrors: %1 %2")
                      .arg(failed ? "true" : "false", code->getError()));
    });
    layout->addWidget(codes);

    auto* check = new QPushButton(QStringLiteral("校验"));
    check->setObjectName("checkInputs");
    check->setFixedWidth(100);
    QObject::connect(check, &QPushButton::clicked, section, [checks] {
        for (const auto& run : checks)
            run();
    });
    layout->addWidget(check);
    layout->addStretch(1);
    return section;
}
