#include "Game/Features.h"

#include "Game/Com/ComFeature.h"
#include "Game/FB/FBFeature.h"
#include "Game/Fight/FightFeature.h"
#include "Game/GM/GMFeature.h"
#include "Game/Loading/LoadingFeature.h"
#include "Game/Login/LoginFeature.h"
#include "Game/Main/MainFeature.h"
#include "Game/Setting/SettingFeature.h"
#include "Game/Space/SpaceFeature.h"
#include "Game/Treasure/TreasureFeature.h"

namespace annals {

void installFeatures(Client& client)
{
    installCom(client);
    installMain(client);
    installSetting(client);
    installTreasure(client);
    installFB(client);
    installSpace(client);
    installLogin(client);
    installLoading(client);
    installGM(client);
    installFight(client);
}

} // namespace annals
