#pragma once

#include "Protocol/Records.h"
#include "Records/Active.pb.h"

#include <optional>
#include <string>

namespace annals {

/// The running events, as the server last listed them. It lasts for the whole run.
class ActDataProxy {
public:
    void setActData(const GameActiveMain& message) { actData = message; }
    /// The configuration string of the first running event of that id; "" when there is none.
    std::string getActCfgById(int actId) const;

    std::optional<GameActiveMain> actData;
};

} // namespace annals
