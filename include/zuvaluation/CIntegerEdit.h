// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/CRegExpBaseEdit.h>

#include <QString>

#include <climits>

namespace zuvaluation {

/// A whole-number input. It groups the digits in threes with "," while the user types (unless
/// `setToThousands(false)`), keeps the cursor where the user expects it as separators come and
/// go, refuses a character that is not part of a number and a value above the maximum at once
/// (the latter with a tip), and checks empty, format, range and length rules on request.
/// Full-width digits and minus (as a Chinese input method gives them) are taken as their ASCII
/// forms; other non-ASCII digits are refused.
///
/// The value is read back without separators (`getText`, `getOrigText`), as int or as 64-bit
/// integer. `getText`, `setText` and `checkErrors` are not virtual: through a CRegExpBaseEdit
/// pointer, `getText` returns the grouped text and `checkError` applies the base's rules.
///
/// Design-time properties: the base's (`maxSize`, `minSize`, `isEmpty`, `chinese`,
/// `toThousands`) and `maxNum` and `minNum`.
class ZUVALUATION_EXPORT CIntegerEdit : public CRegExpBaseEdit
{
    Q_OBJECT
    /// The largest value (setMaxNum); 2147483647 at start.
    Q_PROPERTY(qlonglong maxNum MEMBER m_nMaxNum WRITE setMaxNum)
    /// The smallest value that passes the check (setMinNum); 9223372036854775807, none, at start.
    Q_PROPERTY(qlonglong minNum MEMBER m_nMinNum WRITE setMinNum)
public:
    /// `id` is handed to the inner line edit; `isEmpty` true lets an empty value pass. The
    /// longest value is 10 characters and the pattern "^-?\d+$".
    CIntegerEdit(int id, QWidget* parent, bool isEmpty);
    /// The constructor of a form (Qt Designer, uic): id 0, an empty value passes.
    explicit CIntegerEdit(QWidget* parent = nullptr)
        : CIntegerEdit(0, parent, true)
    {
    }
    ~CIntegerEdit() override;

    /// The largest value accepted while typing and by the check (2147483647 at start);
    /// LLONG_MAX means no maximum in the check.
    void setMaxNum(long long num);
    /// The smallest value that passes the check; LLONG_MAX (at start) means no minimum.
    /// Typing does not enforce it.
    void setMinNum(long long num);

    /// The accepted value without separators, trimmed; "" without a line edit.
    QString getText() const;
    /// The value as int; 0 when it does not convert (empty, "-", beyond the int range);
    /// INT_MAX without a line edit.
    int getInt() const;
    /// The value as 64-bit integer; 0 when it does not convert; LLONG_MAX without a line edit.
    long long getLongLong() const;
    /// Sets the value; separators in `text` are ignored and it is shown grouped. The text is
    /// not tested against the pattern or the limits.
    void setText(QString text);
    /// Checks the value: empty, pattern ("请输入整数!"), range and length rules. Returns true
    /// when it fails; `getError` then returns the message.
    bool checkErrors();

protected:
    /// Event 98 (the line edit's text changed) runs the typing handling; every other event
    /// goes to the base.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

private:
    long long m_nMaxNum = 2147483647;
    long long m_nMinNum = LLONG_MAX;
    bool m_bShowing = false; // the edit itself is putting a value on display
};

} // namespace zuvaluation
