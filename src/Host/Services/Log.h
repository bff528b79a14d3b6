#pragma once

#include "Host/Base/Callback.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

namespace annals {

enum class LogLevel { Info, Warning, Error };

/// One client's log. Formats are checked at compile time, so outside text is always an argument: `error("{}", text)`.
class Log {
public:
    using Listener = Callback<void(LogLevel, std::string_view line)>;

    Log();
    ~Log();

    /// From now on every line also goes to standard error.
    void printToConsole();
    void listen(Listener listener);
    void write(LogLevel level, std::string_view line);

    template <class... Arguments>
    void info(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    template <class... Arguments>
    void warn(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    template <class... Arguments>
    void error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

private:
    class Console;

    std::unique_ptr<Console> console_;
    std::vector<Listener> listeners_;
};

} // namespace annals
