#include "Define/Logging.h"

#include "Host/Host.h"

namespace annals {
namespace {

std::string report(std::string_view tag, const LogMessage& message, std::span<const ValueText> values)
{
    return fmt::format(
        "{} {}\n\n\nat {}:{}", tag, formatWith(message.text, values), message.place.file_name(), message.place.line());
}

} // namespace

bool debugLogIsOn(const Host& host)
{
    return host.gameDefine.ShowLog;
}

void writeDebug(Host& host, std::string_view message, std::span<const ValueText> values)
{
    if (values.empty() || message.find('%') != message.npos)
        return log(host, formatWith(message, values));
    host.log.info("{}\t{}", message, join(values, "\t"));
}

void writeError(Host& host, const LogMessage& message, std::span<const ValueText> values)
{
    host.log.write(LogLevel::Error, report("[game error]", message, values));
}

void writeWarning(Host& host, const LogMessage& message, std::span<const ValueText> values)
{
    host.log.write(LogLevel::Warning, report("[game warning]", message, values));
}

void log(Host& host, std::string_view text)
{
    host.log.write(LogLevel::Info, text);
}

bool TryCatch(Host& host, const std::function<void()>& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        const std::string rule = fmt::format("{0:-<40} TRACKBACK {0:-<40}", "");
        log(host, rule);
        host.log.error("[game failure] {}", failure.what());
        log(host, rule);
        return false;
    }
}

} // namespace annals
