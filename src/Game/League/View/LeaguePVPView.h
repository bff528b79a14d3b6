#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueFight.pb.h"

namespace annals {

/// The guild war's lobby: the last champion, the next war, its prize, and the leader's sign-up.
class LeaguePVPView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueFightDefaultMainData& data);

private:
    void apply();
    void showApplied();
    bool signUpClosed() const;

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> apply_ = panel_->child("BtnApply");
    Ref<Label> applyCaption_ = label("Mode/Center/Panel/BtnApply/Title");
    Ref<Label> champion_ = label("Mode/Center/Panel/Board_2/LastChampion");
    Ref<Sprite> championBadge_ = sprite("Mode/Center/Panel/Board_2/LastChampion/Badge");
    Ref<Label> warTime_ = label("Mode/Center/Panel/PVPTime");
    Ref<Label> warTimeTitle_ = label("Mode/Center/Panel/PVPTime/Title");
};

/// The guild war's rules, which every war screen shows alike.
void openWarRules(Client& client, const Ref<Node>& screen);

/// The colour of the player's own guild on the war's screens.
inline constexpr Color ownGuild{0, 1, 97.f / 255, 1};

} // namespace annals
