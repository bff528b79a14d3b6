#pragma once

#include "Host/Services/Log.h"

#include <string>
#include <utility>

namespace annals {

/// Collects what a log is told.
class LogLines final : public Object {
public:
    explicit LogLines(Log& log)
    {
        log.listen(owned([this](LogLevel level, std::string_view line) {
            everything_.append(line) += '\n';
            if (level != LogLevel::Info)
                complaints_.emplace_back(line);
        }));
    }

    const std::string& everything() const { return everything_; }
    /// The warnings and errors since the last call.
    std::vector<std::string> takeComplaints() { return std::exchange(complaints_, {}); }

private:
    std::string everything_;
    std::vector<std::string> complaints_;
};

} // namespace annals
