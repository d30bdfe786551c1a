// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CBaseHeaderWidget.h>

#include "panel/Saturating.h"

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zuvaluation {

namespace {
// Comes back as p1 of a ButtonClicked event, which is how handleEvent knows the search button.
constexpr int kSearchBtnId = 10000;
constexpr int kSearchBtnWidth = 50;
constexpr int kSearchEditWidth = 149;

} // namespace

CBaseHeaderWidget::CBaseHeaderWidget(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("CBaseHeaderWidget"), false, parent)
{
}

CBaseHeaderWidget::~CBaseHeaderWidget() = default;

void CBaseHeaderWidget::setTitle(QString title)
{
    m_qsTitle = std::move(title);
    update();
}

// The button is built on the first call only; later calls just swap the edit. The edit is laid out
// and then hidden, so the header starts with the button showing.
void CBaseHeaderWidget::setSearchEdit(WQ::CLineEdit* edit)
{
    m_pSearchEdit = edit;
    if (!m_pSearchBtn) {
        const QString bg = m_qsBgColorKey;
        m_pSearchBtn = new WQ::CPushButton(WQ::CButtonColor(bg, bg, bg, bg), kSearchBtnId, this);
        m_pSearchBtn->setObjectName(QStringLiteral("searchButton"));
        // The size has to be set before resizeLayout runs, because that derives the button's x
        // from its current width.
        m_pSearchBtn->resize(kSearchBtnWidth, m_nTitleHeight);
        m_pSearchBtn->setIcon(QStringLiteral("img_icon_search"), 0, 5);
        m_pSearchBtn->setTextColorKey(m_qsTitleColorKey, m_qsTitleColorKey, m_qsTitleColorKey,
                                      m_qsTitleColorKey);
        m_pSearchBtn->setText(tr("搜索"));
        m_pSearchBtn->setAccessibleName(m_pSearchBtn->text());
        m_pSearchBtn->setToolTip(m_pSearchBtn->text());
        // A child made after the header is on screen stays hidden unless shown.
        m_pSearchBtn->show();
    }
    resizeLayout(size());
    if (m_pSearchEdit)
        m_pSearchEdit->hide();
}

void CBaseHeaderWidget::setSearchBtnEnabled(bool enabled)
{
    if (m_pSearchBtn)
        m_pSearchBtn->setEnabled(enabled);
}

// Returns from the open edit to the button, but only when the edit is empty: a typed search text
// stays in view after the focus has gone.
void CBaseHeaderWidget::initBtn()
{
    if (!m_pSearchEdit || !m_pSearchEdit->text().isEmpty())
        return;
    m_pSearchEdit->hide();
    if (m_pSearchBtn)
        m_pSearchBtn->show();
    update();
}

// The list holds guarded pointers, so a box deleted elsewhere becomes a null entry that
// resizeLayout skips.
void CBaseHeaderWidget::addCheckBox(WQ::CCheckBox* box)
{
    m_checkBoxes.append(box);
    resizeLayout(size());
}

// Replaces the extra height rather than adding to it. The lower limit is minus half the title
// height: with a title of 30, a height of -40 becomes -15.
void CBaseHeaderWidget::addSecondHight(int height)
{
    m_nSecondHeight = std::max(height, -(m_nTitleHeight / 2));
    update();
}

// The widget is not reparented here, yet resizeLayout places it in this header's coordinates, so
// it should already be a child of the header.
void CBaseHeaderWidget::setCenterWidget(QWidget* widget)
{
    m_pCenterWidget = widget;
    resizeLayout(size());
}

// Returns the old padding so that a caller can restore it. The new one is used from the next
// resizeLayout on.
int CBaseHeaderWidget::setCenterWidgetPadding(int padding)
{
    const int previous = m_nCenterPadding;
    m_nCenterPadding = padding;
    return previous;
}

void CBaseHeaderWidget::setRightDown(bool on)
{
    m_bRightDown = on;
}

// The size argument is ignored; the current width() and height() count. Sums are done in 64 bits
// and narrowed only when a geometry is set, so extreme heights or paddings do not overflow on the
// way.
void CBaseHeaderWidget::resizeLayout(QSize)
{
    using detail::saturated;
    const long long w = width();
    const long long h = m_nTitleHeight;
    const long long s = m_nSecondHeight;
    if (m_pSearchBtn)
        m_pSearchBtn->setGeometry(saturated(w - detail::widthOf(m_pSearchBtn) - 10), 1,
                                  kSearchBtnWidth, int(h));
    // Flush with the right edge and two pixels taller than the title, so the open edit also covers
    // the title line, which paintEvent draws at title height + 1.
    if (m_pSearchEdit)
        m_pSearchEdit->setGeometry(saturated(w - kSearchEditWidth), 0, kSearchEditWidth,
                                   saturated(h + 2));

    long long x = 17;
    for (const QPointer<WQ::CCheckBox>& box : qAsConst(m_checkBoxes)) {
        // isHidden() tells an explicit hide from a header that is merely not on screen yet, so the
        // row can be laid out before the first show.
        if (!box || box->isHidden())
            continue;
        box->move(saturated(x), saturated(s + 1 + h + (h - detail::heightOf(box)) / 2));
        x += 20 + detail::widthOf(box);
    }

    if (!m_pCenterWidget) {
        update();
        return;
    }
    // A hidden first box means the host switched the whole row off; a null one does not.
    const bool noBoxRow =
        m_checkBoxes.isEmpty() || (m_checkBoxes.first() && m_checkBoxes.first()->isHidden());
    // With a title of 30 and no second height, the content starts from 32, just below the title
    // line at 31, or from 63, just below the box row's line at 62.
    const long long rowOffset = noBoxRow ? 2 : h + 3;
    const long long p = m_nCenterPadding;
    const long long top = s + h + rowOffset;
    // At width 400 and padding 1 the content covers columns 1 to 399; with the right and bottom
    // edges on it stops at 398, leaving column 399 for the edge line.
    const long long e = m_bRightDown ? p : 0;
    m_pCenterWidget->setGeometry(saturated(p), saturated(p - 1 + top), saturated(w - p - e),
                                 saturated(height() - p - e - top));
    m_pCenterWidget->raise();
    update();
}

void CBaseHeaderWidget::resizeEvent(QResizeEvent* event)
{
    WQ::CBaseWidget::resizeEvent(event);
    resizeLayout(size());
}

// The edit is shown before it gets the focus, since a hidden widget cannot take it at once. Losing
// that focus later leads back to initBtn.
void CBaseHeaderWidget::openSearchBox()
{
    if (m_pSearchBtn)
        m_pSearchBtn->hide();
    if (m_pSearchEdit) {
        m_pSearchEdit->show();
        m_pSearchEdit->setFocus();
    }
    update();
}

void CBaseHeaderWidget::mousePressEvent(QMouseEvent* event)
{
    WQ::CBaseWidget::mousePressEvent(event);
    const QPoint pos = event->pos();
    if (event->button() == Qt::LeftButton && pos.x() > 0 && pos.x() < width() && pos.y() > 0
        && pos.y() < m_nTitleHeight)
        openSearchBox();
}

bool CBaseHeaderWidget::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id == WQ::Event::ButtonClicked && p1 == kSearchBtnId) {
        openSearchBox();
        return true;
    }
    // Not returned as handled: the base class sees the focus change too.
    if (id == WQ::Event::FocusOut)
        initBtn();
    return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
}

