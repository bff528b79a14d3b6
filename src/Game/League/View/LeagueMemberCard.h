#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"
#include "Records/Team.pb.h"

namespace annals {

/// A member's card: the team's four properties and power, the heroes, and a friend request or a mail.
class LeagueMemberCard final : public Script {
public:
    LeagueMemberCard(Client& client, Ref<Node> card, const LeagueTeamListData& member, std::string job);

private:
    void addFriend();
    void mail();
    void show(const TeamInfoData& info);
    void layOutHeroes(const std::string& heroIds);

    Ref<Node> centre_ = child("Mode/Center/Panel");
    LeagueTeamListData member_;
    std::string job_;
};

} // namespace annals
