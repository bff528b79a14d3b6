/*
 * Slides a rules drawer open and shut by playing one clip in both directions. Outside the guide's
 * overlay, a tap on the button also raises a full-screen mask, whose own tap closes the drawer;
 * both taps can move the tutorial on.
 */
#include "Game/Common/UI/RulesDrawer.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Hooks.h"
#include "Host/Animation/Clip.h"

namespace annals {
namespace {

constexpr Vec2 drawerPlace{20, -40};

} // namespace

RulesDrawer& RulesDrawer::create(Client& client, std::string_view name, const Ref<Node>& button)
{
    const Ref<Node> drawer = annals::instantiate(client, name, button->child("Normal"));
    drawer->setPosition(drawerPlace);
    client.viewUtil.sortLayerOrder(drawer, LayerName::UI);
    return BindScript<RulesDrawer>(client, drawer);
}

RulesDrawer::RulesDrawer(Client& client, Ref<Node> drawer)
    : Script(client, std::move(drawer))
    , clip_(gameObject->require<Clip>())
{
}

void RulesDrawer::toggle()
{
    showTips_ = !showTips_;
    play(showTips_);
    // Read once, before `advanceGuide` can move the guide on.
    const bool guideShowing = client.hooks.isGuideShowing();
    if (!guideShowing) {
        // While it is up, the mask takes the taps, so the next one closes the drawer through this
        // handler and not through `toggle`.
        mask_ = client.viewUtil.showScreenMask();
        // Only the mask's background is made invisible; the mask itself stays active and still
        // receives taps.
        mask_->child("BG")->setAlpha(0);
        client.viewUtil.AddClickEvent(mask_, whileOpen([this] {
            showTips_ = !showTips_;
            play(showTips_);
            mask_->destroy();
            advanceGuide(client);
        }));
    }
    // Once the tutorial is over there is no step to advance.
    if (!client.playerData.guideNotEnd())
        return;
    if (guideShowing)
        play(!showTips_);
    advanceGuide(client);
}

void RulesDrawer::play(bool open)
{
    if (open)
        clip_->playForward();
    else
        clip_->playBackward();
}

} // namespace annals