void CBaseHeaderWidget::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    // The width is stored before the layout runs: resizeLayout asks for another paint, which must
    // then find nothing to redo.
    if (m_nLastWidth != w) {
        m_nLastWidth = w;
        resizeLayout(size());
    }
    QWidget::paintEvent(event);

    QPainter painter(this);
    painter.fillRect(QRect(0, 0, w, h), *WQ::uiResource()->getColor(m_qsBgColorKey));

    const QFont font = *WQ::uiResource()->getFont(QStringLiteral("valuation_fnt_default"));
    const QFontMetrics metrics(font);
    // The title is centred in what the visible search control leaves free: at width 400, with the
    // 50 pixel button and a title 100 wide, it starts at x 125.
    int reserve = 0;
    if (m_pSearchBtn && m_pSearchBtn->isVisibleTo(this))
        reserve = m_pSearchBtn->width();
    else if (m_pSearchEdit && m_pSearchEdit->isVisibleTo(this))
        reserve = std::min(m_pSearchEdit->width(), 150);

    painter.setPen(*WQ::uiResource()->getColor(m_qsTitleColorKey));
    painter.setFont(font);
    painter.drawText((w - reserve - metrics.horizontalAdvance(m_qsTitle)) / 2,
                     (metrics.height() + m_nTitleHeight) / 2 - 2, m_qsTitle);

    const QColor line = *WQ::uiResource()->getColor(m_qsLineColorKey);
    painter.setPen(line);
    painter.drawLine(0, m_nTitleHeight + 1, w, m_nTitleHeight + 1);
    // The same test on the first box as in resizeLayout, so the line appears exactly when the
    // content leaves room for the row.
    if (!m_checkBoxes.isEmpty() && m_checkBoxes.first() && !m_checkBoxes.first()->isHidden()) {
        const int y = detail::saturated(m_nSecondHeight + 2LL * m_nTitleHeight + 2);
        painter.drawLine(0, y, w, y);
    }
    // The frame's right and bottom edges fall just outside the widget; setRightDown draws them.
    painter.drawRect(0, 0, w, h);
    if (m_bRightDown) {
        painter.drawLine(w - 1, 0, w - 1, h);
        painter.drawLine(0, h - 1, w - 1, h - 1);
    }
}

} // namespace zuvaluation
