#pragma once

#include "Protocol/Records.h"
#include "Records/Battle.pb.h"

#include <string_view>

namespace annals {

/// The largest battle: 25 figures against 25, whose home team strikes with a skill of five heroes every round.
BattleData largestBattle();

/// Runs one of the programs that `Startup` and `Memory` start as a process of their own; the exit status.
int runChild(std::string_view name);

} // namespace annals
