#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The leader's tools: a mail to every member, the leader transfer, and leaving or dissolving the guild.
class LeagueManagerView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

private:
    void CreateLeagueMailBoard();
    void quit();

    Ref<Node> panel_ = child("Mode/Center/Panel");
};

} // namespace annals
