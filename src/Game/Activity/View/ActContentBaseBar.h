#pragma once

#include "Game/Activity/Logic/ActRowCfg.h"
#include "Game/Common/UI/Script.h"

namespace annals {

/// A row of a reward ladder: its target, its rewards, the player's count and a claim button.
class ActContentBaseBar final : public Script {
public:
    ActContentBaseBar(Client& client, Ref<Node> row, ActRowCfg data, std::function<void(ActContentBaseBar&)> onClaim);

    void setCondition(std::string_view text);
    void setProgress(std::string_view text);
    /// Shows the button for `curDay` and `state`.
    void setBtn();

    const ActRowCfg data;
    std::int64_t curDay = 0;
    /// 0 while unclaimed.
    std::int64_t state = 0;

private:
    void showProps();

    std::function<void(ActContentBaseBar&)> btnClickCallBack_;
    Ref<Node> button_ = child("BtnObtain");
    Ref<Node> complete_ = child("complete");
};

} // namespace annals
