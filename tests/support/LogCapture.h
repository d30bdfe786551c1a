// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <log4cxx/log4cxx.h>
#include <log4cxx/logger.h>

#include <QString>
#include <QVector>

#include <memory>
#include <string>

namespace logcapture {
class Appender;
// log4cxx 1.0 holds its objects in shared pointers; 0.11 (Debian 11, no version macros) in its
// own intrusive pointers.
#ifdef LOG4CXX_VERSION_MAJOR
using AppenderPtr = std::shared_ptr<Appender>;
#else
using AppenderPtr = log4cxx::helpers::ObjectPtrT<Appender>;
#endif
} // namespace logcapture

/// One logging event as a log4cxx appender received it.
struct CapturedLog
{
    int level;              ///< log4cxx level value: 10000 DEBUG, 20000 INFO, ...
    std::string message;    ///< the message as logged
    std::string fileName;   ///< the location's file name
    std::string className;  ///< the class part of the location's function signature
    std::string methodName; ///< the method part of the location's function signature
    int line;               ///< the location's line
};

/// Captures, for its lifetime, the events of one log4cxx logger: it attaches an appender to
/// the logger, sets the logger's level, and on destruction detaches the appender and puts the
/// level back. The events do not reach other appenders (additivity is off meanwhile).
class LogCapture
{
public:
    /// Starts capturing the logger `name` at `level` (DEBUG unless told).
    explicit LogCapture(const std::string& name,
                        const log4cxx::LevelPtr& level = log4cxx::Level::getDebug());
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every event captured, oldest first.
    QVector<CapturedLog> events() const;
    /// Forgets every event captured.
    void clear();
    /// Changes the logger's level while capturing.
    void setLevel(const log4cxx::LevelPtr& level);

private:
    log4cxx::LoggerPtr m_logger;
    log4cxx::LevelPtr m_oldLevel;
    bool m_oldAdditivity;
    logcapture::AppenderPtr m_appender;
};
