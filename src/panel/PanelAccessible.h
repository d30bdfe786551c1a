// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace zuvaluation {

/// Installs, once per process, the accessibility factory of the panel widgets: a product tree
/// row reads as a checkable tree item named by its text, an information tip button as a button
/// whose description is its tip.
void installPanelAccessibility();

} // namespace zuvaluation
