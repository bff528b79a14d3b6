/*
 * Fills a ladder row with its rewards, texts and claim button, and hands a tap on the button to
 * the callback.
 */
#include "Game/Activity/View/ActContentBaseBar.h"

#include "Game/Activity/View/ActRewards.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"

namespace annals {

ActContentBaseBar::ActContentBaseBar(
    Client& client, Ref<Node> row, ActRowCfg data, std::function<void(ActContentBaseBar&)> onClaim)
    : Script(client, std::move(row))
    , data(std::move(data))
    , btnClickCallBack_(std::move(onClaim))
{
    // showProps reads the member; in this body the name data means the parameter, which has been
    // moved from.
    showProps();
    onClick(button_, [this] { btnClickCallBack_(*this); });
}

void ActContentBaseBar::showProps()
{
    showActRewards(client, child("Scroll View/Panel/Grid"), data.rewards);
}

void ActContentBaseBar::setCondition(std::string_view text)
{
    label("Condition")->setText(text);
}

void ActContentBaseBar::setProgress(std::string_view text)
{
    label("Progress")->setText(text);
}

void ActContentBaseBar::setBtn()
{
    const bool claimed = state != 0;
    button_->setActive(!claimed);
    complete_->setActive(claimed);
    // While unclaimed, a target of 7 with a count of 5 shows a disabled button, and a count of 7
    // an active one.
    const bool reached = curDay >= data.target;
    EnableButton(button_, reached ? ButtonState::Normal : ButtonState::Disabled, reached);
}

} // namespace annals
