/*
 * Gives the panes a press-and-hold rule text and their event's configuration string.
 */
#include "Game/Activity/View/ActPane.h"

#include "Game/Activity/Logic/ActivityControler.h"

namespace annals {

void ActPane::showRuleWhilePressed(const Ref<Node>& control, std::string rule) const
{
    // The handler runs after this call has returned, so it holds its own copies of control and
    // rule.
    onPress(control, [this, control, rule = std::move(rule)](bool pressed) {
        if (pressed)
            client.viewUtil.showCommonTips(control, rule);
        else
            client.viewUtil.removeTips();
    });
}

std::string ActPane::config() const
{
    return client.GetCtrl<ActivityControler>().actData.getActCfgById(actId.value_or(0));
}

} // namespace annals
