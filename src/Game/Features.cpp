/*
 * Hands the one client to each feature's install function in turn, so that every feature can
 * register itself there. The work lies in those functions; this list only decides which of them
 * run and in what order. installFight shows the pattern: it adds controllers, fills hooks and
 * subscribes to a server push.
 */
#include "Game/Features.h"

#include "Game/Achievement/AchievementFeature.h"
#include "Game/Activity/ActivityFeature.h"
#include "Game/Arena/ArenaFeature.h"
#include "Game/Com/ComFeature.h"
#include "Game/Explore/ExploreFeature.h"
#include "Game/FB/FBFeature.h"
#include "Game/Fight/FightFeature.h"
#include "Game/Friend/FriendFeature.h"
#include "Game/GM/GMFeature.h"
#include "Game/Guide/GuideFeature.h"
#include "Game/Hero/HeroFeature.h"
#include "Game/HeroInherit/HeroInheritFeature.h"
#include "Game/HeroStory/HeroStoryFeature.h"
#include "Game/HeroUpgrade/HeroUpgradeFeature.h"
#include "Game/League/LeagueFeature.h"
#include "Game/Loading/LoadingFeature.h"
#include "Game/Login/LoginFeature.h"
#include "Game/Lucky/LuckyFeature.h"
#include "Game/Mail/MailFeature.h"
#include "Game/Main/MainFeature.h"
#include "Game/PVP/PVPFeature.h"
#include "Game/Pay/PayFeature.h"
#include "Game/Prop/PropFeature.h"
#include "Game/Role/RoleFeature.h"
#include "Game/Setting/SettingFeature.h"
#include "Game/Shop/ShopFeature.h"
#include "Game/SignIn/SignInFeature.h"
#include "Game/Space/SpaceFeature.h"
#include "Game/Treasure/TreasureFeature.h"
#include "Game/WorldBattle/WorldBattleFeature.h"

namespace annals {

// A new feature needs both its include above and a call here, as the include alone registers
// nothing. The victory and defeat screens have no line of their own, because installFight adds
// their controllers along with the battle's.
void installFeatures(Client& client)
{
    installCom(client);
    installMain(client);
    installHero(client);
    installHeroUpgrade(client);
    installHeroInherit(client);
    installSetting(client);
    installTreasure(client);
    installActivity(client);
    installAchievement(client);
    installSignIn(client);
    installFriend(client);
    installMail(client);
    installPVP(client);
    installArena(client);
    installWorldBattle(client);
    installFB(client);
    installSpace(client);
    installExplore(client);
    installLeague(client);
    installLogin(client);
    installLoading(client);
    installGM(client);
    installFight(client);
    installLucky(client);
    installHeroStory(client);
    installGuide(client);
    installProp(client);
    installRole(client);
    installShop(client);
    installPay(client);
}

} // namespace annals
