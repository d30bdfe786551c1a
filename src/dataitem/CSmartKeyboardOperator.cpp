// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CSmartKeyboardOperator.h"

#include "ISmartKeyboardWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

#include <limits>
#include <optional>

namespace zuvaluation {

namespace {

/// The screen that contains `point`, or else the nearest one; null without screens.
QScreen* screenOf(const QPoint& point)
{
    if (QScreen* screen = QGuiApplication::screenAt(point))
        return screen;
    QScreen* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect r = screen->geometry();
        const qint64 dx = qMax(0, qMax(r.left() - point.x(), point.x() - r.right()));
        const qint64 dy = qMax(0, qMax(r.top() - point.y(), point.y() - r.bottom()));
        const qint64 distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

/// The keys the operator takes while a list is shown; the same rule decides which shortcuts of
/// the host window it overrides then.
bool isListKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Return:
        return key.modifiers() == Qt::NoModifier;
    case Qt::Key_Enter:
        return key.modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

bool isInside(const QObject* object, const QWidget* widget)
{
    const auto* w = qobject_cast<const QWidget*>(object);
    return w && widget && (w == widget || widget->isAncestorOf(w));
}

} // namespace

/// Sees every mouse press of the application while a list is shown, apart from the operator's
/// own filtering of the edit and its ancestors (which would otherwise see their events twice).
class CSmartKeyboardOperator::CPressWatcher : public QObject
{
public:
    explicit CPressWatcher(CSmartKeyboardOperator* op)
        : QObject(op)
        , m_pOperator(op)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            m_pOperator->pressedOn(watched);
        return false;
    }

private:
    CSmartKeyboardOperator* m_pOperator;
};

CSmartKeyboardOperator::CSmartKeyboardOperator(QObject* parent)
    : QObject(parent)
{
}

CSmartKeyboardOperator::~CSmartKeyboardOperator() = default;

void CSmartKeyboardOperator::setLineEdit(QLineEdit* edit)
{
    m_pLineEdit = edit;
    if (edit)
        edit->installEventFilter(this);
}

void CSmartKeyboardOperator::addKeyboardWidget(ISmartKeyboardWidget* widget)
{
    m_widgets.append(widget);
    m_shown.append(false);
    if (widget) {
        connect(widget, &ISmartKeyboardWidget::sigItemClicked, this,
                &CSmartKeyboardOperator::slotItemClicked);
        // However a list goes out of sight (its own click, a host's hide()), it no longer
        // counts as shown: keys must not go on to a list nobody sees.
        widget->installEventFilter(this);
    }
}

void CSmartKeyboardOperator::showKeyboardWidgets(bool bShowAll)
{
    for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
        if (!m_pLineEdit || !m_widgets[i])
            continue;
        if (!m_pLineEdit->selectedText().isEmpty() && !bShowAll)
            hideKeyboardWidget(i);
        else
            showKeyboardWidget(i, QPoint(0, m_pLineEdit->height() + 2), m_pLineEdit->text(),
                               bShowAll);
    }
}

void CSmartKeyboardOperator::hideKeyboardWidgets()
{
    // A click into a list makes it the active window and takes the focus from the edit; the
    // list must stay for that click to land.
    for (int i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets[i] && m_widgets[i]->isActiveWindow())
            return;
    }
    for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
        if (m_widgets[i])
            hideKeyboardWidget(i);
    }
}

void CSmartKeyboardOperator::slotItemClicked(int nID, QString)
{
    for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
        if (m_widgets[i] && m_widgets[i]->getID() == nID) {
            // The receiver may delete the edit, and this operator with it: nothing may follow.
            // The list hides itself after the click, and its shown flag follows.
            selectCurrentItem(i);
            return;
        }
    }
}

bool CSmartKeyboardOperator::isShown() const
{
    return isAnyWidgetShown();
}

void CSmartKeyboardOperator::pressedOn(QObject* target)
{
    // A press anywhere but in the edit or a list closes the lists, as a click outside closes a
    // combo box's; the edit keeps the focus it has.
    if (!isAnyWidgetShown() || isInside(target, m_pLineEdit))
        return;
    for (const QPointer<ISmartKeyboardWidget>& list : qAsConst(m_widgets)) {
        if (isInside(target, list))
            return;
    }
    for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i)
        hideKeyboardWidget(i);
}

