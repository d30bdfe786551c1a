// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "WizardTestSupport.h"

#include <zuvaluation/platform/core/WQString.h>
#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QListWidget>

namespace {
// Holds one handler, so two RaiseWarningFilter objects must not overlap: the second would save
// dropRaiseWarning here as its own predecessor, and forwarding would then recurse without end.
QtMessageHandler g_previousHandler = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

RaiseWarningFilter::RaiseWarningFilter()
{
    g_previousHandler = qInstallMessageHandler(dropRaiseWarning);
}

RaiseWarningFilter::~RaiseWarningFilter()
{
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

PlainRefill plainRefill(const QMap<QString, QString>& candidates, const QString& qsText,
                        bool bShowAll, bool bFullPinyin)
{
    const QString typed = qsText;
    const QString upper = typed.toUpper();
    const QString f = WQ::sToQs(upper.toUtf8().toStdString());
    PlainRefill result;
    // QMap iterates in key order, so the rows come out sorted by code.
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        const QString& code = it.key();
        const QString& name = it.value();
        // One passing test is enough, and empty typed text matches every candidate. The
        // full-pinyin test can only add rows, never remove one.
        const bool match =
            bShowAll || f.isEmpty() || WQ::isInByPy(code, f)
            || code.contains(upper, Qt::CaseInsensitive) || WQ::isInByPy(name, f)
            || name.contains(upper, Qt::CaseInsensitive)
            || (bFullPinyin && (WQ::isInByPinyin(code, f) || WQ::isInByPinyin(name, f)));
        if (match)
            result.rows.append({name.isEmpty() ? code : code + "  (" + name + ")", code});
    }
    // The invalid QVariant tells this placeholder from a real candidate: "yinh" without a match
    // gives the row "YINH" with no data.
    if (result.rows.isEmpty())
        result.rows.append({upper, QVariant()});
    result.current = -1;
    for (int i = 0; i < result.rows.size(); ++i) {
        const QString& text = result.rows.at(i).text;
        // Compares case-sensitively with the text before the first space: "F1" selects "F1  (银行)",
        // while "f1" does not.
        if (!text.isEmpty() && text.split(QStringLiteral(" ")).first() == typed) {
            result.current = i;
            break;
        }
    }
    // Failing that, the row of a code with a space that equals the typed text.
    for (int i = 0; result.current < 0 && !typed.isEmpty() && i < result.rows.size(); ++i) {
        // For typed "A 1" the loop above sees only "A" in the row text, but the data still holds
        // the whole code.
        if (result.rows.at(i).data == QVariant(typed))
            result.current = i;
    }
    // Row 0 exists here because the placeholder fills an empty result.
    if (result.current < 0)
        result.current = 0;
    return result;
}

PlainRefill shownRows(const QListWidget& list)
{
    PlainRefill result;
    for (int i = 0; i < list.count(); ++i)
        result.rows.append({list.item(i)->text(), list.item(i)->data(Qt::UserRole)});
    result.current = list.currentRow();
    return result;
}

QMap<QString, QString> candidatesOf(const QStringList& entries)
{
    QMap<QString, QString> map;
    for (const QString& entry : entries) {
        // Only the first bar splits, so "A|B|C" gives code "A" and name "B|C". A repeated code
        // keeps its last name.
        const int bar = entry.indexOf(QLatin1Char('|'));
        if (bar < 0)
            map.insert(entry, QString());
        else
            map.insert(entry.left(bar), entry.mid(bar + 1));
    }
    return map;
}

char* QTest::toString(const PlainRefill& refill)
{
    QStringList rows;
    for (const PlainRow& row : refill.rows)
        rows << QStringLiteral("\"%1\"%2")
                    .arg(row.text, row.data.isValid() ? QStringLiteral("=") + row.data.toString()
                                                      : QStringLiteral(" (no data)"));
    const QString text = QStringLiteral("[%1] current %2").arg(rows.join(", ")).arg(refill.current);
    // The caller owns the copy and must free it with delete[], as QScopedArrayPointer does.
    return qstrdup(text.toUtf8().constData());
}
