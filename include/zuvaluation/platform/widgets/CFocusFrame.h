// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QRect>

class QPainter;

namespace WQ {

/// Draws the toolkit's keyboard focus frame: a one-pixel line of the theme colour
/// "clr_global_focus_border" just inside `rect`, so that a control with the focus stands out
/// from the same control without it in every theme.
ZUVALUATION_PLATFORM_EXPORT void drawFocusFrame(QPainter& painter, const QRect& rect);

} // namespace WQ
