// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

class QWidget;

namespace WQ::detail {

/// Makes the message tip's window `tip` a tool tip for screen readers, named by its message, and
/// tells them each time it shows, so that it is announced as a tool tip is. Qt tells no showing
/// of a tool-tip window itself.
void installMessageTipAccessible(QWidget* tip);

} // namespace WQ::detail