bool CSmartKeyboardOperator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
            if (m_widgets[i] && watched == m_widgets[i] && m_shown[i]
                && !m_widgets[i]->isRemapping()) {
                m_shown[i] = false;
                if (!isAnyWidgetShown())
                    unwatchParents();
            }
        }
        return false;
    }

    if (m_pLineEdit && watched == m_pLineEdit && event->type() == QEvent::ShortcutOverride
        && isAnyWidgetShown()) {
        // A host window's shortcut on one of these keys would otherwise take the key before
        // the edit sees it, and the list would neither move, commit nor close.
        if (auto* key = dynamic_cast<QKeyEvent*>(event); key && isListKey(*key)) {
            key->accept();
            return true;
        }
        return false;
    }

    if (m_pLineEdit && watched == m_pLineEdit && event->type() == QEvent::KeyPress
        && isAnyWidgetShown()) {
        if (const auto* key = dynamic_cast<const QKeyEvent*>(event)) {
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // Neither clamped nor wrapped: past either end the list has no current row.
                const int step = key->key() == Qt::Key_Up ? -1 : 1;
                for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
                    if (m_widgets[i] && m_shown[i])
                        m_widgets[i]->moveCurrentRow(m_widgets[i]->currentRow() + step);
                }
                return true;
            }
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                const Qt::KeyboardModifiers wanted =
                    key->key() == Qt::Key_Return ? Qt::KeyboardModifiers(Qt::NoModifier)
                                                 : Qt::KeyboardModifiers(Qt::KeypadModifier);
                if (modifiers != wanted)
                    break;
                // The receiver of the signal still sees its list shown; the hide comes after.
                // The receiver may delete the edit and this operator with it (a host closing
                // its dialog on the choice): then the key is consumed and nothing more done.
                const QPointer<CSmartKeyboardOperator> self(this);
                for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
                    selectCurrentItem(i);
                    if (!self)
                        return true;
                    hideKeyboardWidget(i);
                }
                return true;
            }
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i)
                    hideKeyboardWidget(i);
                // Tab and Shift+Tab still move the focus.
                return key->key() == Qt::Key_Escape;
            default:
                break;
            }
            return false;
        }
    }

    if (event->type() == QEvent::Move) {
        if (const auto* move = dynamic_cast<const QMoveEvent*>(event)) {
            const QPoint offset = move->pos() - move->oldPos();
            for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
                // A list's own moves are its business, not the edit's.
                if (m_shown[i] && m_widgets[i] && watched != m_widgets[i])
                    m_widgets[i]->moveOffset(offset);
            }
        }
    }
    return false;
}

void CSmartKeyboardOperator::showKeyboardWidget(int index, QPoint origin, QString text,
                                                bool bShowAll)
{
    if (index < 0 || index >= m_widgets.size() || index >= m_shown.size() || !m_widgets[index])
        return;
    ISmartKeyboardWidget* list = m_widgets[index];
    watchParents();
    m_shown[index] = true;

    const int w = list->width();
    const int h = list->height();
    QPoint p = origin;
    QPoint below = origin;
    QPoint anchor = origin;
    if (m_pLineEdit) {
        const QPoint global = m_pLineEdit->mapToGlobal(origin);
        p = global;
        below = global;
        anchor.setY(global.y() - m_pLineEdit->height());
    }
    if (const std::optional<QRect> area = availableArea(p)) {
        const QRect r = *area;
        if (w + p.x() > r.right())
            p.setX(r.right() - w);
        if (p.x() < r.left())
            p.setX(r.left());
        if (h + p.y() > r.bottom()) {
            p.setY(r.bottom() - h);
            // No room below the edit: open above it instead.
            if (p.y() < below.y())
                p.setY(anchor.y() - 5 - h);
        }
        if (p.y() < r.top())
            p.setY(r.top());
    }
    list->showList(p, text, bShowAll);
}

std::optional<QRect> CSmartKeyboardOperator::availableArea(const QPoint& point) const
{
    // A Wayland client is told which screen its window is on, never where on it: Qt takes the
    // window to be at the top-left corner of the global space. The area is then the window's
    // own screen, laid from there, not whichever screen that corner belongs to.
    if (m_pLineEdit && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const QWidget* window = m_pLineEdit->window();
        if (const QWindow* handle = window->windowHandle(); handle && handle->screen())
            return QRect(window->mapToGlobal(QPoint(0, 0)), handle->screen()->availableSize());
    }
    if (const QScreen* screen = screenOf(point))
        return screen->availableGeometry();
    return std::nullopt;
}

void CSmartKeyboardOperator::hideKeyboardWidget(int index)
{
    if (index < 0 || index >= m_widgets.size() || index >= m_shown.size() || !m_widgets[index])
        return;
    unwatchParents();
    m_shown[index] = false;
    m_widgets[index]->hide();
}

void CSmartKeyboardOperator::selectCurrentItem(int index)
{
    if (index < 0 || index >= m_widgets.size() || index >= m_shown.size() || !m_shown[index]
        || !m_pLineEdit || !m_widgets[index])
        return;
    const ISmartKeyboardWidget* list = m_widgets[index];
    Q_EMIT sigChangeText(list->currentText(), list->currentData());
}

void CSmartKeyboardOperator::watchParents()
{
    if (!m_pLineEdit)
        return;
    if (!m_bWatchingPresses && qApp) {
        if (!m_pPressWatcher)
            m_pPressWatcher = new CPressWatcher(this);
        qApp->installEventFilter(m_pPressWatcher);
        m_bWatchingPresses = true;
    }
    for (QWidget* parent = m_pLineEdit->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!m_watchedParents.contains(parent))
            m_watchedParents.append(parent);
        parent->installEventFilter(this);
    }
}

void CSmartKeyboardOperator::unwatchParents()
{
    for (const QPointer<QWidget>& parent : qAsConst(m_watchedParents)) {
        if (parent)
            parent->removeEventFilter(this);
    }
    m_watchedParents.clear();
    if (m_bWatchingPresses && qApp && m_pPressWatcher)
        qApp->removeEventFilter(m_pPressWatcher);
    m_bWatchingPresses = false;
}

bool CSmartKeyboardOperator::isAnyWidgetShown() const
{
    for (const bool shown : m_shown) {
        if (shown)
            return true;
    }
    return false;
}

} // namespace zuvaluation
