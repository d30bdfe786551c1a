// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <log4cxx/logger.h>

namespace zuvaluation {

/// The host's log4cxx logger that the picker writes to ("HHStdFile"), when a line at `level`
/// would reach an appender; null otherwise. A host that never configures log4cxx then gets
/// neither the lines nor log4cxx's "No appender could be found for logger" warning.
log4cxx::LoggerPtr hostLogger(const log4cxx::LevelPtr& level);

} // namespace zuvaluation
