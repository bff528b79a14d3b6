#include "Game/Hero/Logic/FightCampControler.h"

#include "Game/Common/Network/Network.h"
#include "Host/Services/Log.h"
#include "Records/Default.pb.h"

namespace annals {

void FightCampControler::notifyCampSelect(int pageId)
{
    client.network.SendMoData(ServerID::CampSelectPage, {pageId});
}

void FightCampControler::notifyCampConfirm(const std::string& onlyIds)
{
    // Nothing in the reply is read: the player data holds the page already.
    client.network.SendMoData<DefaultData>(ServerID::CampConfirm, {onlyIds},
        owned([this](const DefaultData&) { client.host.log.info("CampConfirm answered"); }));
}

std::optional<ModuleName> FightCampControler::takePreModule()
{
    const auto module = moduleNamed(preModuleName);
    preModuleName.clear();
    return module;
}

} // namespace annals
