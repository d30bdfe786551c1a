#include "CSmartKeyboardOperator.h"

#include "ISmartKeyboardWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>

#include <limits>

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

} // namespace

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
    if (widget)
        connect(widget, &ISmartKeyboardWidget::sigItemClicked, this,
                &CSmartKeyboardOperator::slotItemClicked);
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
            selectCurrentItem(i);
            return;
        }
    }
}

bool CSmartKeyboardOperator::eventFilter(QObject* watched, QEvent* event)
{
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
                        m_widgets[i]->setCurrentRow(m_widgets[i]->currentRow() + step);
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
                for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i) {
                    selectCurrentItem(i);
                    hideKeyboardWidget(i);
                }
                return true;
            }
            case Qt::Key_Escape:
            case Qt::Key_Tab:
                for (int i = 0; i < m_widgets.size() && i < m_shown.size(); ++i)
                    hideKeyboardWidget(i);
                // Tab still moves the focus.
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
                if (m_shown[i] && m_widgets[i])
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
    if (const QScreen* screen = screenOf(p)) {
        const QRect r = screen->availableGeometry();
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
