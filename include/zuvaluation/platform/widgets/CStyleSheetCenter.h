// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/core/WQTypes.h>

#include <QString>

namespace WQ {

/// Style sheets of the theme in force, by control type.
class ZUVALUATION_PLATFORM_EXPORT CStyleSheetCenter
{
public:
    /// The style sheet for a control type; `context` is reserved for per-widget variants and
    /// may be null. An empty text when the theme keeps none for the type.
    static QString getStyle(SS_ControlType type, void* context);

    CStyleSheetCenter() = delete;
};

} // namespace WQ
