// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ISmartKeyboardWidget.h"

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class QFocusEvent;
class QHideEvent;
class QShowEvent;

namespace zuvaluation {

class CCandidateItem;
class CCandidateMatcher;
class CCandidateSet;

/// The keyboard wizard list of the data item edit: a frameless tool window (on Wayland a
/// tool-tip window with the edit's window as transient parent), 256 pixels wide and 200 high,
/// that lists the candidates whose code or name matches the typed text by substring
/// (case-insensitive) or by pinyin initials, in code order, and puts the row whose code was
/// typed (or else the first row) on the current row.
///
/// Each row's text is the code, followed by "  (name)" when the name is not empty; its
/// Qt::UserRole data is the code. When nothing matches, one row shows the upper-cased typed
/// text without any data.
///
/// It also keeps a white list and an enable-all flag for the data item edit; neither takes part
/// in matching.
class CSmartKeyboardWidget : public ISmartKeyboardWidget, public WQ::CUiResourceChangeHandler
{
public:
    /// A hidden list with identifier 1 and no candidates, styled by the theme now in force.
    explicit CSmartKeyboardWidget(QWidget* parent);
    ~CSmartKeyboardWidget() override;

    void showList(QPoint pos, QString qsText, bool bShowAll) override;
    void moveOffset(QPoint offset) override;
    bool containsText(QString text) const override;

    /// Replaces the candidates (code -> name). The rows shown stay as they are until the next
    /// showList.
    void setDatas(const QMap<QString, QString>& datas);
    /// Stores a white list for the host and switches enable-all off.
    void setWhiteList(const QMap<QString, QSet<QString>>& list);
    /// Switches enable-all on and empties the white list.
    void setEnableAll();
    /// The white list as last stored.
    QMap<QString, QSet<QString>> getWhiteList() const;
    /// The enable-all flag; true at start.
    bool isEnableAll() const;
    /// With `on`, a candidate whose code or name the typed letters spell in full or mixed
    /// pinyin (WQ::isInByPinyin) is listed too, after the other tests, in the same order. Off
    /// at start. The rows shown stay as they are until the next showList.
    void setFullPinyin(bool on);
    /// Whether full pinyin is on.
    bool isFullPinyin() const;

    /// Takes the pop-up list style sheet of the theme now in force.
    void themeChanged() override;

    /// Lays the rows out where uniform item sizes put them, on a grid of that size.
    void doItemsLayout() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Gives back the native window of a list that is still hidden.
    void releaseWindow();
    /// Makes the edit's window the list's transient parent (Wayland places the list by it).
    void attachToEditWindow();
    void refill(const QString& qsText, bool bShowAll);
    /// Turns the rows into `rows` of the candidate set they already show, reusing rows.
    void refillInPlace(const std::vector<int>& rows);
    /// Appends one row for each of `rows` from `first` on.
    void appendRows(const std::vector<int>& rows, size_t first);

    bool m_bEnableAll = true;
    QMap<QString, QSet<QString>> m_whiteList;
    QMap<QString, QString> m_datas;
    std::unique_ptr<CCandidateMatcher> m_pMatcher; ///< the candidates prepared for matching
    /// The rows a refill made, in order, while nothing else has changed the list's rows; empty
    /// otherwise. Only then may the next refill re-point them instead of making new ones.
    std::vector<CCandidateItem*> m_rows;
    std::shared_ptr<const CCandidateSet> m_pRowSet; ///< the set m_rows show
};

} // namespace zuvaluation
