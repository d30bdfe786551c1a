// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QList>

#include <functional>

class GalleryHost;
class QGroupBox;

/// The amount inputs of the numbers section, with their capital amounts; each row adds its check
/// to `checks`, which the section's check button runs.
QGroupBox* createAmountGroup(GalleryHost& host, QList<std::function<void()>>& checks);
