/*
 * Runs the hero road screen: it requests the progress of the roads, fills the view and handles
 * paid resets. The reply is sent on as a notification, whose handler calls initViewData to fill
 * the view and wire its buttons. isBtnChallenge and curId outlive the view, so a challenge can
 * lead back to its road when the screen opens again.
 */
#include "Game/HeroStory/Logic/HeroStoryControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/HeroStory/Logic/HeroStoryProxy.h"
#include "Records/HeroRoad.pb.h"

#include <fmt/format.h>

namespace annals {

HeroStoryProxy& HeroStoryControler::proxy() const
{
    return client.get<HeroStoryProxy>();
}

void HeroStoryControler::initListener()
{
    view->showShade = false;
    // The proxy's keys are collected before the request goes out; after the first opening this
    // call returns at once.
    proxy().initHeroStoryCfgKeys();
    request();
}

void HeroStoryControler::listNotificationInterests()
{
    handleNotification(MVCConst::INITDATA_HEROSTORY, [this](const HeroRoadMainData& data) { initViewData(data); });
}

void HeroStoryControler::request()
{
    client.network.SendMoData<HeroRoadMainData>(
        ServerID::HeroStoryEty, {}, whileOpen([this](const HeroRoadMainData& reply) {
            client.viewUtil.closeLoading();
            client.host.facade.sendNotification(MVCConst::INITDATA_HEROSTORY, reply);
        }));
}

void HeroStoryControler::initViewData(const HeroRoadMainData& data)
{
    // Needs a live view, as it is used here without a test.
    view->initData(data);
    view->setUp();
    client.viewUtil.AddClickEvent(view->backBtn, whileOpen([this] { closeView(); }));
    client.viewUtil.AddClickEvent(view->resetBtn, whileOpen([this] { resetHandle(); }));
    // With curId 5 the difficulties open for road id 1005. The flag is cleared below in either
    // case, so the jump happens once.
    if (isBtnChallenge && curId > 0) {
        view->showPanel(HeroStoryView::Difficulties);
        view->subPanelInit(curId, HeroStoryProxy::getRoadIdById(curId));
    }
    isBtnChallenge = false;
}

void HeroStoryControler::resetHandle()
{
    // The two ids serve different lookups: id finds the price in the table, roadId the progress
    // and the server's record. roadId is copied into the callbacks, so the reply applies to the
    // road that was confirmed even if the view has moved on.
    const int id = view->id;
    const int roadId = view->roadId;
    // With a limit of 2, a count of 0 or 1 is refused and a count of 2 may be reset.
    if (view->getHeroRoadData(roadId).count() < HeroStoryProxy::dailyChgeCnt)
        return client.viewUtil.showMsg("今日剩余次数不为零，不能重置");
    const std::int64_t cost = proxy().getResetCostMny(id);
    if (cost > client.playerData.getMyDiamond())
        return client.viewUtil.showMsg("血钻不足");

    client.viewUtil.comCfmPanel(fmt::format("重置次数需要消耗 {} 钻石，是否确定重置", cost), whileOpen([this, roadId] {
        client.network.SendMoData<DefaultData>(ServerID::HeroStoryReset, {roadId},
            whileOpen([this, roadId](const DefaultData& reply) { resetCallBack(reply, roadId); }));
    }));
}

void HeroStoryControler::resetCallBack(const DefaultData& reply, int roadId)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    client.viewUtil.showMsg("重置成功");
    view->setChgeNum(roadId, HeroStoryProxy::dailyChgeCnt);
}

void HeroStoryControler::closeView()
{
    // From the difficulties, back leads to the cards; only from another panel does it close the
    // module.
    if (view->tp == HeroStoryView::Difficulties)
        return view->showPanel(HeroStoryView::Cards);
    client.viewUtil.closeView(ModuleName::HEROSTORY, true);
}

void HeroStoryControler::synData(int id, int level, int tp, int cnt)
{
    if (view)
        view->sysData(id, level, tp, cnt);
}

void HeroStoryControler::OnDestroy()
{
    ModuleControler::OnDestroy();
    // After a challenge curId has to survive the closing, because initViewData needs it at the
    // next opening.
    if (!isBtnChallenge)
        curId = 0;
}

} // namespace annals
