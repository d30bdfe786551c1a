// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace zuvaluation::detail {

/// Gives every keyboard wizard list its screen reader view (once per process): a list whose
/// rows are list items named by their texts, which is neither visible nor showing while the
/// list is hidden, and whose row objects stay the same across refills, so that a row told of
/// is still there when a screen reader asks for it.
void installWizardListAccessible();

} // namespace zuvaluation::detail
