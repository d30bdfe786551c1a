// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/core/WQTypes.h>

#include <QPointer>
#include <QString>
#include <QWidget>

namespace WQ {

/// A transient message shown at a widget: one tip window at a time, which closes by itself.
class ZUVALUATION_PLATFORM_EXPORT CMessageTip
{
public:
    /// What the last showTip call asked for.
    struct Record
    {
        /// The widget the tip was shown at; null once it is gone.
        QPointer<QWidget> anchor;
        /// Where at the widget.
        EAligns align;
        /// The message.
        QString text;
        /// How long it stays.
        int seconds = 0;
        /// The widest it may be.
        int maxWidth = 0;
    };

    /// Shows `text` next to `anchor`: under it for Align_Bottom, above it for Align_Top, beside
    /// it for Align_Left / Align_Right; closes it after `seconds` (at least one); the text wraps
    /// at `maxWidth` pixels. A null anchor, or one that is not visible (hidden, or in a window
    /// not shown yet), shows nothing and is not recorded.
    static void showTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds,
                        int maxWidth);
    /// Closes the tip if it is open.
    static void hideTip();
    /// The tip window, or null while none was ever shown.
    static QWidget* tipWindow();

    /// The arguments of the last showTip call.
    static Record lastTip();
    /// How many tips were shown since start (or since resetRecord).
    static int shownCount();
    /// Forgets the last tip and sets the count to 0.
    static void resetRecord();

    CMessageTip() = delete;
};

} // namespace WQ
