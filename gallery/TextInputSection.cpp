// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CRegExpBaseEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace {

// One row of the form. The explanation is written by hand beside the limits it describes, so a
// change to either must be carried over to the other.
struct Setting
{
    const char* label;
    const char* explanation;
    int maxSize;
    int minSize;
    bool isEmpty;
    bool chinese;
    const char* initial;
};

// INT_MAX as maxSize goes with the row described as having no upper limit, and INT_MAX as minSize
// with the rows whose text names no minimum.
const Setting kSettings[] = {
    {"备注", "默认：最长 50 个字符，不可为空", 50, INT_MAX, false, true, "日终清算备注"},
    {"简称", "最长 8 个字符，可为空", 8, INT_MAX, true, true, ""},
    {"产品代码", "2 至 12 个字符，不能包含中文", 12, 2, false, false, "F000123"},
    {"英文名称", "至少 3 个字符，无上限，不能包含中文", INT_MAX, 3, false, false, "Fund"},
};

} // namespace

QWidget* createTextInputSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("textInputs");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* intro = new QLabel(QStringLiteral(
        "校验文本输入：超长的输入会被拒绝并提示；点击“校验”查看每个输入的检查结果。"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    // Parallel lists: results[i] shows the outcome of edits[i], so both must be appended once per
    // pass of the loop.
    QList<zuvaluation::CRegExpBaseEdit*> edits;
    QList<QLabel*> results;
    int id = 1001;
    for (const Setting& setting : kSettings) {
        auto* edit = new zuvaluation::CRegExpBaseEdit(id++, section, setting.isEmpty);
        edit->setObjectName(QString::fromUtf8(setting.label));
        // The limits and the Chinese flag are set before the initial text, so that text meets the
        // row's own rules rather than the defaults of the widget.
        edit->setMaxSize(setting.maxSize);
        edit->setMinSize(setting.minSize);
        edit->setChinese(setting.chinese);
        edit->setFixedSize(260, 26);
        edit->setText(QString::fromUtf8(setting.initial));
        edit->getLineEdit()->setEmptyHintText(QString::fromUtf8(setting.explanation));
        // Connected after setText, so the initial text is not logged as a change. The name is
        // copied into the lambda, and with the host as context the connection ends when either
        // side is destroyed.
        QObject::connect(edit, &zuvaluation::CRegExpBaseEdit::sigTextChange, &host,
                         [&host, name = edit->objectName()](const QString& text) {
                             host.note(QStringLiteral("%1 sigTextChange: %2").arg(name, text));
                         });
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(edit);
        auto* hint = new QLabel(QString::fromUtf8(setting.explanation));
        hint->setStyleSheet("color: #6b7280;");
        rowLayout->addWidget(hint);
        auto* result = new QLabel;
        result->setMinimumWidth(260);
        rowLayout->addWidget(result, 1);
        form->addRow(QString::fromUtf8(setting.label), row);
        edits.append(edit);
        results.append(result);
    }
    // Adding the form to the section's layout also gives the row widgets, created without a
    // parent, to the section.
    layout->addLayout(form);

    auto* check = new QPushButton(QStringLiteral("校验"));
    check->setObjectName("checkTextInputs");
    check->setFixedWidth(100);
    // The lists are captured by value because the locals are gone by the time of the click. The
    // widgets they point to belong to the section, which is also the context of the connection.
    QObject::connect(check, &QPushButton::clicked, section, [edits, results] {
        for (int i = 0; i < edits.size(); ++i) {
            // A true result means the input failed, and the message is fetched only in that case.
            // The initial code F000123 has 7 characters, within its limits of 2 to 12, and holds
            // no Chinese. Text and colour are both set on every check, so an earlier failure
            // leaves no trace.
            const bool failed = edits.at(i)->checkError();
            results.at(i)->setText(failed ? QStringLiteral("✗ ") + edits.at(i)->getError()
                                          : QStringLiteral("✓ 通过"));
            results.at(i)->setStyleSheet(failed ? "color: #e0403a;" : "color: #1a8a4a;");
        }
    });
    layout->addWidget(check);
    layout->addStretch(1);
    return section;
}
