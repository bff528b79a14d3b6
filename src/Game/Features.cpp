#include "Game/Features.h"

#include "Game/Com/ComFeature.h"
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
}

} // namespace annals
