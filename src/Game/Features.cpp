#include "Game/Features.h"

#include "Game/Achievement/AchievementFeature.h"
#include "Game/Activity/ActivityFeature.h"
#include "Game/Com/ComFeature.h"
#include "Game/GM/GMFeature.h"
#include "Game/Loading/LoadingFeature.h"
#include "Game/Login/LoginFeature.h"
#include "Game/Main/MainFeature.h"
#include "Game/Pay/PayFeature.h"
#include "Game/Prop/PropFeature.h"
#include "Game/Role/RoleFeature.h"
#include "Game/Setting/SettingFeature.h"
#include "Game/Shop/ShopFeature.h"
#include "Game/SignIn/SignInFeature.h"
#include "Game/Treasure/TreasureFeature.h"

namespace annals {

void installFeatures(Client& client)
{
    installCom(client);
    installMain(client);
    installSetting(client);
    installTreasure(client);
    installActivity(client);
    installAchievement(client);
    installSignIn(client);
    installLogin(client);
    installLoading(client);
    installGM(client);
    installProp(client);
    installRole(client);
    installShop(client);
    installPay(client);
}

} // namespace annals
