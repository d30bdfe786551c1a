// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CSmartKeyboardWidget.h"

#include "BackgroundWork.h"
#include "CandidateItem.h"
#include "CandidateMatcher.h"

#include <zuvaluation/platform/widgets/CStyleSheetCenter.h>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zuvaluation {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

CSmartKeyboardWidget::CSmartKeyboardWidget(QWidget* parent)
    : ISmartKeyboardWidget(1, parent)
    , m_pMatcher(std::make_unique<CCandidateMatcher>())
{
    resize(256, 200);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(200);
    // On Wayland a tool window is a top-level that the compositor places where it likes and
    // gives the keyboard to, whatever the flags say. A tool-tip window with a transient parent
    // becomes a pop-up placed relative to that parent, moved with it, and never focused.
    if (onWayland())
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The pop-up must not take the activation from the window being typed in, neither when it
    // shows nor when it is clicked: an activated list takes the focus from the edit, whose
    // focus-out then refuses the typed text before the click commits the row. Without the flag
    // the platform itself asks the window manager to activate a clicked tool window.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Every row is one line of the same font: without this each row would lay out its text.
    setUniformItemSizes(true);

    // A change to the rows from outside the refill (a row taken, added, edited or sorted)
    // means the rows are no longer those the refill made, so they must not be reused.
    const auto forgetRows = [this] {
        m_rows.clear();
        m_pRowSet.reset();
    };
    QAbstractItemModel* rowModel = model();
    connect(rowModel, &QAbstractItemModel::rowsInserted, this, forgetRows);
    connect(rowModel, &QAbstractItemModel::rowsRemoved, this, forgetRows);
    connect(rowModel, &QAbstractItemModel::rowsMoved, this, forgetRows);
    connect(rowModel, &QAbstractItemModel::modelReset, this, forgetRows);
    connect(rowModel, &QAbstractItemModel::layoutChanged, this, forgetRows);
    connect(rowModel, &QAbstractItemModel::dataChanged, this, forgetRows);

    // Styled from the start by the theme in force: rows that took their size only at the first
    // theme change would jump then.
    themeChanged();
}

CSmartKeyboardWidget::~CSmartKeyboardWidget()
{
    // The model goes with the children after this body and reports its reset on the way; the
    // members that the report would clear are gone by then.
    disconnect(model(), nullptr, this, nullptr);
}

void CSmartKeyboardWidget::showList(QPoint pos, QString qsText, bool bShowAll)
{
    refill(qsText, bShowAll);
    move(pos);
    if (!isVisible() && onWayland())
        attachToEditWindow();
    show();
    raise();
}

void CSmartKeyboardWidget::attachToEditWindow()
{
    // The parent of a Wayland pop-up is fixed when it is mapped: set before every first show,
    // as the edit may have moved into another window since the last one.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->windowHandle())
        return;
    create();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void CSmartKeyboardWidget::refill(const QString& qsText, bool bShowAll)
{
    const QString typed = qsText;
    const std::shared_ptr<const CCandidateSet> candidates = m_pMatcher->candidates();
    const std::vector<int>& rows = m_pMatcher->match(typed, bShowAll);

    if (rows.empty()) {
        clear();
        insertItem(0, new QListWidgetItem(typed.toUpper()));
        // The only row is current whatever its text.
        setCurrentRow(0);
        return;
    }

    if (!m_rows.empty() && m_pRowSet == candidates) {
        refillInPlace(rows);
    } else {
        clear();
        m_pRowSet = candidates;
        appendRows(rows, 0);
    }
    // The model's signals were held back while the rows changed; the view starts afresh.
    reset();

    setCurrentRow(0);
    const int current = CCandidateMatcher::currentRowOf(*candidates, rows, typed);
    if (current >= 0)
        setCurrentRow(current);
}

void CSmartKeyboardWidget::refillInPlace(const std::vector<int>& rows)
{
    // Every row deleted and made anew costs two trips through the heap, and at hundreds of
    // thousands of rows those dominate a keystroke; a kept row only changes its candidate.
    // As clear() would: the selection and the current row go first, and say so.
    selectionModel()->clear();
    const size_t kept = std::min(m_rows.size(), rows.size());
    if (m_rows.size() > kept) {
        const size_t surplus = m_rows.size() - kept;
        const QSignalBlocker blocker(model());
        // From the front, in one call: the rows are an array, and each row taken from its
        // start moves nothing (a range further in moves the rows after it once per row, and
        // one call per row costs more than the deletes). The kept rows' position hints go
        // stale, so a look-up of a kept row by its item searches once; the list itself only
        // goes by row numbers.
        model()->removeRows(0, static_cast<int>(surplus));
        m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(surplus));
    }
    for (size_t k = 0; k < kept; ++k)
        m_rows[k]->setCandidate(&m_pRowSet->at(rows[k]));
    appendRows(rows, kept);
}

