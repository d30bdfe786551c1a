// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "dataitem/HostLogger.h"

namespace zuvaluation {

log4cxx::LoggerPtr hostLogger(const log4cxx::LevelPtr& level)
{
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("HHStdFile");
    if (!logger || !logger->isEnabledFor(level))
        return nullptr;
    // A line goes to the logger's appenders and, while additivity holds, to its ancestors'.
    // log4cxx's root level is debug even where nothing is configured, so the level alone would
    // let every line through to no one, and log4cxx would say so on the console.
    for (log4cxx::LoggerPtr at = logger; at; at = at->getParent()) {
        if (!at->getAllAppenders().empty())
            return logger;
        if (!at->getAdditivity())
            break;
    }
    return nullptr;
}

} // namespace zuvaluation
