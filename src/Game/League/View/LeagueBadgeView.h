#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

#include <array>

namespace annals {

class Label;

/// The guild's badge: its level and bonuses, the funds, the upgrade, the icon and the two donations. It follows its
/// own successes after it has been drawn.
class LeagueBadgeView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    /// Draws from the client's guild record, and from the reply only while that record holds nothing.
    void initData(const LeagueMainData& data);

private:
    void showLevel();
    void showFunds();
    void BadgeUpgrade();
    void BadgeChange();
    void DonateGold();
    void DonateGem();
    void DonateGoldHandler(int code);
    void DonateGemHandler(int code);
    void choose(const Ref<Node>& dialog, const Ref<Node>& icon);
    void confirmChange(const Ref<Node>& dialog);

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Sprite> badge_ = sprite("Mode/Center/Panel/Badge");
    Ref<Label> levelLabel_ = label("Mode/Center/Panel/BadgeLevel");
    Ref<Node> levelBar_ = panel_->child("Process");
    Ref<Node> upgrade_ = panel_->child("BtnUpgrade");
    std::array<Ref<Label>, 4> props_{label("Mode/Center/Panel/Prop1"), label("Mode/Center/Panel/Prop2"),
        label("Mode/Center/Panel/Prop3"), label("Mode/Center/Panel/Prop4")};
    Ref<Label> conditions_ = label("Mode/Center/Panel/Conditions");
    int level_ = 0;
    std::int64_t funds_ = 0;
    Ref<Node> chosen_;
    Ref<Node> frame_;
};

} // namespace annals
