/*
 * Passes each line to the console, if one was asked for, and then to the listeners in the order
 * they were added.
 */
#include "Host/Services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace annals {

class Log::Console {
public:
    Console() { logger_.set_pattern("%T.%e %^%l%$ %v"); }

    void print(LogLevel level, std::string_view line)
    {
        // Indexed by LogLevel, so the order must match: Warning is 1 and picks warn.
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger_.log(levels[static_cast<int>(level)], line);
    }

private:
    spdlog::logger logger_{"annals", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Log::Log() = default;
Log::~Log() = default;

void Log::printToConsole()
{
    console_ = std::make_unique<Console>();
}

void Log::listen(Listener listener)
{
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    listeners_.push_back(std::move(listener));
}

void Log::write(LogLevel level, std::string_view line)
{
    if (console_)
        console_->print(level, line);
    // A copy is walked, since a listener may call listen, which changes the vector.
    for (const Listener& listener : std::vector(listeners_))
        listener(level, line);
}

} // namespace annals
