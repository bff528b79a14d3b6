#pragma once

#include "StandIn/Core/Campaign.h"

namespace annals::standin {

/// Until the team has idled at a stage for its lock's time, the stage cannot be fought; a cleared one can.
bool isGateLocked(Player player, Stage stage);

} // namespace annals::standin
