#pragma once

#include "StandIn/Core/Campaign.h"

namespace annals::standin {

/// Until the team has idled at a stage for its lock's time, the stage cannot be fought; a cleared one can.
bool isGateLocked(Player player, Stage stage);

/// What a victory at the stage pays: its `win_props`, and each drop hero of its chapter at its chance in 10000. No
/// hero drops while the tutorial runs, nor into a full roster.
GoodsList gatePrize(Player player, Stage stage);

} // namespace annals::standin
