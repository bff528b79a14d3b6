#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Team.pb.h"

namespace annals {

/// Another player's team: the name, the heroes as small cards, the four properties and the power. It lies above
/// everything and lives until its close button, even when the screen that opened it has gone.
class FriendHeroInfoView final : public BaseView {
public:
    using BaseView::BaseView;

    static void open(Client& client, std::int64_t teamId);

    void setTeamId(std::int64_t teamId) { teamId_ = teamId; }
    void request();
    void setData(const TeamInfoData& reply);

private:
    void placeCard(const Ref<Node>& card, int index);

    std::int64_t teamId_ = 0;
    Ref<Node> grid_ = child("Grid");
};

} // namespace annals
