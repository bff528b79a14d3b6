#pragma once

#include "Host/Services/History.h"

#include <cstdint>
#include <string_view>

namespace annals {

class Log;

/// Stands in for the analytics service: it keeps the last events and sends nothing. Until it is started, which
/// happens only on a phone, it ignores them.
class AnalyticsAgent {
public:
    explicit AnalyticsAgent(Log& log);

    /// The key is neither kept nor logged.
    void start(std::string_view appKey, std::string_view channel);
    void setLogEnabled(bool enabled) { logEnabled_ = enabled; }

    void playerLevel(int level);
    void levelStarted(std::string_view title);
    void levelFinished(std::string_view title);
    void levelFailed(std::string_view title);
    void purchase(std::string_view currency, std::int64_t unitPrice, std::int64_t amount);

    /// Oldest first, each the name of the operation and its arguments: "playerLevel 12".
    const std::vector<std::string>& events() const { return events_.lines(); }

private:
    void record(std::string event);

    Log& log_;
    bool started_ = false;
    bool logEnabled_ = false;
    History events_;
};

} // namespace annals
