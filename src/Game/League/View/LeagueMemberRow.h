#pragma once

#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

class Client;
template <class T>
class Ref;
class Node;

/// Fills the parts that a member's row shares on every guild screen: contribution, power, last login, portrait.
void showMemberFigures(Client& client, const Ref<Node>& row, const LeagueTeamListData& member);

} // namespace annals
