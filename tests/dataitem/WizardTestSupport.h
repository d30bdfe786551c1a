// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;

/// While it lives, drops the offscreen platform's warning that it cannot raise a window (the
/// list raises itself on every show and move) and hands every other message on to Qt Test.
class RaiseWarningFilter
{
public:
    RaiseWarningFilter();
    ~RaiseWarningFilter();
    RaiseWarningFilter(const RaiseWarningFilter&) = delete;
    RaiseWarningFilter& operator=(const RaiseWarningFilter&) = delete;
};

/// One row of the wizard list: its text and its Qt::UserRole data.
struct PlainRow
{
    QString text;
    QVariant data;
    bool operator==(const PlainRow& other) const
    {
        return text == other.text && data == other.data;
    }
};

/// The rows and the current row of a refill.
struct PlainRefill
{
    QVector<PlainRow> rows;
    int current = -1;
    bool operator==(const PlainRefill& other) const
    {
        return rows == other.rows && current == other.current;
    }
};

/// The refill done step by step, as plainly as it can be written: the reference for the list.
/// With `bFullPinyin`, a candidate also matches when WQ::isInByPinyin holds for its code or
/// name, after the other tests.
PlainRefill plainRefill(const QMap<QString, QString>& candidates, const QString& qsText,
                        bool bShowAll, bool bFullPinyin = false);

/// What a list widget shows now, in the same form.
PlainRefill shownRows(const QListWidget& list);

/// Candidates from "code|name" entries (an entry without "|" has an empty name).
QMap<QString, QString> candidatesOf(const QStringList& entries);

namespace QTest {
/// Readable failure output for QCOMPARE on refills.
char* toString(const PlainRefill& refill);
}
