// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

class QWidget;

namespace WQ::detail {

/// The text of the label that a host's form gives to the input holding `edit`: a QLabel whose
/// buddy is the edit or one of the composites around it (QFormLayout::addRow, QLabel::setBuddy),
/// or the accessible name a host gave such a composite. The search stops at a container that
/// holds another input, whose label would name a group rather than this edit. Empty when no
/// label names it.
QString formLabelOf(const QWidget* edit);

} // namespace WQ::detail
