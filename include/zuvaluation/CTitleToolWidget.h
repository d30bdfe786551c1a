// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/EToolFlag.h>
#include <zuvaluation/Protocol.h>
#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QFlags>
#include <QMap>
#include <QString>
#include <QVector>

namespace WQ {
class CLineEdit;
class CPushButton;
class CWidgetList;
} // namespace WQ

namespace zuvaluation {

/// The bar a host panel puts above its table: a filter group (label, filter box, query button)
/// and the standard operation buttons chosen by flags, in one row or in a filter row above a
/// button row.
///
/// Every click on a button reaches the host as an event: 3001 for the query button (and for
/// Return in the filter box) with the filter text, 3002 for the add button with a point under
/// it in the parent's coordinates, 3003 to 3014 for the other buttons.
///
/// Changing the flags rebuilds the bar: texts, visibility and enabled states set before are
/// lost and every button starts as built.
///
/// Design-time property: `flag`, the buttons the bar shows. The one-row or two-row layout is
/// the constructor's; a bar made from a form has one row.
class ZUVALUATION_EXPORT CTitleToolWidget : public WQ::CBaseWidget
{
    Q_OBJECT
    /// The groups the bar shows (setFlag rebuilds it); query group, add, copy, modify, delete,
    /// audit, reverse audit, print and export at start.
    Q_PROPERTY(zuvaluation::EToolFlags flag READ flag WRITE setFlag)
public:
    /// Builds the bar with `flags` (the default: query group, add, copy, modify, delete, audit,
    /// reverse audit, print and export); `horizontal` false puts the filter group on a row of
    /// its own above the buttons.
    explicit CTitleToolWidget(QWidget* parent = nullptr, bool horizontal = true,
                              QFlags<EToolFlag> flags = QFlags<EToolFlag>(QFlag(0x037F)));
    ~CTitleToolWidget() override;

    /// The flags the bar was last built from.
    QFlags<EToolFlag> flag() const;
    /// Stores the flags and rebuilds the bar, even when they did not change.
    void setFlag(QFlags<EToolFlag> flags);
    /// Sets the text of the flag's button; the sort button is 70 wide for "取消排序" and 60
    /// otherwise. Does nothing for a flag without a button.
    void setText(EToolFlag flag, QString text);
    /// Shows or hides the flag's button; does nothing for a flag without a button.
    void setBtnShow(EToolFlag flag, bool show);
    /// Puts a text into the filter box; does nothing without a filter box.
    void setFilterText(QString text);
    /// Sets the hint the filter box shows while empty; does nothing without a filter box.
    void setFilterEmptyHintText(QString text);

    /// QWidget's own setEnabled(bool), for the bar as a whole.
    using QWidget::setEnabled;
    /// Enables or disables the buttons of `flags` (for ToolQuery the query button, never the
    /// filter box); the other buttons keep their state.
    void setEnabled(QFlags<EToolFlag> flags, bool enabled);
    /// Gives the button of `flag` the state `!enabled` and every other button `enabled`.
    void setAllEnabledExcept(EToolFlag flag, bool enabled);
    /// Gives the buttons whose flag is in `flags` the state `!enabled` and every other button
    /// `enabled`.
    void setAllEnabledExcept(QVector<EToolFlag> flags, bool enabled);
    /// Sets every button latched in status 1 back to status 0; other statuses stay.
    void setBtnStatus();

protected:
    /// Makes the main list, the bar's content widget.
    void createUi();
    /// Rebuilds the bar from the flags; does nothing before createUi.
    void updateEnable();
    /// Fills the bar with the panel background colour.
    void paintEvent(QPaintEvent* event) override;
    /// Turns the clicks of the buttons (event 5) and Return in the filter box (event 100) into
    /// the host's events. Clicks of unknown controls and every other event go to the base;
    /// event 100 of any other control is swallowed.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

    WQ::CWidgetList* m_pMainList = nullptr; ///< the outermost container; the content widget
    WQ::CLineEdit* m_pFilterEdit = nullptr; ///< the filter box; null without ToolQuery
    QFlags<EToolFlag> m_flags;              ///< the groups the bar shows
    bool m_bHorizontal;                     ///< one row, or a filter row above a button row
    QMap<EToolFlag, WQ::CPushButton*>
        m_btnMap; ///< each flag's button (ToolQuery: the query button); not owned

private:
    /// The label, filter box and query button of ToolQuery, into `row`.
    void addQueryGroup(WQ::CWidgetList* row);
    /// The operation buttons of the set flags, into `row`.
    void addButtons(WQ::CWidgetList* row, bool twoRows);
};

} // namespace zuvaluation
