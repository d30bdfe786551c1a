// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QString>
#include <QStringList>

#include <climits>

class QMouseEvent;

namespace WQ {
class CLineEdit;
}

namespace zuvaluation {

class CBaseLineEdit;

/// A single-line text input that keeps the text it last accepted, limits the length of what
/// is typed and, when the host asks, checks the accepted text and leaves a message explaining
/// the first failure (`getError`). Every accepted change is reported by `sigTextChange`.
///
/// An over-long entry is refused while typing: a message tip is shown at the edit, the edit
/// shows the accepted text again with the cursor where it stood, and `sigTextChange` carries
/// the accepted text once. A text already over the maximum (set before a lower maximum) can
/// still be shortened; only a change that lengthens it is refused.
///
/// It is also the base of the integer and code inputs, whose settings (pattern, grouping,
/// original text) it stores.
///
/// Design-time properties (Qt Designer, `.ui` files): `maxSize`, `minSize`, `isEmpty`,
/// `chinese` and `toThousands`, each written through its setter. The text itself is the
/// host's to set at run time.
class ZUVALUATION_EXPORT CRegExpBaseEdit : public WQ::CBaseWidget
{
    Q_OBJECT
    /// The longest accepted text (setMaxSize); 50 at start.
    Q_PROPERTY(int maxSize MEMBER m_nMaxSize WRITE setMaxSize)
    /// The shortest passing text (setMinSize); 2147483647, no limit, at start.
    Q_PROPERTY(int minSize MEMBER m_nMinSize WRITE setMinSize)
    /// Whether an empty text passes (setIsEmpty); the constructor's `isEmpty` at start.
    Q_PROPERTY(bool isEmpty MEMBER m_bIsEmpty WRITE setIsEmpty)
    /// Whether Chinese characters are allowed (setChinese); true at start.
    Q_PROPERTY(bool chinese MEMBER m_bChinese WRITE setChinese)
    /// Whether the integer input groups digits (setToThousands); true at start.
    Q_PROPERTY(bool toThousands MEMBER m_bToThousands WRITE setToThousands)
public:
    /// `id` is handed to the inner line edit; `isEmpty` true lets an empty text pass.
    CRegExpBaseEdit(int id, QWidget* parent, bool isEmpty);
    /// The constructor of a form (Qt Designer, uic): id 0, an empty text passes.
    explicit CRegExpBaseEdit(QWidget* parent = nullptr)
        : CRegExpBaseEdit(0, parent, true)
    {
    }
    ~CRegExpBaseEdit() override;

    /// Checks the accepted text (empty, length, Chinese characters). Returns true when it
    /// fails; `getError` then returns the message. A passing text leaves the message as it was.
    virtual bool checkError();
    /// The message of the last failed check.
    QString getError() const;
    /// The accepted text, trimmed; "" without a line edit.
    QString getText() const;
    /// The accepted text in its unformatted form.
    QString getOrigText() const;
    /// The inner line edit.
    WQ::CLineEdit* getLineEdit() const;
    /// The line edit's mouse press being handled, inside slots reached from `sigClick`; null
    /// outside them.
    QMouseEvent* getMouseEvent() const;

    /// Shows a text; it is accepted through the usual text-change handling.
    void setText(QString text);
    /// Stores the pattern the subclasses check against (QRegExp syntax, whole text).
    void setRegExp(QString pattern);
    /// The longest accepted text in UTF-16 units; INT_MAX removes the limit.
    void setMaxSize(int size);
    /// The shortest text that passes the check; INT_MAX removes the limit.
    void setMinSize(int size);
    /// Whether an empty text passes the empty rule.
    void setIsEmpty(bool isEmpty);
    /// Whether Chinese characters (U+4E00 to U+9FA5) are allowed.
    void setChinese(bool chinese);
    /// Whether subclasses group digits in threes with ",".
    void setToThousands(bool toThousands);
    /// Shows labels in the line edit, in the colour "clr_global_rise".
    void setLabels(QStringList labels);
    /// Takes the line edit out of the tab chain (click focus only).
    void setFocusOut();

    /// Groups the digits of a number in threes with ",": mode 0 for an integer, mode 1 for a
    /// decimal (digits after the point are not grouped); any other mode returns the number
    /// unchanged. Nothing is validated: existing "," and leading zeros stay.
    QString numberToThousands(QString number, int mode);

Q_SIGNALS:
    /// The left mouse button was pressed in the line edit.
    void sigClick();
    /// A text was accepted (for a refused entry: the previous text again).
    void sigTextChange(QString);

protected Q_SLOTS:
    /// Emits sigClick.
    void slotClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Event 98 (the line edit's text changed) runs the text-change handling; every other
    /// event goes to the base.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

    /// Whether `text` is to be refused for its length: longer than the max size (when there is
    /// one) and longer than the accepted text, so that a text already too long can be shortened.
    bool isOverlong(const QString& text) const;
    /// Refuses an over-long entry: shows the tip, shows the accepted text again with the cursor
    /// where it stood before the entry, and returns the accepted text.
    QString refuseOverlong(const QString& refused);
    /// True while refuseOverlong puts the accepted text back; the text change that this causes
    /// is not a new entry and must be ignored.
    bool isRestoring() const { return m_bRestoring; }
    /// Sets the line edit's accepted text.
    void setAcceptedText(const QString& text);
    /// The line edit's accepted text, trimmed; "" without a line edit.
    QString acceptedText() const;
    /// Shows a message tip at the line edit, as every refusal while typing does.
    void showTypingTip(const QString& message);
    /// Runs the length rules on `text` with this edit's messages; true when one fails.
    bool checkLength(const QString& text);

    int m_nMaxSize = 50;                  ///< longest accepted text; INT_MAX for none
    int m_nMinSize = INT_MAX;             ///< shortest passing text; INT_MAX for none
    QString m_qsError;                    ///< message of the last failed check
    bool m_bIsEmpty;                      ///< an empty text passes the empty rule
    CBaseLineEdit* m_pLineEdit = nullptr; ///< the inner line edit
    bool m_bToThousands = true;           ///< subclasses group digits
    bool m_bChinese = true;               ///< Chinese characters allowed
    QString m_qsOrigText;                 ///< the accepted text, unformatted
    QString m_qsRegExp;                   ///< the subclasses' pattern

private:
    bool m_bRestoring = false;
};

} // namespace zuvaluation
