// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

class QEvent;
class QLineEdit;
class QWidget;

namespace zuvaluation {

class ISmartKeyboardWidget;

/// Connects a line edit with one or more keyboard wizard lists. It places a list under the edit
/// inside the screen, moves it along when the edit or its window moves, walks the rows with Up
/// and Down while the focus stays in the edit, closes the lists with Escape or Tab and turns
/// Return, keypad Enter or a click on a row into `sigChangeText`.
///
/// It works as an event filter on the line edit, on its lists and, while a list is shown, on the
/// edit's ancestors and the application (a press outside the edit and the lists closes them);
/// it has no window of its own. While a list is shown it also overrides the host window's
/// shortcuts on the keys it takes. A list counts as shown until it is hidden, by whatever path.
class CSmartKeyboardOperator : public QObject
{
    Q_OBJECT
public:
    explicit CSmartKeyboardOperator(QObject* parent);
    ~CSmartKeyboardOperator() override;

    /// Watches `edit` (installs the operator as its event filter). A filter on an edit watched
    /// before is left in place.
    void setLineEdit(QLineEdit* edit);
    /// Registers a list; its clicks reach `slotItemClicked`.
    void addKeyboardWidget(ISmartKeyboardWidget* widget);
    /// Shows every list under the line edit for the edit's whole text; with text selected in
    /// the edit and `bShowAll` false, hides them instead. Nothing without a line edit.
    void showKeyboardWidgets(bool bShowAll);
    /// Hides every list, unless one of them is the active window (the user is clicking in it),
    /// in which case nothing changes.
    void hideKeyboardWidgets();
    /// Whether a list counts as shown (and so takes the arrow keys, Return, Enter and Escape).
    bool isShown() const;

    /// The key handling on the line edit and the move tracking of the edit and its ancestors.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    /// The user chose a row: its text and its code (empty when the row has none). Both are
    /// empty when the list had no current row.
    void sigChangeText(const QString&, const QString&);

protected Q_SLOTS:
    /// A row of the list with identifier `nID` was clicked: commits that list's current row.
    void slotItemClicked(int nID, QString qsText);

protected:
    /// Places list `index` below the edit, `origin` being in the edit's coordinates, keeps it
    /// inside the screen and shows it for `text`. Nothing for an index out of range.
    void showKeyboardWidget(int index, QPoint origin, QString text, bool bShowAll);
    /// Hides list `index` and stops watching the edit's ancestors.
    void hideKeyboardWidget(int index);
    /// Emits `sigChangeText` for the current row of list `index` when that list is shown.
    void selectCurrentItem(int index);
    /// Installs the operator on every ancestor of the line edit.
    void watchParents();
    /// Removes the operator from every watched ancestor.
    void unwatchParents();
    /// Whether any list counts as shown.
    bool isAnyWidgetShown() const;

private:
    void pressedOn(QObject* target);
    /// The screen area a list shown at `point` must stay inside; none without screens.
    std::optional<QRect> availableArea(const QPoint& point) const;

    // Guarded pointers: a list or an ancestor deleted while registered reads as null instead of
    // dangling.
    QPointer<QLineEdit> m_pLineEdit;
    QVector<QPointer<ISmartKeyboardWidget>> m_widgets;
    QVector<bool> m_shown;
    QVector<QPointer<QWidget>> m_watchedParents; ///< each ancestor once
    class CPressWatcher;
    CPressWatcher* m_pPressWatcher = nullptr; ///< a child; on the application while a list is shown
    bool m_bWatchingPresses = false;
};

} // namespace zuvaluation
