/*
 * Asks the server for the altar's offer and works out how long it is until that offer is renewed.
 * The first reply fills the whole screen, while a renewal only swaps the new offer into the view.
 * Leaving the screen lowers the animating flag and clears the list of new heroes.
 */
#include "Game/Lucky/Logic/LuckyControler.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Records/HeroCall.pb.h"

namespace annals {
namespace {

constexpr std::int64_t millisPerSecond = 1000;
constexpr std::int64_t millisPerHour = 3600 * millisPerSecond;
constexpr std::int64_t millisPerDay = 24 * millisPerHour;

} // namespace

void LuckyControler::initListener()
{
    addUpdate();
    request();
}

void LuckyControler::request(Purpose purpose)
{
    client.network.SendMoData<AltarExchangeMainData>(
        ServerID::Lucky_PropConvertEty, {}, whileOpen([this, purpose](const AltarExchangeMainData& reply) {
            if (purpose == Purpose::Open)
                view->initData(reply);
            else
                view->updateHeroDatas(reply);
        }));
}

// Takes local midnight as now minus the time of day, then adds the renewal hour. With renewal at
// 5, 03:00 gives 2 hours; at 06:00 that hour has passed, so a day is added and 23 hours remain.
std::int64_t LuckyControler::getRemainTime() const
{
    const int renewalHour = client.gameCfgDataProxy.getHeroCallRefreshTime();
    const std::int64_t now = client.playerData.getCurSysTime();
    const CalendarTime local = client.playerData.getCurTimeStr(now);
    const std::int64_t sinceMidnight =
        ((local.hour * 60LL + local.minute) * 60 + local.second) * millisPerSecond + now % millisPerSecond;
    // A server may say any time at all; at the ends of time the countdown stops rather than wraps.
    std::int64_t target = saturatingAdd(saturatingSubtract(now, sinceMidnight), renewalHour * millisPerHour);
    if (local.hour >= renewalHour)
        target = saturatingAdd(target, millisPerDay);
    return saturatingSubtract(target, now);
}

void LuckyControler::OnDestroy()
{
    ModuleControler::OnDestroy();
    animating = false;
    client.heroDataProxy.newHeroList.clear();
    client.viewUtil.closeView(ModuleName::HP);
}

} // namespace annals
