/*
 * Turns the buttons of the hero menu into openings of other screens. initPanel binds each grid
 * button to its number, and tap maps that number to a module, in some cases with a guide step or a
 * check first.
 */
#include "Game/Hero/View/HeroView.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Host/Widgets/ScrollView.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr double scrollResetDelay = 0.1;
constexpr int heroRoad = 8;

} // namespace

void HeroView::initPanel()
{
    const Ref<ScrollView> view = child("Mode/Center/Panel/ScrollBG/ScrollView")->require<ScrollView>();
    // The guide is tested when the timer fires, not when it is set, so a guide that appears within
    // the 0.1 s still keeps the scroll position untouched.
    after(scrollResetDelay, [this, view] {
        if (!client.hooks.isGuideShowing())
            view->resetPosition();
    });

    // Names are padded to two digits, so button 1 is heroBtn01. Button 8 is hidden, and tap has no
    // case for it.
    for (int button = 1; button <= buttonCount; ++button) {
        const Ref<Node> node = grid_->child(fmt::format("heroBtn{:02}", button));
        node->setActive(button != heroRoad);
        onClick(node, [this, button] { tap(button); });
    }
    client.simpleAudio.playScreenMusic("main");
}

void HeroView::tap(int button)
{
    ViewUtil& views = client.viewUtil;
    switch (button) {
    case 1:
        views.openView(ModuleName::FC);
        if (client.playerData.guideNotEnd())
            client.host.facade.sendNotification(
                MVCConst::GUIDE_NEXT, GuideNext{.first = std::to_string(client.teamData.GetCurPageIndex())});
        return;
    case 2: return views.openView(ModuleName::MH);
    case 3: return views.openView(ModuleName::HI);
    case 5:
        // The callback belongs to the UI root and captures the client instead of this view, so it
        // does not depend on the menu staying alive.
        return views.openView(ModuleName::TJ, false, views.getUIRoot().owned([&client = client] {
            client.host.facade.sendNotification(MVCConst::REFRESHPANE, ModuleName::TJ);
        }));
    case 6:
        if (client.fbData.checkOpen(client.fbData.OpenData.FouthOpen))
            views.openView(ModuleName::BF);
        return;
    case 7: views.openView(ModuleName::HU); return advanceGuide(client);
    case 9: return views.openView(ModuleName::ROLE);
    default: return;
    }
}

} // namespace annals
