/*
 * Plays a decided battle back as figures on a field. A pushed message is kept and converted, or a
 * local battle is made up, and both go through startBattle, which clears the previous battle,
 * places the fighters and hands the data to the action manager. Update then drives that manager
 * until gameOver stops it, reads the verdict from the kept message and opens the result screen.
 * Figures live in one map under a text key of skill, side, index and unique id, so whoever
 * creates, finds or removes one must give the same four parts.
 */
#include "Game/Fight/Logic/FightControler.h"

#include "Define/Logging.h"
#include "Define/Numbers.h"
#include "Define/RandomChoices.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/BaseAction.h"

#include <fmt/format.h>

namespace annals {
namespace {

/// The made-up battle of a client without a server.
constexpr int localReports = 10;
constexpr std::int64_t localHome = 1001;
constexpr std::int64_t localAway = 1002;
constexpr std::int64_t localPower = 1000;
constexpr const char* localSkill = "150101";
constexpr const char* localHero = "11001";
/// The field is seen from a little way off, so that two armies of 25 fit it and draw in time.
constexpr float fieldScale = 0.78f;

// Compares by value when both texts parse, so two spellings of one number match. If either does
// not parse, the texts must be identical.
bool sameNumber(std::string_view a, std::string_view b)
{
    const auto x = parseNumber(a);
    const auto y = parseNumber(b);
    return x && y ? *x == *y : a == b;
}

// Both id lists grow in the same pass, so one index means the same hero in each; getHeroIdByOnlyId
// relies on that.
TeamInfo infoOf(const BattleTeamData& team)
{
    TeamInfo info{team.teamid(), team.teamname(), team.teamability(), {}, {}};
    for (const BattleHeroData& hero : team.heros()) {
        info.onlyIds.push_back(std::to_string(hero.id()));
        info.heroIds.push_back(std::to_string(hero.heroid()));
    }
    return info;
}

// Unique ids run on from firstId: 1001 gives 1001 to 1025. All the fighters share one hero key, so
// only the unique id tells them apart.
TeamInfo localTeam(std::int64_t teamId, std::string name, int firstId)
{
    TeamInfo team{teamId, std::move(name), {}, {}, {}};
    team.teamAbility.set_power(localPower);
    for (int hero = 0; hero < FightControler::mostFighters; ++hero) {
        team.onlyIds.push_back(std::to_string(firstId + hero));
        team.heroIds.emplace_back(localHero);
    }
    return team;
}

} // namespace

FightControler::FightControler(Client& client)
    : ModuleControler(client)
{
    UpdateRandomSeed(client.host.random, client.host.clock);
}

FightControler::~FightControler() = default;

// The round is reset here as well, because clearBattle leaves it alone.
void FightControler::OnCreate(const Ref<Node>& obj, ModuleName name)
{
    // The screen that asked for the fight goes; the history stays, so the result screen returns to it.
    client.viewUtil.closeAllViews();
    ModuleControler::OnCreate(obj, name);
    clearBattle();
    curRound_ = 0;
    hideGuide();
}

void FightControler::hideGuide() const
{
    if (const Ref<Node> guide = client.viewUtil.getUIRoot()->find("GuideMain(Clone)/Container"))
        guide->setActive(false);
}

// Dropping the message makes a later readyBattle fall back to the made-up battle instead of
// replaying this one.
void FightControler::OnDestroy()
{
    clearBattle();
    ModuleControler::OnDestroy();
    message_.reset();
    data.reset();
    curRound_ = 0;
}

// Can run with no battle present, since the map may be empty and the parent null. Updates stop
// first, then the manager goes, then the figures it plays on. The message and the round number are
// kept, so callers reset those themselves.
void FightControler::clearBattle()
{
    removeUpdate();
    actManager_.reset();
    for (const auto& [key, actor] : allActorsMap_)
        actor->destroy();
    allActorsMap_.clear();
    battleData_.reset();
    if (actorParentObj_)
        actorParentObj_->destroy();
    actorParentObj_ = heroParentObj_ = enemyParentObj_ = {};
}

// The message is stored before playback because gameOver takes the verdict and the awards from it,
// not from the converted data.
void FightControler::accept(const BattleData& message)
{
    message_ = message;
    startBattle(convert(message));
}

// Converts the stored message afresh on each call. The made-up battle leaves no message behind, so
// gameOver ends it as a defeat.
void FightControler::readyBattle()
{
    if (message_)
        return startBattle(convert(*message_));
    startBattle(madeUpBattle());
}

BattleInfo FightControler::convert(const BattleData& message)
{
    BattleInfo info;
    info.homeTeam = infoOf(message.hometeam());
    info.awayTeam = infoOf(message.awayteam());
    for (const BattleReportData& report : message.reports()) {
        ReportInfo converted;
        // An absent round stays empty rather than 0; updateRound reads empty as "keep the current
        // round".
        if (report.has_round())
            converted.round = report.round();
        converted.teamId = report.teamid();
        converted.damage = static_cast<double>(report.damage());
        converted.restoration = static_cast<double>(report.restoration());
        converted.skillId = std::to_string(report.skillid());
        converted.dodge = report.dodge();
        converted.isOver = report.isover();
        // Blank pieces are dropped, so "1001,,1002" gives two ids.
        for (const std::string& id : split(report.heroreqid(), ","))
            if (!isBlank(id))
                converted.skillHeroOnlyIds.push_back(id);
        info.reports.push_back(std::move(converted));
    }
    return info;
}

// Odd reports belong to the home team and even ones to the away team, two to a round: i = 1 and 2
// give round 1, i = 9 and 10 give round 5. The first three fighters of the acting team use the
// skill, 1001 to 1003 or 2001 to 2003.
BattleInfo FightControler::madeUpBattle()
{
    BattleInfo info;
    info.homeTeam = localTeam(localHome, "己方", 1001);
    info.awayTeam = localTeam(localAway, "敌方", 2001);
    for (int i = 1; i <= localReports; ++i) {
        const bool home = i % 2 == 1;
        const int first = home ? 1001 : 2001;
        ReportInfo report{(i + 1) / 2, home ? localHome : localAway, 25, 12, localSkill, false, false, {}};
        for (int hero = 0; hero < 3; ++hero)
            report.skillHeroOnlyIds.push_back(std::to_string(first + hero));
        info.reports.push_back(std::move(report));
    }
    return info;
}

void FightControler::startBattle(const BattleInfo& info)
{
    startBattle(info, client.config.getSkillsData(), client.config.getActionsData());
}

// The info must not be a reference into battleData_, because clearBattle empties that before info
// is copied. Figures are placed before the manager is initialised, and updates begin last, so the
// first tick finds everything ready.
void FightControler::startBattle(const BattleInfo& info, const Table& skills, const Table& actions)
{
    // A battle that comes while another plays replaces it.
    clearBattle();
    curRound_ = 0;
    battleData_ = info;
    ModuleControler::accept(info);
    createDefaultActors(info);
    actManager_ = std::make_unique<ActionManager>(*this, skills, actions);
    // The manager gets the stored copy, which lasts until the next clearBattle, rather than the
    // caller's object.
    actManager_->init(*battleData_);
    addUpdate();
}

// Keeps both counts within 1 and mostFighters: 0 becomes 1 and 30 becomes 25. It changes no
// figures and no team data.
void FightControler::SetTeamNums(int home, int away)
{
    actorNums_ = {std::clamp(home, 1, mostFighters), std::clamp(away, 1, mostFighters)};
}

void FightControler::createDefaultActors(const BattleInfo& info)
{
    SetTeamNums(static_cast<int>(info.homeTeam.onlyIds.size()), static_cast<int>(info.awayTeam.onlyIds.size()));
    // Without a screen object the counts are still set, but no nodes or figures are made, and the
    // parents stay null.
    if (!gameObject)
        return;
    // Both teams hang under one node, so its scale, and the shake in shakeCamera, apply to the two
    // sides together.
    actorParentObj_ = client.host.scene.create("ActorObjects");
    actorParentObj_->hangUnder(gameObject);
    // Figures stand behind the display's bands.
    actorParentObj_->setSiblingIndex(1);
    actorParentObj_->setScale(fieldScale);
    heroParentObj_ = client.host.scene.create("Teammate");
    heroParentObj_->hangUnder(actorParentObj_);
    enemyParentObj_ = client.host.scene.create("Enemy");
    enemyParentObj_->hangUnder(actorParentObj_);
    // The away team faces the home team.
    enemyParentObj_->setTurned(true);

    placeTeam(info.homeTeam, TeamSide::Left);
    placeTeam(info.awayTeam, TeamSide::Right);
}

// Positions are keyed from 1 and fighters counted from 0, so the first fighter takes position 1. A
// fighter whose number has no position gets no figure, and later lookups for it return null.
void FightControler::placeTeam(const TeamInfo& team, TeamSide side)
{
    const auto positions = GeneratePositions(client, static_cast<int>(StandType::HeroArea), side);
    for (std::size_t i = 0; i < team.onlyIds.size(); ++i) {
        const auto position = positions.find(static_cast<int>(i) + 1);
        if (position == positions.end())
            continue;
        // Whatever the fighter will look like is made ready while the battle opens, so that no blow waits for it.
        if (const auto actor = createActor("0", side, 0, team.onlyIds[i], position->second);
            actor && actor->bodySkeleton)
            actor->bodySkeleton->prepareLooks();
    }
}

// A blank action becomes "0", and a missing or negative round becomes 0: a blank id with side 1
// and no round gives "0-1-0".
std::string FightControler::getActionMapKey(std::string_view actionId, int side, std::optional<int> round)
{
    return fmt::format("{}-{}-{}", isBlank(actionId) ? "0" : actionId, side, std::max(round.value_or(0), 0));
}

// Normalises its input so that equivalent requests share a key: a blank skill with index -1 gives
// the same key as "0" with index 0. That pair marks a fighter's standing figure, as made by
// placeTeam.
std::string FightControler::getActorMapId(std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId)
{
    return fmt::format(
        "{}-{}-{}-{}", isBlank(skillId) ? "0" : skillId, static_cast<int>(side), std::max(indexId, 0), onlyId);
}

// Gives the side the targets stand on, seen from the acting camp. Teammate acting on EnemyHeros
// gives Right, Enemy acting on EnemyHeros gives Left; other master types stay on the camp's own
// side. A camp that is neither gives no side.
std::optional<TeamSide> FightControler::getTeamSide(Camp camp, int masterType)
{
    const bool onOthers = masterType == static_cast<int>(ActionMasterType::EnemyHeros);
    switch (camp) {
    case Camp::Teammate: return onOthers ? TeamSide::Right : TeamSide::Left;
    case Camp::Enemy: return onOthers ? TeamSide::Left : TeamSide::Right;
    default: return std::nullopt;
    }
}

Ref<Node> FightControler::getCampObject(TeamSide side) const
{
    return side == TeamSide::Left ? heroParentObj_ : enemyParentObj_;
}

Ref<Node> FightControler::getViewParent() const
{
    return gameObject ? gameObject->parent() : Ref<Node>();
}

// Matches the unique id as text within the key, not by number as getHeroIdByOnlyId does.
std::shared_ptr<Actor> FightControler::getActorByOnlyId(
    std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId) const
{
    const auto found = allActorsMap_.find(getActorMapId(skillId, side, indexId, onlyId));
    return found == allActorsMap_.end() ? nullptr : found->second;
}

// The pointer leads into battleData_, so it must not be kept across clearBattle or a new battle.
const TeamInfo* FightControler::teamOf(std::optional<TeamSide> side) const
{
    if (!battleData_ || !side)
        return nullptr;
    return *side == TeamSide::Left ? &battleData_->homeTeam : &battleData_->awayTeam;
}

const TeamInfo* FightControler::campTeam(Camp camp) const
{
    if (camp == Camp::Teammate)
        return teamOf(TeamSide::Left);
    if (camp == Camp::Enemy)
        return teamOf(TeamSide::Right);
    return nullptr;
}

// Falls back to the unique id itself when the side, the fighter or its hero key is not found, so
// the result may not be a key of the heros table.
std::string FightControler::getHeroIdByOnlyId(std::optional<TeamSide> side, std::string_view onlyId) const
{
    if (const TeamInfo* team = teamOf(side)) {
        for (std::size_t i = 0; i < team->onlyIds.size(); ++i)
            if (sameNumber(team->onlyIds[i], onlyId))
                return i < team->heroIds.size() ? team->heroIds[i] : std::string(onlyId);
    }
    return std::string(onlyId);
}

// Keeps the team's order. A camp that is neither Teammate nor Enemy gives an empty list.
std::vector<std::string> FightControler::getNoSkillOnlyIds(
    const std::vector<std::string>& skillHeroIds, Camp camp) const
{
    std::vector<std::string> others;
    if (const TeamInfo* team = campTeam(camp))
        for (const std::string& id : team->onlyIds)
            if (std::ranges::none_of(skillHeroIds, [&](const std::string& skill) { return sameNumber(skill, id); }))
                others.push_back(id);
    return others;
}

std::vector<std::string> FightControler::getAllOnlyIds(Camp camp, int masterType) const
{
    const bool own = masterType == static_cast<int>(ActionMasterType::TeammateHeros);
    if (!own && masterType != static_cast<int>(ActionMasterType::EnemyHeros))
        return {};
    // Teammate with its own heroes and Enemy with its enemies both mean the home team; the two
    // mixed cases mean the away team. Unlike in getTeamSide, a camp other than Teammate counts as
    // Enemy here.
    const bool home = (camp == Camp::Teammate) == own;
    const TeamInfo* team = teamOf(home ? TeamSide::Left : TeamSide::Right);
    return team ? team->onlyIds : std::vector<std::string>();
}

// Clones are looked up under their own skill and index, other actions under the standing figure's
// "0" and 0. An id without a figure passes a null pointer to addActor.
void FightControler::initActionActorList(BaseAction& action) const
{
    if (!action.isActionMasterType())
        return;
    const std::string_view skill = action.isClone ? std::string_view(action.skillId) : "0";
    const int index = action.isClone ? action.indexId : 0;
    for (const std::string& id : action.onlyIdList)
        action.addActor(getActorByOnlyId(skill, action.teamSide, index, id));
}

std::shared_ptr<Actor> FightControler::createActor(
    std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId, std::optional<Vec2> position)
{
    // The old figure under this key goes first, even when no position is given, so a call without
    // a position ends with no figure there.
    removeActor(skillId, side, indexId, onlyId);
    if (!position)
        return nullptr;
    auto actor = std::make_shared<Actor>(client);
    const std::string key = getActorMapId(skillId, side, indexId, onlyId);
    actor->create(side, key, *position, std::string(onlyId));
    allActorsMap_[key] = actor;
    return actor;
}

// An unknown key is ignored. The figure is destroyed before the erase, which invalidates the
// iterator.
void FightControler::removeActor(std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId)
{
    const auto found = allActorsMap_.find(getActorMapId(skillId, side, indexId, onlyId));
    if (found == allActorsMap_.end())
        return;
    found->second->destroy();
    allActorsMap_.erase(found);
}

// The view is told only of a change, so repeated reports of one round cost nothing.
void FightControler::updateRound(std::optional<int> round)
{
    const int shown = round.value_or(curRound_);
    if (shown == curRound_)
        return;
    curRound_ = shown;
    if (view)
        view->updateRound(shown);
}

void FightControler::updateHP(TeamSide side, double amount, FightNumExtra kind)
{
    if (view)
        view->updateHP(side, amount, kind);
}

void FightControler::stopAllActions()
{
    if (actManager_)
        actManager_->stopAllActions();
}

// Moves the figures' parent, not a camera. A request during a running shake is dropped, so shakes
// never add up.
void FightControler::shakeCamera(Vec2 amount, float seconds)
{
    if (!shaking_.active() && actorParentObj_)
        shaking_ = client.host.tweens.shake(actorParentObj_, amount, seconds);
}

void FightControler::Update()
{
    if (actManager_)
        actManager_->Update();
}

// Updates stop before the actions do. Rewards are cleared first so that an earlier win's awards
// cannot show again, and filled before the result screen opens, because the victory view reads
// them from here. A missing or zero-byte end report counts as a defeat.
void FightControler::gameOver()
{
    removeUpdate();
    stopAllActions();
    rewards.reset();
    bool won = false;
    if (message_ && message_->has_endreport() && message_->endreport().ByteSizeLong() > 0) {
        won = message_->endreport().iswin();
        rewards.emplace(message_->endreport().awards().begin(), message_->endreport().awards().end());
    }
    client.viewUtil.openView(won ? ModuleName::WIN : ModuleName::FAIL, true);
    plog(client.host, ">>>>>>>>>>>>>>>>>>>>>>>>>>>> GameOver! [%s]", won ? "true" : "false");
}

} // namespace annals
