#include "Game/FB/Logic/FBControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Network/Network.h"
#include "Host/Host.h"

namespace annals {
namespace {

constexpr double saveInterval = 10;

} // namespace

void FBControler::request()
{
    const FBData& campaign = client.fbData;
    client.network.SendMoData<TeamDungeonsData>(ServerID::FB,
        {campaign.GetCurChapterIdRPC(), campaign.GetCurHardLevel()}, owned([this](const TeamDungeonsData& reply) {
            client.fbData.guide.guideCurChapterMaxHouseAndLvl(reply);
            accept(reply);
        }));
}

void FBControler::accept(const TeamDungeonsData& data)
{
    // An empty reply, such as a refusal, changes nothing on the screen.
    ModuleControler::accept(data.ByteSizeLong() > 0 ? std::optional(data) : std::nullopt);
    goGuide();
    goEasyGuide();
}

void FBControler::Update()
{
    ModuleControler::Update();
    const int tens = static_cast<int>(client.host.clock.timeSinceLevelLoad() / saveInterval);
    if (tens <= countTimes)
        return;
    countTimes = tens;
    client.fbData.timers.SaveData();
}

void FBControler::listNotificationInterests()
{
    handleNotification(MVCConst::UPDATE_FB, [this] {
        if (view)
            view->slideTabGate(client.fbData.GetCurHouseId(), true);
    });
    handleNotification(MVCConst::SHOWREDICON, [this] {
        if (view)
            view->showHintPoint();
    });
}

} // namespace annals
