#pragma once

#include "Game/Common/UI/Script.h"
#include "Host/Services/Timer.h"

namespace annals {

/// A count from 1 upwards, between two buttons that repeat while they are held.
class NumChgePanel final : public Script {
public:
    /// The callback runs on every step, also when the count stays at 1.
    NumChgePanel(Client& client, Ref<Node> pane, Callback<void(int count)> callback);

private:
    void hold(int step);
    void release();
    void numChge(int step);

    Ref<Label> numText_ = label("numText");
    Callback<void(int)> callback_;
    int curNum_ = 1;
    int heldStep_ = 0;
    Pending repeatStart_;
    Timer timer_;
};

} // namespace annals
