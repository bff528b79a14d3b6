#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// The rewards of a road, as a preview or as what a sweep has just paid. It keeps the icons that it has made.
class HeroStoryRwd final : public Script {
public:
    HeroStoryRwd(Client& client, Ref<Node> pane);

    void initData(std::vector<std::pair<std::int64_t, std::int64_t>> list);
    void hidePane();

private:
    void showRwds();

    std::vector<std::pair<std::int64_t, std::int64_t>> propsData_;
    std::vector<Ref<Node>> items_;
    Ref<Node> grid_ = child("Frame/Scroll/Grid");
};

} // namespace annals