void CSmartKeyboardWidget::appendRows(const std::vector<int>& rows, size_t first)
{
    if (first >= rows.size())
        return;
    // One row at a time would tell the view and the selection about every row; the caller
    // tells the view once, by reset(), when all rows are in.
    const QSignalBlocker blocker(model());
    // The rows keep the candidates they show alive: setDatas does not change them.
    const CCandidateItem::CBatch batch(rows.size() - first, m_pRowSet);
    m_rows.reserve(rows.size());
    for (size_t k = first; k < rows.size(); ++k) {
        auto* row = new CCandidateItem(&m_pRowSet->at(rows[k]));
        insertItem(static_cast<int>(k), row);
        m_rows.push_back(row);
    }
}

void CSmartKeyboardWidget::doItemsLayout()
{
    // With uniform item sizes QListView still asks for every row's size as it lays the rows out,
    // and gets the same answer every time: a third of the layout at hundreds of thousands of
    // rows. On a grid of that size it asks for none, and each row lies where it would: the size
    // is the one QListView takes for all rows, the last row's, and in a single column the grid
    // leaves each row its own size and the viewport's width. Wrapped text, spacing (a grid has
    // none) or another arrangement would lay out otherwise, and keep the plain layout.
    QSize cell;
    if (count() > 0 && uniformItemSizes() && !wordWrap() && spacing() == 0
        && viewMode() == QListView::ListMode && flow() == QListView::TopToBottom && !isWrapping())
        cell = sizeHintForIndex(model()->index(count() - 1, 0));
    // A new grid asks for a layout later, which the one below takes the place of.
    if (cell != gridSize())
        setGridSize(cell);
    ISmartKeyboardWidget::doItemsLayout();
}

void CSmartKeyboardWidget::moveOffset(QPoint offset)
{
    move(pos() + offset);
    // A Wayland pop-up keeps the place it was mapped at: it moves by being mapped anew. (The
    // compositor moves it along with its window by itself; this is for the edit moving inside
    // the window.)
    if (onWayland())
        remap();
    raise();
}

bool CSmartKeyboardWidget::containsText(QString text) const
{
    // A check right after a large load need not wait for the candidates' preparation.
    if (!m_pMatcher->isReady())
        return mapContainsText(m_datas, text);
    return m_pMatcher->candidates()->containsText(text);
}

void CSmartKeyboardWidget::setDatas(const QMap<QString, QString>& datas)
{
    // The very map the candidates were prepared from (a reload of unchanged records).
    if (datas.isSharedWith(m_datas))
        return;
    // The previous map may be the last copy of a large load; the heap gets it back elsewhere.
    QMap<QString, QString> previous = std::exchange(m_datas, datas);
    if (static_cast<size_t>(previous.size()) >= kBackgroundMinimum)
        releaseInBackground(std::move(previous));
    m_pMatcher->setCandidates(m_datas);
}

void CSmartKeyboardWidget::setFullPinyin(bool on)
{
    m_pMatcher->setFullPinyin(on);
    // The offers that refuse most candidates before the full-pinyin test are prepared only
    // for a list that has it on, so a list with it off costs what it always did.
    if (on && !m_pMatcher->hasSpelling())
        m_pMatcher->setCandidates(m_datas);
}

bool CSmartKeyboardWidget::isFullPinyin() const
{
    return m_pMatcher->isFullPinyin();
}

void CSmartKeyboardWidget::setWhiteList(const QMap<QString, QSet<QString>>& list)
{
    m_bEnableAll = false;
    m_whiteList = list;
}

void CSmartKeyboardWidget::setEnableAll()
{
    m_bEnableAll = true;
    m_whiteList.clear();
}

QMap<QString, QSet<QString>> CSmartKeyboardWidget::getWhiteList() const
{
    return m_whiteList;
}

bool CSmartKeyboardWidget::isEnableAll() const
{
    return m_bEnableAll;
}

void CSmartKeyboardWidget::themeChanged()
{
    setStyleSheet(WQ::CStyleSheetCenter::getStyle(WQ::SS_PopupList, nullptr));
}

void CSmartKeyboardWidget::focusInEvent(QFocusEvent* event)
{
    ISmartKeyboardWidget::focusInEvent(event);
}

void CSmartKeyboardWidget::showEvent(QShowEvent* event)
{
    ISmartKeyboardWidget::showEvent(event);
}

void CSmartKeyboardWidget::hideEvent(QHideEvent* event)
{
    ISmartKeyboardWidget::hideEvent(event);
    // A hidden window keeps its native window, and every native window is one of the
    // application's windows to a screen reader, shown or not. The window goes once the hide is
    // over (not inside it: the hide goes on after this event); the next show makes a new one
    // with the same flags, and on Wayland the transient parent is set anew before each first
    // show anyway. A remap shows the list again before the release runs.
    if (isRemapping())
        return;
    QMetaObject::invokeMethod(this, &CSmartKeyboardWidget::releaseWindow, Qt::QueuedConnection);
}

void CSmartKeyboardWidget::releaseWindow()
{
    if (!isVisible() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

} // namespace zuvaluation
