/*
 * Connects the quantity chooser to the confirm dialog through one stored count. The chooser's
 * callback updates it, and OK passes on the latest value, which is 1 until the chooser reports
 * another.
 */
#include "Game/Common/UI/CfmNumChgePanel.h"

#include "Game/Common/UI/NumChgePanel.h"

namespace annals {
namespace {

constexpr Vec2 chooserPlace{-59, 0};

} // namespace

CfmNumChgePanel::CfmNumChgePanel(Client& client, Ref<Node> dialog, std::string_view text, Callback<void(int)> okFunc,
    Action cancelFunc, Callback<std::string(int)> numChgeFunc, DialogCaptions captions)
    : ComCfmPanel(client, std::move(dialog))
{
    initInfo(text, whileOpen([this, okFunc] { okFunc(buyNum_); }), std::move(cancelFunc), captions);

    const auto follow = [this, numChgeFunc](int count) {
        buyNum_ = count;
        // Without this function the question keeps its first text, whatever the count.
        if (numChgeFunc)
            setTxt(numChgeFunc(count));
    };
    create<NumChgePanel>("UI/NumChgePane", child("MainPanel"), whileOpen(follow)).gameObject->setPosition(chooserPlace);
}

} // namespace annals
