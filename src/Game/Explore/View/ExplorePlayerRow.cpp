/*
 * Draws one team's tent and carries its dig from countdown to reward. The state lies in the team's
 * map record, which is looked up by teamId at each use. After drawRow has placed the tent,
 * showTime decides: it shows the time left, takes the relic off another team's tent, or claims the
 * player's own from the server. The reply either restarts the countdown or ends in takeRelicOff,
 * which clears the record and draws again.
 */
#include "Game/Explore/View/ExplorePlayerRow.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExploreSquRow.h"
#include "Game/Explore/View/MapUnitPanel.h"
#include "Host/Widgets/Label.h"

namespace annals {

using namespace ExploreDefine;
using namespace ExploreConstant;

namespace {

constexpr std::string_view ownTent = "Effects/Explore/Explore_HongZhangPengAnmt";
constexpr std::string_view otherTent = "Effects/Explore/Explore_LvZhangPengAnmt";
constexpr std::string_view spade = "Effects/Explore/Explore_LuoYangChanAnmt";
constexpr std::string_view uprising = "Effects/Explore/Explore_QiYiAnmt";
// How long isGeting can hold back a further claim when no reply arrives.
constexpr double claimGuardSeconds = 5;
// Places on the tent, whose origin is its square's lower left corner.
constexpr Vec2 spadePlace{40, 46};
constexpr Vec2 timeBarPlace{40, 12};
constexpr Vec2 uprisingPlace{-16, 14};

} // namespace

ExplorePlayerRow::ExplorePlayerRow(Client& client, Ref<Node> gameObject, ExploreView& view, std::int64_t teamId)
    : Script(client, std::move(gameObject))
    , teamId(teamId)
    , view_(view)
{
    playerAnmtName = isMine() ? ownTent : otherTent;
}

// Can be null once the model no longer has the team, so callers test it before use.
ArcTeamMapData* ExplorePlayerRow::heroInfoData() const
{
    return view_.findTeam(teamId);
}

bool ExplorePlayerRow::isMine() const
{
    return teamId == client.playerData.GetRoleTeamId();
}

// Turns the map square into a place within the unit: with units of two squares, square (7,4) in
// unit (3,2) lands at (1,0), then is scaled by mapSquSize. Without a record the tent stays as it
// was.
void ExplorePlayerRow::drawRow(MapUnitPanel& panel, ExploreSquare unit)
{
    const ArcTeamMapData* record = heroInfoData();
    if (!record)
        return;
    // Kept so that setMySquShow can later find the square under the tent.
    muPane = Ref<MapUnitPanel>(&panel);
    gameObject->hangUnder(panel.gameObject);
    // Reset after the change of parent, since the position set below is relative to the new one.
    gameObject->resetTransform();
    const std::int64_t x = std::int64_t{record->position().x()} - std::int64_t{unit.x} * unitSquares;
    const std::int64_t y = std::int64_t{record->position().y()} - std::int64_t{unit.y} * unitSquares;
    gameObject->setPosition({static_cast<float>(x) * mapSquSize, static_cast<float>(y) * mapSquSize});
    SetGOActive(true);
    showLuoYangchan();
    showTime();
}

void ExplorePlayerRow::SetGOActive(bool show)
{
    gameObject->setActive(show);
}

void ExplorePlayerRow::removeFromMap()
{
    SetGOActive(false);
    isShow = false;
    gameObject->destroy();
}

void ExplorePlayerRow::addPlayerAnmt()
{
    // The node is named after its animation, so a repeated call with the same name keeps it and
    // only a changed one builds it anew.
    if (!playerAnmt_ || playerAnmt_->name() != playerAnmtName) {
        if (playerAnmt_)
            playerAnmt_->destroy();
        playerAnmt_ = instantiate(playerAnmtName, bg_);
        playerAnmt_->setName(playerAnmtName);
    }
    const ArcTeamData& team = view_.mapMainData.team();
    if (isMine() && team.npclevel() > 0 && team.npcstatus() > 0)
        addQiyiAnmt();
}

void ExplorePlayerRow::addQiyiAnmt()
{
    if (!qiyiAnmt_) {
        qiyiAnmt_ = instantiate(uprising, bg_);
        qiyiAnmt_->setPosition(uprisingPlace);
    }
}

void ExplorePlayerRow::removeQiYiAnmt()
{
    if (qiyiAnmt_)
        qiyiAnmt_->destroy();
    // Emptied so that addQiyiAnmt can make the effect again.
    qiyiAnmt_ = {};
}

// The spade follows the record: it needs the digging status and time left. Calling again without a
// change does nothing, so it can run after every update of the record.
void ExplorePlayerRow::showLuoYangchan()
{
    const ArcTeamMapData* record = heroInfoData();
    const bool digging = record && record->position().status() == Diging && record->position().second() > 0;
    if (digging && !luoYangchan_) {
        luoYangchan_ = instantiate(spade, gameObject);
        luoYangchan_->setName("LuoYangChan_" + std::to_string(client.host.clock.nowMillis()));
        luoYangchan_->setPosition(spadePlace);
    } else if (!digging && luoYangchan_) {
        luoYangchan_->destroy();
        luoYangchan_ = {};
    }
}

// Safe to repeat: the bar is made once and reused. While time is left the bar replaces the tent,
// whose animations hang under bg_.
void ExplorePlayerRow::showTime()
{
    ArcTeamMapData* record = heroInfoData();
    if (!record)
        return;
    addPlayerAnmt();
    if (!timeBar_) {
        timeBar_ = instantiate("UI/ExploreTimeBar", gameObject);
        timeBar_->setName("TimeBar");
        timeBar_->setPosition(timeBarPlace);
        timeLeft_ = timeBar_->child("msg")->require<Label>();
    }
    const ArcMapPoinData& position = record->position();
    if (position.second() > 0) {
        timeLeft_->setText(LogicUtil::getCountTimeStr(GetIntPart(position.second() * 1000)));
        view_.ctl().synUpdatePlayerList({teamId});
        timeBar_->setActive(true);
        isDiging = true;
        bg_->setActive(false);
    } else {
        timeBar_->setActive(false);
        bg_->setActive(true);
    }
    // Nothing is due while time is left, where no relic lies or while a claim is under way;
    // without the last test, repeated calls would send further claims.
    if (position.second() > 0 || !isRelic(position.giftid()) || isGeting)
        return;
    // Another team's relic is only cleared from the local model; no request is sent for it.
    if (!isMine()) {
        takeRelicOff();
        return;
    }
    if (position.status() == Diging)
        claim();
}

void ExplorePlayerRow::claim()
{
    isDiging = false;
    isGeting = true;
    client.network.SendMoData<ArcMapPoinData>(
        ServerID::ExploreGetRwd, {}, whileOpen([this](const ArcMapPoinData& reply) { getRwdHandle(reply); }));
    // The guard is the tent's own: a map sent again makes every tent anew before it runs out.
    after(claimGuardSeconds, [this] { isGeting = false; });
}

// Status -1 with seconds above 0 means that the dig isn't over: with 5, the record gets 5 seconds
// and the countdown goes on, to claim again at its end. Any other reply, even -1 with 0 seconds,
// takes the relic off.
void ExplorePlayerRow::getRwdHandle(const ArcMapPoinData& reply)
{
    ArcTeamMapData* record = heroInfoData();
    if (!record)
        return;
    const double wait = reply.status() == -1 ? reply.second() : 0;
    if (wait > 0) {
        record->mutable_position()->set_second(wait);
        isGeting = false;
        showLuoYangchan();
        showTime();
        view_.ctl().synUpdatePlayerList({teamId});
        return;
    }
    isGeting = false;
    takeRelicOff();
}

// Relies on the caller having found a record, as showTime and getRwdHandle do.
void ExplorePlayerRow::takeRelicOff()
{
    ArcTeamMapData* record = heroInfoData();
    ArcMapPoinData& position = *record->mutable_position();
    // Both removals come first, while the position still carries its gift id.
    ExploreMapDataProxy::removeSpecialPointData(*view_.mapMainData.mutable_specialpoin(), position);
    view_.removeWholeMapRscData({{position.x(), position.y()}});
    position.set_status(Searched);
    // Must be cleared before showTime runs below, which for another team's tent would otherwise
    // come straight back here.
    position.set_giftid(0);
    position.set_second(0);
    showLuoYangchan();
    showTime();
    setMySquShow();
}

// Does nothing before drawRow has set the panel, or when that panel doesn't hold the record's
// square.
void ExplorePlayerRow::setMySquShow()
{
    const ArcTeamMapData* record = heroInfoData();
    if (!muPane || !record)
        return;
    if (ExploreSquRow* square =
            muPane.get()->squareMgr.getMySquareByPos(record->position().x(), record->position().y()))
        square->noteAfterGetRwd();
}

} // namespace annals
