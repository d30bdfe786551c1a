// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QListWidget>
#include <QPoint>
#include <QString>

namespace zuvaluation {

/// The keyboard wizard list as the operator knows it: a pop-up QListWidget that fills its rows
/// for a typed text, moves along with the edit it belongs to and reports a click on a row.
///
/// Several lists of one operator are told apart by their identifier, which `sigItemClicked`
/// carries.
class ISmartKeyboardWidget : public QListWidget
{
    Q_OBJECT
public:
    /// `nID` is the identifier sent with `sigItemClicked`. Installs the toolkit's scroll bars
    /// and turns mouse tracking on.
    ISmartKeyboardWidget(int nID, QWidget* parent);
    ~ISmartKeyboardWidget() override;

    /// Refills the rows for `qsText` (every candidate when `bShowAll`), then moves the list's
    /// top-left corner to `pos` (global coordinates), shows it and raises it.
    virtual void showList(QPoint pos, QString qsText, bool bShowAll) = 0;
    /// Moves the list by `offset` and raises it; used while the edit's window moves.
    virtual void moveOffset(QPoint offset) = 0;
    /// The text of the current row; empty without a current row.
    virtual QString currentText() const;
    /// The current row's code (its Qt::UserRole data when that is a string); empty without a
    /// current row, without data or for data of another type.
    virtual QString currentData() const;
    /// Whether some candidate's code or name contains `text`, case-sensitively; false for an
    /// empty text. Looks at the candidates, not at the rows shown.
    virtual bool containsText(QString text) const = 0;

    /// The identifier given at construction.
    int getID() const;
    /// Whether the list is inside the handling of one of its own events (a click being
    /// reported): whoever deletes it then must let that handling end first.
    bool isBusy() const { return m_nEventDepth > 0; }
    /// Whether the list is being hidden only to be shown again at once (a Wayland pop-up moves
    /// so): whoever counts it as shown goes on counting it.
    bool isRemapping() const { return m_bRemapping; }
    /// Makes `row` current as the user's move in the list (Up, Down): the one change of the
    /// current row that a screen reader is told of as the focus on the row. The rows a refill
    /// makes current are not told, so that the focus stays on the edit being typed in, as it
    /// does with QCompleter's pop-up.
    void moveCurrentRow(int row);

Q_SIGNALS:
    /// Declared for hosts; the library never emits it.
    void sigItemDoubleClicked(int nID, QString qsText);
    /// A row was clicked: the list's identifier and the row's text.
    void sigItemClicked(int nID, QString qsText);

protected Q_SLOTS:
    /// Reports a click on `item` (nothing for a null item) and hides the list in every case.
    void onItemClicked(QListWidgetItem* item);

protected:
    /// Hides the shown list and shows it again where it now is, counting as shown throughout.
    void remap();

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    /// A release beside the rows closes the list as a click on a row does; QListWidget itself
    /// reports clicks on rows only.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Tells a screen reader of the new current row only for a move by moveCurrentRow.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int m_nID;
    int m_nEventDepth = 0;
    bool m_bRemapping = false;
    bool m_bUserMove = false;
};

} // namespace zuvaluation
