#include "Game/Features.h"

#include "Game/Com/ComFeature.h"
#include "Game/GM/GMFeature.h"
#include "Game/League/LeagueFeature.h"
#include "Game/Loading/LoadingFeature.h"
#include "Game/Login/LoginFeature.h"
#include "Game/Main/MainFeature.h"
#include "Game/Setting/SettingFeature.h"
#include "Game/Treasure/TreasureFeature.h"

namespace annals {

void installFeatures(Client& client)
{
    installCom(client);
    installMain(client);
    installSetting(client);
    installTreasure(client);
    installLeague(client);
    installLogin(client);
    installLoading(client);
    installGM(client);
}

} // namespace annals
