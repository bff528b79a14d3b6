/*
 * Connects server messages to the player's data. Each handler writes what it receives into a data
 * proxy of the shared Client, then, where a screen may depend on it, sends a notification or calls
 * a hook. Some pushes carry no data that is read and only make the client request it anew. The
 * handlers capture the Client by reference, so it must outlive their registration.
 */
#include "Game/Common/Network/NetworkListener.h"

#include "Game/Common/Client.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

void listenToPossessions(Client& client, Network& network)
{
    network.onPush<PushHeroData>(ServerID::NewHero,
        network.owned([&client](const PushHeroData& push) { client.heroDataProxy.csistHeros(push); }));
    network.onPush<PushPropData>(ServerID::PropChge,
        network.owned([&client](const PushPropData& push) { client.propDataProxy.propChge(push); }));
    network.onPush<EquiInfoData>(ServerID::EquipChange,
        network.owned([&client](const EquiInfoData& piece) { client.teamData.putRoleEqui(piece); }));
    network.onPush<TeamMoneyData>(ServerID::MnyChge, network.owned([&client](const TeamMoneyData& money) {
        // The balance is stored before the notification, so that whoever reacts to it reads the
        // new amount.
        client.playerData.mnyChge(money);
        client.host.facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::All);
    }));
    network.onPush<TeamAbilityData>(
        ServerID::Team_BodyAbility, network.owned([&client](const TeamAbilityData& ability) {
            // An ability push that comes before the player's data has loaded is dropped, as there
            // is no loaded team to write it to.
            if (client.playerData.isLoaded())
                *client.teamData.team().mutable_teamability() = ability;
        }));
    network.onDefaultReply<HeroBooksData>(
        ServerID::Hero_AlreadyGot, network.owned([&client](const HeroBooksData& book) {
            // The reply holds the whole book. Emptying the list first keeps heroes of an earlier
            // reply from staying in it.
            client.teamData.gotHeros.clear();
            client.teamData.setAlreadyGotHeros({book.heros().begin(), book.heros().end()});
        }));
}

void listenToRedDots(Client& client, Network& network)
{
    network.onPush<TeamStatusData>(ServerID::NewAchievement, network.owned([&client](const TeamStatusData& news) {
        // Flags are only switched on here. News with honor alone sets honor and leaves a friend
        // mark from before untouched, so clearing a mark is up to other code. The underscore in
        // friend_ is there because friend is a C++ keyword.
        if (client.playerData.isLoaded() && news.friend_())
            client.playerData.status().set_friend_(true);
        if (client.playerData.isLoaded() && news.honor())
            client.playerData.status().set_honor(true);
        // Sent even when the data has not loaded and no flag was changed.
        client.host.facade.sendNotification(MVCConst::SHOWREDICON);
    }));
    // The body is not read: the arrival of the push is itself the news.
    network.onPush(ServerID::NewMail, network.owned([&client] {
        if (client.playerData.isLoaded())
            client.playerData.status().set_mail(true);
        client.host.facade.sendNotification(MVCConst::SHOWREDICON);
    }));
}

void listenToSession(Client& client, Network& network)
{
    // Shows the same board as a dropped connection, but with the kind that tells the player of a
    // login elsewhere.
    network.onPush(
        ServerID::LostConn, network.owned([&client] { client.viewUtil.CreateLostBoard(LostKind::LoggedInElsewhere); }));
    network.onPush<DefaultData>(ServerID::GameTip, network.owned([&client](const DefaultData& tip) {
        // The hook takes no argument, so the text must be stored before it is called.
        client.gameCfgDataProxy.SetBroadcast(tip.msg());
        client.hooks.showGameTip();
    }));
    // Serves ReqGetSysDate, which sends its request without a handler of its own.
    network.onDefaultReply<DefaultData>(ServerID::SysDateSyn,
        network.owned([&client](const DefaultData& time) { client.playerData.sysDateSyn(time); }));
}

void listenToWorld(Client& client, Network& network)
{
    // This push and the next are only signals; the data comes with the reply to the request that
    // they set off.
    network.onPush(ServerID::ActNewData, network.owned([&network] { network.ReqActInfo(); }));
    network.onPush(ServerID::LeaguePVPMatched, network.owned([&network] { network.ReqLeaguePVP(); }));
    // The guild's id arrives as text and is converted to a number here.
    network.onPush<DefaultData>(ServerID::LeagueApplyAgree,
        network.owned([&client](const DefaultData& guild) { client.teamData.SetLeagueId(toInteger(guild.msg())); }));
    network.onPush<DefaultData>(ServerID::ExplorePushRemovePlayer, network.owned([&client](const DefaultData& team) {
        client.host.facade.sendNotification(MVCConst::EXPLORE_REMOVEPLAYER, team.bignum());
    }));
    // Passes on the whole record, whereas the push above passes only its number. Observers must
    // expect the matching type.
    network.onPush<DefaultData>(ServerID::ExplorePushNPCLvl, network.owned([&client](const DefaultData& level) {
        client.host.facade.sendNotification(MVCConst::EXPLORE_NPCLVLCHANGE, level);
    }));
}

} // namespace

// Each service keeps one handler of a kind, so a feature installed after this call replaces the
// one set here if it registers the same service.
void installNetworkListener(Client& client)
{
    listenToPossessions(client, client.network);
    listenToRedDots(client, client.network);
    listenToSession(client, client.network);
    listenToWorld(client, client.network);
}

} // namespace annals
