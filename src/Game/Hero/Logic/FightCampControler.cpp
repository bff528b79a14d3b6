#include "Game/Hero/Logic/FightCampControler.h"

#include "Game/Common/Network/Network.h"
#include "Host/Services/Log.h"

namespace annals {

void FightCampControler::notifyCampSelect(int pageId)
{
    client.network.SendMoData(ServerID::CampSelectPage, {pageId});
}

void FightCampControler::notifyCampConfirm(const std::string& onlyIds)
{
    client.network.SendMoData(ServerID::CampConfirm, {onlyIds},
        owned([this](const Session&) { client.host.log.info("CampConfirm answered"); }));
}

std::optional<ModuleName> FightCampControler::takePreModule()
{
    const auto module = moduleNamed(preModuleName);
    preModuleName.clear();
    return module;
}

} // namespace annals
