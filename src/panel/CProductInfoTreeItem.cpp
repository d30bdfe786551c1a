// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include "PanelAccessible.h"
#include "panel/Saturating.h"

#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QMouseEvent>

#include <algorithm>

namespace zuvaluation {

namespace {
constexpr int kRowHeight = 26;
// Compared with p1 of button clicks only. Check box changes arrive under another event id, so a
// row whose own id is 0 does not collide with it.
constexpr int kExpandBtnId = 0;
// The least x of the expand button on a row below the top level.
constexpr int kChildExpandX = 20;
} // namespace

CProductInfoTreeItemWidget::CProductInfoTreeItemWidget(int id, QString text, QWidget* parent)
    : WQ::CBaseWidget(QString(), false, parent)
    , m_nID(id)
{
    m_pCheckBox = new WQ::CCheckBox(id, QString(), this);
    m_pCheckBox->setObjectName(QStringLiteral("checkBox"));
    m_pCheckBox->setFixedHeight(kRowHeight);
    m_pCheckBox->setChecked(false);
    // Must come before the text widget is made, because the text is moved into that one.
    m_pCheckBox->setAccessibleName(text);

    m_pText = new WQ::CSimpleTextWidget(std::move(text), this);
    m_pText->setObjectName(QStringLiteral("text"));
    m_pText->setFontKey(QStringLiteral("fnt_default_normal"));

    m_pExpandBtn = new WQ::CPushButton(QStringLiteral("img_xiala"), kExpandBtnId, this);
    m_pExpandBtn->setObjectName(QStringLiteral("expandButton"));
    // Hidden until setHideBtn(false) is called, so a row without children needs no further call.
    m_pExpandBtn->hide();
    nameExpandButton();

    setFixedHeight(kRowHeight);
    installPanelAccessibility();
}

// The image key is the only record of the expanded state, so this has to run after every change of
// the image, as the constructor and setExpandImage do.
void CProductInfoTreeItemWidget::nameExpandButton()
{
    // The button shows only a picture: a screen reader is told what pressing it does.
    const bool expanded = m_pExpandBtn->imageKey() == QLatin1String("img_xiala");
    m_pExpandBtn->setAccessibleName(expanded ? tr("收起") : tr("展开"));
    m_pExpandBtn->setToolTip(m_pExpandBtn->accessibleName());
}

CProductInfoTreeItemWidget::~CProductInfoTreeItemWidget() = default;

int CProductInfoTreeItemWidget::getID() const
{
    return m_nID;
}

void CProductInfoTreeItemWidget::setID(int id)
{
    m_nID = id;
}

QString CProductInfoTreeItemWidget::getText() const
{
    return m_pText ? m_pText->getText() : QString();
}

// Without a text widget nothing changes, not even the check box's name.
void CProductInfoTreeItemWidget::setText(QString text)
{
    if (!m_pText)
        return;
    m_pText->setText(text, 100000);
    // The check box alone is read out with the row's text.
    if (m_pCheckBox)
        m_pCheckBox->setAccessibleName(text);
    refreshTreeItem();
    update();
}

bool CProductInfoTreeItemWidget::isSelected() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void CProductInfoTreeItemWidget::setSelected(bool on)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(on);
}

void CProductInfoTreeItemWidget::setCheckBoxEnabled(bool on)
{
    if (m_pCheckBox)
        m_pCheckBox->setEnabled(on);
}

// Changes only the picture and the spoken name; showing or hiding child rows is left to whoever
// calls this.
void CProductInfoTreeItemWidget::setExpandImage(bool on)
{
    if (m_pExpandBtn) {
        m_pExpandBtn->setImage(on ? QStringLiteral("img_xiala")
                                  : QStringLiteral("img_icon_shouqi"));
        nameExpandButton();
    }
}

void CProductInfoTreeItemWidget::setHideBtn(bool hide)
{
    if (m_pExpandBtn)
        m_pExpandBtn->setHidden(hide);
}

// A width of 0 means no indent of its own: resetLayout then uses the expand button's width.
void CProductInfoTreeItemWidget::setTextLeftWidth(int width)
{
    m_nTextLeftWidth = width;
    resetLayout(size());
}

void CProductInfoTreeItemWidget::setTopLevel(bool on)
{
    m_bTopLevel = on;
    resetLayout(size());
}

// Places the check box, then the text right after it, and the expand button by its own rule. Sums
// are done in 64 bits and narrowed at each move.
void CProductInfoTreeItemWidget::resetLayout(QSize size)
{
    using detail::saturated;
    const int h = size.height();
    auto top = [h](const QWidget* child) {
        // Centres a child in the row less one pixel: in a row of 26 a child 16 high goes to 4. One
        // as high as the row gives -1 / 2, which truncates to 0, so it is not pushed above the
        // row.
        return saturated((h - 1LL - detail::heightOf(child)) / 2);
    };
    // The width counts even while the button is hidden, so rows with and without a visible button
    // keep their check boxes in line.
    const int btnWidth = m_pExpandBtn ? detail::widthOf(m_pExpandBtn) : 0;
    const long long indent = m_nTextLeftWidth != 0 ? m_nTextLeftWidth : btnWidth;
    if (m_pCheckBox)
        m_pCheckBox->move(saturated(indent), top(m_pCheckBox));
    if (m_pText)
        m_pText->move(saturated(indent + (m_pCheckBox ? detail::widthOf(m_pCheckBox) : 0)),
                      top(m_pText));
    if (m_pExpandBtn)
        m_pExpandBtn->move(saturated(std::max(m_nTextLeftWidth, m_bTopLevel ? 0 : kChildExpandX)),
                           top(m_pExpandBtn));
    update();
}

// Turns the child controls' events into sigClick carrying the row's id. The last argument tells
// them apart: false for the expand button, true for the check box. Both kinds of event end here,
// even when no signal is sent; others go to the base class.
bool CProductInfoTreeItemWidget::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id == WQ::Event::ButtonClicked) {
        if (p1 == kExpandBtnId && m_pText)
            Q_EMIT sigClick(m_nID, m_pText->getText(), Qt::LeftButton, false);
        return true;
    }
    if (id == WQ::Event::CheckBoxChanged) {
        if (p1 == m_nID && m_pCheckBox && m_pText)
            Q_EMIT sigClick(m_nID, m_pText->getText(), Qt::LeftButton, true);
        return true;
    }
    return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
}

// A left press on the row sends the same arguments as the expand button, so a listener cannot tell
// the two apart. Other mouse buttons are passed on as they are.
void CProductInfoTreeItemWidget::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT sigClick(m_nID, getText(), event->button(), false);
}

// Qt delivers the second press of a double click as this event, so a listener gets one sigClick
// for the first press and then sigDoubleClick.
void CProductInfoTreeItemWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT sigDoubleClick(m_nID, getText());
}

void CProductInfoTreeItemWidget::resizeEvent(QResizeEvent* event)
{
    WQ::CBaseWidget::resizeEvent(event);
    resetLayout(size());
}

void CProductInfoTreeItemWidget::scaleChanged()
{
    // The children's sizes may change with the scale while the row's does not, in which case no
    // resize event would place them anew.
    resetLayout(size());
}

// Left empty to replace the base class's painting: the row draws nothing itself, only its children
// do.
void CProductInfoTreeItemWidget::paintEvent(QPaintEvent*) {}

} // namespace zuvaluation
