#pragma once

#include "Game/Activity/Logic/ActRowCfg.h"
#include "Host/Scene/Node.h"

namespace annals {

class Client;

/// Fills a grid with a copy of its hidden "PropItemNPBase" for each reward, and lays it out. Gives the copies.
std::vector<Ref<Node>> showActRewards(Client& client, const Ref<Node>& grid, const std::vector<ItemCount>& rewards);

} // namespace annals
