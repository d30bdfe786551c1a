// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

namespace WQ {

/// Receives the resource service's notices. Registers itself with CUiResource on construction
/// and leaves on destruction, so every live handler hears of every change.
class ZUVALUATION_PLATFORM_EXPORT CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    virtual ~CUiResourceChangeHandler();
    CUiResourceChangeHandler(const CUiResourceChangeHandler&) = delete;
    CUiResourceChangeHandler& operator=(const CUiResourceChangeHandler&) = delete;

    /// The fixed font family was set or cleared.
    virtual void setFixFont();
    /// Another theme is in force: colours, fonts, sizes and images may all differ.
    virtual void themeChanged();
    /// The scale factor changed: sizes and font sizes differ.
    virtual void scaleChanged();
};

} // namespace WQ
