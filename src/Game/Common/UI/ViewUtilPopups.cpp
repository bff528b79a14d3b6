// The part of ViewUtil that opens the shared dialogs, cards and tooltips.

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/CfmNumChgePanel.h"
#include "Game/Common/UI/ComAnnouncePanel.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Common/UI/EasyGuide.h"
#include "Game/Common/UI/HeroParade.h"
#include "Game/Common/UI/LostBoard.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Game/Common/UI/Tooltips.h"
#include "Game/Common/UI/ViewManager.h"
#include "Host/Scene/Sorting.h"

namespace annals {
namespace {

// Depth given to the parade's mask in ShowHeros.
constexpr int paradeDepth = 1000;
constexpr float vanishedScale = 0.1f;
constexpr Vec2 vanishingDrop{0, -120};
constexpr Timing shrinking{0.75f};
// The drop is timed longer than the shrink. showItem destroys the node when the drop ends, so a
// shrink made longer than this would be cut off before it finished.
constexpr Timing sinking{0.85f};

} // namespace

void ViewUtil::comCfmPanel(std::string_view text, Action okFunc, Action cancelFunc, DialogCaptions captions)
{
    BindScript<ComCfmPanel>(client_, popUp("UI/CfmPanel")).initInfo(text, okFunc, cancelFunc, captions);
}

void ViewUtil::comNumChgePanel(std::string_view text, Callback<void(int)> okFunc, Action cancelFunc,
    Callback<std::string(int)> numChgeFunc, DialogCaptions captions)
{
    // Uses the same prefab as comCfmPanel but binds another script to it, so a change to the
    // prefab's nodes touches both dialogs.
    BindScript<CfmNumChgePanel>(client_, popUp("UI/CfmPanel"), text, okFunc, cancelFunc, numChgeFunc, captions);
}

void ViewUtil::comAnnouncePanel(std::string_view text, Action okFunc, std::string_view okWords)
{
    BindScript<ComAnnouncePanel>(client_, popUp("UI/AnnouncePanel"), text, okFunc, okWords);
}

void ViewUtil::CreateLostBoard(LostKind kind)
{
    // While a board is up, a second loss changes nothing: the first kind stays on screen and the
    // network is not disconnected again.
    if (boardLost)
        return;
    // Stored before the disconnect, so that a call arriving here during Disconnect would already
    // meet the guard above.
    boardLost = BindScript<LostBoard>(client_, popUp("UI/BoardLost"), kind).gameObject;
    client_.network.Disconnect();
}

void ViewUtil::showEasyGuide(ConstantNames::EasyGuideKind kind)
{
    // A guide already under the root is reused and told the new kind; otherwise a fresh one is
    // opened. This keeps a repeated call from stacking guides.
    EasyGuide* shown = getUIRoot()->find("EasyGuideGO")->sourceObj<EasyGuide>();
    (shown ? *shown : BindScript<EasyGuide>(client_, popUp("UI/EasyGuide"))).show(kind);
}

void ViewUtil::ShowHeros(const std::vector<std::int64_t>& heroIds)
{
    // The request is dropped here, not queued: these ids are not shown later by this method.
    if (client_.hooks.luckyAnimating())
        return;
    const Ref<Node> mask = showScreenMask({.tapCloses = true, .name = "Push"});
    // The parade hangs under the mask, so the depth set on the mask below is what places both of
    // them.
    BindScript<HeroParade>(client_, instantiate(client_, "UI/PaneContainer", mask), heroIds);
    client_.viewManager.SortDepthOnly(mask, {}, paradeDepth);
}

bool ViewUtil::newHerosMustWait() const
{
    // One true condition is enough to wait. showNewHeros asks this before it takes anything from
    // the list, so waiting heroes stay queued.
    const ViewManager& views = client_.viewManager;
    return views.changeing || isOpeningHP || client_.hooks.luckyAnimating() || client_.network.goPK
        || views.isExistView(ModuleName::FIGHT) || views.isExistView(ModuleName::LOAD);
}

void ViewUtil::showNewHeros()
{
    auto& waiting = client_.heroDataProxy.newHeroList;
    if (newHerosMustWait() || waiting.empty() || !client_.hooks.setHeroProp)
        return;

    // Raised before the pop and before any view changes, because newHerosMustWait reads it: a
    // nested call then returns early instead of taking a second hero.
    isOpeningHP = true;
    const std::int64_t heroId = waiting.pop(waiting.getSize())->heroid();
    // Must be read before closeView below, which would change the answer.
    const bool overBag = client_.viewManager.isExistView(ModuleName::PROP);
    client_.hooks.setHeroProp(heroId, overBag);
    closeView(ModuleName::PROP);

    // On this path isOpeningHP is still true on return, so further heroes wait until the flag is
    // cleared. With the view already open, its controller is started again and the flag falls at
    // once.
    if (!client_.viewManager.isExistView(ModuleName::HP))
        return openView(ModuleName::HP, true);
    client_.moduleManager.GetCtrl(ModuleName::HP)->Start();
    isOpeningHP = false;
}

Ref<Node> ViewUtil::CreateFriendHeroes(std::int64_t heroId, const Ref<Node>& parent)
{
    return BaseHero::createHero(client_, "UI/ItemHero", heroId, parent);
}

Ref<Node> ViewUtil::CreateDropItem(std::int64_t propId, std::int64_t num, const Ref<Node>& parent)
{
    // A hero reward is drawn as a hero item, and num is not shown for it.
    if (isHeroReward(propId))
        return CreateFriendHeroes(propId, parent);
    auto& icon = BindScript<PropShowItem>(client_, instantiate(client_, "UI/ItemDrop", parent), propId, num, false);
    icon.setNumText(std::to_string(num));
    return icon.gameObject;
}

void ViewUtil::showItem(const Ref<Node>& obj)
{
    Tweens& tweens = client_.host.tweens;
    tweens.scaleTo(obj, {vanishedScale, vanishedScale}, shrinking);
    // The target is fixed from the position at the time of the call: a node at (300, 200) sinks to
    // (300, 80). Both tweens start together, and the node is destroyed when this one completes.
    tweens.moveTo(obj, obj->position() + vanishingDrop, sinking, obj.owned([obj] { obj->destroy(); }));
}

void ViewUtil::showSkillTipsEvent(const Ref<Node>& obj, bool isPress, std::int64_t skillId)
{
    Tooltips& tooltips = client_.get<Tooltips>();
    // The old tip goes first in every case, so a release, a missing node or skill id 0 simply
    // closes it.
    tooltips.constTips->destroy();
    if (isPress && obj && skillId != 0)
        tooltips.showSkill(obj, skillId);
}

void ViewUtil::showHerosTips(const Ref<Node>& obj, std::int64_t skillId, bool isPress)
{
    Tooltips& tooltips = client_.get<Tooltips>();
    tooltips.skillTips->destroy();
    if (isPress && obj)
        tooltips.showSkillHeroes(obj, skillId);
}

void ViewUtil::showCommonTips(const Ref<Node>& obj, std::string_view text)
{
    client_.get<Tooltips>().showText(obj, text);
}

void ViewUtil::removeTips()
{
    // Takes down the text tip only; constTips and skillTips are closed by the two press handlers
    // above.
    client_.get<Tooltips>().comTips->destroy();
}

} // namespace annals
