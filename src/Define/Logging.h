#pragma once

#include "Define/Text.h"

#include <functional>
#include <source_location>

namespace annals {

class Host;

// The game's log functions. A message may hold "%s" and "%d", which are filled as `formatMessage` does. None of them
// stops its caller.

/// A message together with the place in the code that writes it.
struct LogMessage {
    template <std::convertible_to<std::string_view> Text>
    LogMessage(const Text& text, std::source_location place = std::source_location::current())
        : text(text)
        , place(place)
    {
    }

    std::string_view text;
    std::source_location place;
};

bool debugLogIsOn(const Host& host);
void writeDebug(Host& host, std::string_view message, std::span<const ValueText> values);
void writeError(Host& host, const LogMessage& message, std::span<const ValueText> values);
void writeWarning(Host& host, const LogMessage& message, std::span<const ValueText> values);

/// Writes only while the flag `showLog` is on. Values for a message without placeholders follow it after tabs.
template <class... Values>
void plog(Host& host, std::string_view message, const Values&... values)
{
    if (debugLogIsOn(host))
        writeDebug(host, message, std::vector<ValueText>{ValueText(values)...});
}

template <class... Values>
void error(Host& host, const LogMessage& message, const Values&... values)
{
    writeError(host, message, std::vector<ValueText>{ValueText(values)...});
}

template <class... Values>
void warn(Host& host, const LogMessage& message, const Values&... values)
{
    writeWarning(host, message, std::vector<ValueText>{ValueText(values)...});
}

void log(Host& host, std::string_view text);

/// Whether a function ran to its end. What it throws is logged.
bool TryCatch(Host& host, const std::function<void()>& function);

} // namespace annals
