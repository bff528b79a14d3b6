/*
 * Turns each call into one line of text and passes it to `record`, which adds it to the history
 * and, if asked, to the log. `start` must come first, since events before it are dropped.
 */
#include "Host/Services/AnalyticsAgent.h"

#include "Host/Services/Log.h"

namespace annals {

AnalyticsAgent::AnalyticsAgent(Log& log)
    : log_(log)
{
}

void AnalyticsAgent::start(std::string_view /*appKey*/, std::string_view channel)
{
    // Set before `record`, which would otherwise drop the start event itself.
    started_ = true;
    record(fmt::format("start {}", channel));
}

void AnalyticsAgent::playerLevel(int level)
{
    record(fmt::format("playerLevel {}", level));
}

void AnalyticsAgent::levelStarted(std::string_view title)
{
    record(fmt::format("levelStarted {}", title));
}

void AnalyticsAgent::levelFinished(std::string_view title)
{
    record(fmt::format("levelFinished {}", title));
}

void AnalyticsAgent::levelFailed(std::string_view title)
{
    record(fmt::format("levelFailed {}", title));
}

void AnalyticsAgent::purchase(std::string_view currency, std::int64_t unitPrice, std::int64_t amount)
{
    record(fmt::format("purchase {} {} {}", currency, unitPrice, amount));
}

void AnalyticsAgent::record(std::string event)
{
    if (!started_)
        return;
    // Logged first, because the text is moved into the history below.
    if (logEnabled_)
        log_.info("Analytics: {}", event);
    events_.add(std::move(event));
}

} // namespace annals
