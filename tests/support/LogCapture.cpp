// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LogCapture.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/spi/loggingevent.h>

namespace logcapture {

// The log4cxx object macros name `helpers` unqualified.
namespace helpers = log4cxx::helpers;

/// Keeps every event it is given.
class Appender : public log4cxx::AppenderSkeleton
{
public:
    // These macros supply the runtime class and casts log4cxx needs to handle the class as an
    // appender; the chain entry passes other casts on to the base.
    DECLARE_LOG4CXX_OBJECT(Appender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(Appender)
    LOG4CXX_CAST_ENTRY_CHAIN(AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    void close() override {}
    bool requiresLayout() const override { return false; }

    QVector<CapturedLog> events;

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        // Declares `message` as a std::string converted from log4cxx's internal string type.
        LOG4CXX_ENCODE_CHAR(message, event->getMessage());
        const log4cxx::spi::LocationInfo& location = event->getLocationInformation();
        const char* file = location.getFileName();
        // A std::string must not be built from a null pointer, so a null file name becomes empty.
        events.append({event->getLevel()->toInt(), message, file ? file : "",
                       location.getClassName(), location.getMethodName(),
                       location.getLineNumber()});
    }
};

IMPLEMENT_LOG4CXX_OBJECT(Appender)

} // namespace logcapture

// The old settings are read in the initialiser list, before the body changes them. The old level
// is null when the logger inherits its level, and putting null back restores that inheritance.
LogCapture::LogCapture(const std::string& name, const log4cxx::LevelPtr& level)
    : m_logger(log4cxx::Logger::getLogger(name))
    , m_oldLevel(m_logger->getLevel())
    , m_oldAdditivity(m_logger->getAdditivity())
#ifdef LOG4CXX_VERSION_MAJOR
    , m_appender(std::make_shared<logcapture::Appender>())
#else
    , m_appender(new logcapture::Appender)
#endif
{
    m_logger->setAdditivity(false);
    m_logger->setLevel(level);
    m_logger->addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    // Detached first, so nothing more is captured while the settings are put back.
    m_logger->removeAppender(m_appender);
    m_logger->setLevel(m_oldLevel);
    m_logger->setAdditivity(m_oldAdditivity);
}

QVector<CapturedLog> LogCapture::events() const
{
    return m_appender->events;
}

void LogCapture::clear()
{
    m_appender->events.clear();
}

void LogCapture::setLevel(const log4cxx::LevelPtr& level)
{
    // Leaves the saved level alone, so destruction still restores the one from before capturing.
    m_logger->setLevel(level);
}
