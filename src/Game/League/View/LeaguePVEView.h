#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"
#include "Records/LeagueHunt.pb.h"

#include <vector>

namespace annals {

/// The door to the guild's boss hunt: whether it runs, the leader's one reset, the rules, the chests and the boards.
class LeaguePVEView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const DefaultData& status);

private:
    struct Chest {
        int left = 0;
        int maxCount = 0;
    };

    void reset();
    void tint(bool finished);
    void openRules();
    void openChests();
    void showChests(const Ref<Node>& dialog, const LeagueHuntBoxMainData& reply);
    void openChest(const Ref<Node>& dialog, int number);
    void showChest(const Ref<Node>& chest, const Chest& counters);

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> apply_ = panel_->child("BtnApply");
    Ref<Node> finished_ = panel_->child("Finish");
    Ref<Node> reset_ = panel_->child("BtnReset");
    Ref<Sprite> backdrop_ = sprite("Mode/Center/Panel/mainBG/Sprite");
    std::vector<Chest> chests_;
};

} // namespace annals
