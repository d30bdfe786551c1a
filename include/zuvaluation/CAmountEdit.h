// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/CRegExpBaseEdit.h>

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zuvaluation {

class CAmountEditPrivate;

/// An input for money amounts with a fixed number of decimals (2 at start, 0 to 6). The value is
/// kept exactly, as a count of the smallest unit (分 at 2 decimals) in a qint64, never as a
/// binary fraction.
///
/// Typing follows the integer input: digits are grouped in threes with "," as they are typed,
/// Backspace or Delete on a lone separator takes the digit before it, a selection may span
/// separators, full-width digits, minus and point (and the "。" a Chinese input method gives
/// for ".") are read as ASCII, and the cursor keeps its place among the digits. One point and
/// at most `decimals` digits after it are taken. Refused at once, the previous text shown again:
/// anything that is not an amount (silently); more decimals than allowed, whether typed or
/// pasted (a tip "小数位数不能超过2位"; nothing is rounded); a value above the maximum or, for a
/// negative one, below the minimum (a tip naming the limit, grouped); a minus when the minimum is
/// not negative. Deletions are never refused. A negative amount is shown in the theme colour
/// "clr_amount_negative".
///
/// The range is set in units at the current decimals (`setRange(0, 100000)` at 2 decimals is
/// 0.00 to 1,000.00). Unless the host sets it, it is ±99,999,999,999,999.99: 14 digits before the
/// point for up to 4 decimals; with 5 and 6 decimals, 18 digits in all (13 and 12 before the
/// point), as far as qint64 holds nines. A limit the host set follows a change of decimals (×10
/// per place more, saturating; ÷10 per place fewer, toward zero).
///
/// Optionally the edit shows the capital amount (财务大写, WQ::toChineseCapitalAmount) beside or
/// under itself, updated as the user types; it is then also the line edit's accessible
/// description. A value with digits beyond 分 has no capital amount.
///
/// Like the other inputs it keeps its line edit's events (97 to 103) to itself: nothing reaches
/// the host panel. `sigTextChange` carries the value without separators (getText) once for
/// every change of the value, typed or set; a refused entry sends nothing.
///
/// Design-time properties: the base's and `decimals`, `minimum`, `maximum` and
/// `capitalAmount`.
class ZUVALUATION_EXPORT CAmountEdit : public CRegExpBaseEdit
{
    Q_OBJECT
    /// Digits after the point, 0 to 6 (setDecimals); 2 at start.
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    /// The smallest value in units (setMinimum); -9999999999999999 at start.
    Q_PROPERTY(qlonglong minimum READ minimum WRITE setMinimum)
    /// The largest value in units (setMaximum); 9999999999999999 at start.
    Q_PROPERTY(qlonglong maximum READ maximum WRITE setMaximum)
    /// Where the capital amount is shown (setCapitalAmount); hidden at start.
    Q_PROPERTY(CapitalAmount capitalAmount READ capitalAmount WRITE setCapitalAmount)
public:
    /// Where the edit shows the capital amount of its value.
    enum CapitalAmount {
        CapitalHidden, ///< not shown
        CapitalBeside, ///< right of the line edit, which keeps two fifths of the width
        CapitalBelow,  ///< under the line edit, one line high
    };
    Q_ENUM(CapitalAmount)

    /// `id` is handed to the inner line edit; `isEmpty` true lets an empty value pass.
    CAmountEdit(int id, QWidget* parent, bool isEmpty);
    /// The constructor of a form (Qt Designer, uic): id 0, an empty value passes.
    explicit CAmountEdit(QWidget* parent = nullptr)
        : CAmountEdit(0, parent, true)
    {
    }
    ~CAmountEdit() override;

    /// Digits after the point.
    int decimals() const;
    /// Sets the digits after the point (clamped to 0..6). The text stays as it is; a value with
    /// more decimals than the new setting fails checkErrors and has no units until shortened.
    void setDecimals(int decimals);
    /// The smallest value, in units at the current decimals.
    qint64 minimum() const;
    /// The largest value, in units at the current decimals.
    qint64 maximum() const;
    /// Sets the smallest value in units; a maximum below it is raised to it. A minimum of 0 or
    /// more refuses the minus while typing.
    void setMinimum(qint64 units);
    /// Sets the largest value in units; a minimum above it is lowered to it.
    void setMaximum(qint64 units);
    /// Sets both limits in units; a maximum below the minimum becomes the minimum.
    void setRange(qint64 minimum, qint64 maximum);

    /// The value in units at the current decimals (12345 for "123.45" at 2 decimals). 0 with
    /// `ok` false for an empty or unfinished value ("-"), or one with more decimals than allowed.
    qint64 minorUnits(bool* ok = nullptr) const;
    /// Shows `units` with every decimal written ("123.45"). Not tested against the range.
    void setMinorUnits(qint64 units);
    /// The value as typed, without separators ("-1234.5"); "" without a line edit.
    QString getText() const;
    /// The value as a host stores it: every decimal written, no separators ("-1234.50"); "" when
    /// minorUnits() is not ok.
    QString plainText() const;
    /// The value as shown, grouped ("-1,234.5").
    QString displayText() const;
    /// Shows an amount the host gives; separators are ignored and full-width forms read as
    /// ASCII, the range is not tested. Returns false, changing nothing, for a text that is not an
    /// amount or has more decimals than allowed: nothing is rounded.
    bool setText(const QString& text);
    /// The capital amount of the value ("壹仟贰佰叁拾肆元伍角"); "" when minorUnits() is not ok or the
    /// value has digits beyond 分.
    QString capitalAmountText() const;
    /// Where the capital amount is shown.
    CapitalAmount capitalAmount() const;
    /// Shows the capital amount beside or under the line edit, or not at all.
    void setCapitalAmount(CapitalAmount place);

    /// Checks the value: empty ("数据不可为空!"), form ("请输入金额!"), decimals, range
    /// ("请输入不大于99,999,999,999,999.99的金额"; a limit the host set is named with the other
    /// as "介于…与…之间") and the base's length rules (off at start). Returns true when it fails;
    /// `getError` then returns the message.
    bool checkErrors();

    /// The line edit's size, and room for the capital amount when it is shown.
    QSize sizeHint() const override;

protected:
    /// Event 98 (the line edit's text changed) runs the typing rules; every other event goes to
    /// the base.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyEntry(const QString& text);
    void valueShown();
    void layoutCapital();

    const std::unique_ptr<CAmountEditPrivate> d;
};

} // namespace zuvaluation
