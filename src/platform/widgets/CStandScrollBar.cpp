// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CStandScrollBar.h>

#include <zuvaluation/platform/resources/CUiResource.h>

namespace WQ {

// Styles a scroll bar through a style sheet built from theme colours and a resource size. The
// sheet holds finished values rather than keys, so a change of theme or scale has to build it
// again through applyStyle().
CStandScrollBar::CStandScrollBar(int style, Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
    , m_nStyle(style)
{
    applyStyle();
}

CStandScrollBar::~CStandScrollBar() = default;

void CStandScrollBar::applyStyle()
{
    CUiResource* res = utils::CSingletonT<CUiResource>::instance();
    // The lower limit of 6 also keeps the handle's radius positive: 6 / 2 - 1 = 2.
    const int thickness = std::max(6, res->getSize("siz_scrollbar_width"));
    const bool vertical = orientation() == Qt::Vertical;
    const QString kind = vertical ? "vertical" : "horizontal";
    // Each arg() call fills the lowest placeholders still open, so the calls must stay in this
    // order: the first fills %1 to %3, the next three %4 to %6, the last %7 to %9.
    setStyleSheet(
        QStringLiteral(
            "QScrollBar:%1 { background: %2; %3: %4px; margin: 0; border: none; }"
            "QScrollBar::handle:%1 { background: %5; border-radius: %6px; %7: 24px; }"
            "QScrollBar::handle:%1:hover { background: %8; }"
            "QScrollBar::add-line:%1, QScrollBar::sub-line:%1 { %3: 0; %9: 0; border: none; }"
            "QScrollBar::add-page:%1, QScrollBar::sub-page:%1 { background: none; }")
            .arg(kind, res->getColor("clr_scrollbar_track")->name(), vertical ? "width" : "height")
            .arg(thickness)
            .arg(res->getColor("clr_scrollbar_handle")->name())
            .arg(thickness / 2 - 1)
            .arg(vertical ? "min-height" : "min-width",
                 res->getColor("clr_scrollbar_handle_hover")->name(),
                 vertical ? "height" : "width"));
}

void CStandScrollBar::themeChanged()
{
    applyStyle();
}

void CStandScrollBar::scaleChanged()
{
    applyStyle();
}

} // namespace WQ
