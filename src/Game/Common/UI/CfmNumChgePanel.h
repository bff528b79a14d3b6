#pragma once

#include "Game/Common/UI/ComCfmPanel.h"

namespace annals {

/// The confirm dialog with a quantity chooser inside.
class CfmNumChgePanel final : public ComCfmPanel {
public:
    CfmNumChgePanel(Client& client, Ref<Node> dialog, std::string_view text, Callback<void(int count)> okFunc,
        Action cancelFunc, Callback<std::string(int count)> numChgeFunc, DialogCaptions captions);

private:
    int buyNum_ = 1;
};

} // namespace annals
