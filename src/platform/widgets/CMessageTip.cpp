// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include "MessageTipAccessible.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace WQ {

namespace {

class TipWindow : public QWidget
{
public:
    TipWindow()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
        , m_label(new QLabel(this))
    {
        setObjectName("WQ::CMessageTip");
        detail::installMessageTipAccessible(this);
        setAttribute(Qt::WA_ShowWithoutActivating);
        m_label->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 5, 8, 5);
        layout->addWidget(m_label);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    void present(QWidget* anchor, EAligns align, const QString& text, int seconds, int maxWidth)
    {
        CUiResource* res = utils::CSingletonT<CUiResource>::instance();
        setStyleSheet(
            QStringLiteral("QWidget#WQ\\:\\:CMessageTip { background: %1; border: 1px solid %2; }"
                           "QLabel { color: %3; }")
                .arg(res->getColor("clr_message_tip_bg")->name(),
                     res->getColor("clr_message_tip_border")->name(),
                     res->getColor("clr_message_tip_text")->name()));
        m_label->setFont(*res->getFont("fnt_message_tip"));
        m_label->setText(text);
        setMaximumWidth(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX);
        adjustSize();

        const QRect a(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        QPoint pos(a.left(), a.bottom() + 2);
        if (align & Align_Top)
            pos = QPoint(a.left(), a.top() - height() - 2);
        else if (align & Align_Right)
            pos = QPoint(a.right() + 2, a.top());
        else if (align & Align_Left)
            pos = QPoint(a.left() - width() - 2, a.top());
        if (QScreen* screen = QGuiApplication::screenAt(a.center())) {
            const QRect area = screen->availableGeometry();
            pos.setX(
                std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width())));
            pos.setY(
                std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() - height())));
        }
        attachTo(anchor->window(), pos);
        move(pos);
        // A tool-tip window stays above the others by itself; no raise() needed.
        show();
        m_timer.start(std::max(1, seconds) * 1000);
    }

private:
    /// Makes `owner` the tip's transient parent: a Wayland compositor places the tip relative
    /// to it and never gives it the keyboard; without one, the tip would be placed as a
    /// window of its own. A shown Wayland pop-up keeps its parent and its place, so for
    /// another of either it is hidden first and mapped anew.
    void attachTo(QWidget* owner, const QPoint& pos)
    {
        QWindow* parent = owner ? owner->windowHandle() : nullptr;
        create();
        QWindow* handle = windowHandle();
        if (!handle || !parent)
            return;
        const bool moved = pos != this->pos() || handle->transientParent() != parent;
        if (isVisible() && moved
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            hide();
        handle->setTransientParent(parent);
    }

    QLabel* m_label;
    QTimer m_timer;
};

// The pointer becomes null when the window is destroyed, so the next tip creates a new one.
QPointer<TipWindow> s_window;
CMessageTip::Record s_last;
int s_count = 0;

void deleteWindow()
{
    delete s_window.data();
}

} // namespace

void CMessageTip::showTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds,
                          int maxWidth)
{
    // A widget that is not on screen has no place to show a tip at (it would land in the
    // screen's corner); its message is not shown.
    if (!anchor || !anchor->isVisible())
        return;
    s_last = Record{anchor, align, text, seconds, maxWidth};
    ++s_count;
    if (!s_window) {
        s_window = new TipWindow;
        // Runs while the application object is being destroyed, because a widget must not outlive
        // it.
        qAddPostRoutine(deleteWindow);
    }
    s_window->present(anchor, align, text, seconds, maxWidth);
}

void CMessageTip::hideTip()
{
    if (s_window)
        s_window->hide();
}

QWidget* CMessageTip::tipWindow()
{
    return s_window.data();
}

CMessageTip::Record CMessageTip::lastTip()
{
    return s_last;
}

int CMessageTip::shownCount()
{
    return s_count;
}

void CMessageTip::resetRecord()
{
    // Clears the record only; a tip on screen stays until its timer ends.
    s_last = Record();
    s_count = 0;
}

} // namespace WQ
