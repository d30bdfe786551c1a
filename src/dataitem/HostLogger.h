// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <log4cxx/log4cxx.h>
#include <log4cxx/logger.h>

namespace zuvaluation {

/// The host's log4cxx logger that the picker writes to ("HHStdFile"), when a line at `level`
/// would reach an appender; null otherwise. A host that never configures log4cxx then gets
/// neither the lines nor log4cxx's "No appender could be found for logger" warning.
log4cxx::LoggerPtr hostLogger(const log4cxx::LevelPtr& level);

/// The location a picker line names: `file` serves as file and short file name. log4cxx 1.0
/// takes both; 0.11 (Debian 11), which defines no version macros, the file name alone. The
/// texts are kept by pointer: pass literals.
inline log4cxx::spi::LocationInfo hostLocation(const char* file, const char* function, int line)
{
#ifdef LOG4CXX_VERSION_MAJOR
    return log4cxx::spi::LocationInfo(file, file, function, line);
#else
    return log4cxx::spi::LocationInfo(file, function, line);
#endif
}

} // namespace zuvaluation
