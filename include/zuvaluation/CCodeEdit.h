// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/CRegExpBaseEdit.h>

#include <QString>

namespace zuvaluation {

/// An input for identifying codes: ASCII letters, digits and "_" only. It proposes fresh codes
/// from a prefix, the date and the seconds elapsed today, remembers the code the host last put
/// in so that the host can ask whether the user changed it, and adds a format rule to the
/// base checks (`checkErrors`). An over-long entry is refused as in the text input.
///
/// Design-time properties: the base's (`maxSize`, `minSize`, `isEmpty`, `chinese`); the
/// pattern is fixed.
class ZUVALUATION_EXPORT CCodeEdit : public CRegExpBaseEdit
{
    Q_OBJECT
public:
    /// `id` is handed to the inner line edit; `isEmpty` true lets an empty code pass. The
    /// pattern is "^[A-Za-z0-9_]+$".
    CCodeEdit(int id, QWidget* parent, bool isEmpty);
    /// The constructor of a form (Qt Designer, uic): id 0, an empty code passes.
    explicit CCodeEdit(QWidget* parent = nullptr)
        : CCodeEdit(0, parent, true)
    {
    }
    ~CCodeEdit() override;

    /// A proposed code: prefix, "_", the local date as yyyyMMdd, "_", and the seconds since
    /// local midnight, e.g. A_20240105_34205. An empty prefix gives "".
    static QString getInitText(QString prefix);
    /// Puts the proposed code for `prefix` into the edit as the host's code (see setText).
    void init(QString prefix);
    /// Puts a code into the edit; it becomes the initial code that codeChange compares with.
    void setText(QString text);
    /// Whether the accepted text differs from the code last put in by setText or init.
    bool codeChange();
    /// Passes at once when the edit is disabled; otherwise runs checkError, then the format
    /// rule on a non-empty text ("请输入正确格式的字符串!"). Returns true when the code fails;
    /// `getError` then returns the message.
    bool checkErrors();

protected:
    /// Event 98 (the line edit's text changed) refuses an over-long entry and accepts the
    /// text; every other event goes to the base.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

private:
    QString m_qsInitCode;
};

} // namespace zuvaluation
