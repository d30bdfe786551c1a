// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The few Qt 5 / Qt 6 differences that reach a signature: the library builds on both from one
// tree, and this header is the one place in the sources that tells them apart.

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QEnterEvent>
#else
#include <QEvent>
#endif

namespace WQ {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
/// The event that QWidget::enterEvent receives: QEnterEvent on Qt 6, QEvent on Qt 5.
using EnterEvent = QEnterEvent;
#else
/// The event that QWidget::enterEvent receives: QEnterEvent on Qt 6, QEvent on Qt 5.
using EnterEvent = QEvent;
#endif

} // namespace WQ
