/*
 * Turns a battle's reports and the skill and action tables into maps of linked actions before they
 * are played. init stores the opening map, and makeActions then takes each report in turn: it
 * picks an action id, fills the skill's parameters into the rows, makes the actions, links them,
 * prunes what cannot start and stores the map under action id, camp and round. The maps own their
 * actions through shared pointers, but the links between actions are raw, so an action that leaves
 * a map must first be unlinked from the rest. A report without a skill or rows ends the building;
 * maps stored earlier remain.
 */
#include "Define/Logging.h"
#include "Define/Numbers.h"
#include "Define/RandomChoices.h"
#include "Game/Common/Client.h"
#include "Game/Fight/Logic/Action/AlphaAction.h"
#include "Game/Fight/Logic/Action/AnimationAction.h"
#include "Game/Fight/Logic/Action/BlackScreenAction.h"
#include "Game/Fight/Logic/Action/ControlActorAction.h"
#include "Game/Fight/Logic/Action/DelayAction.h"
#include "Game/Fight/Logic/Action/EffectAction.h"
#include "Game/Fight/Logic/Action/ReadyAction.h"
#include "Game/Fight/Logic/Action/ScaleActorAction.h"
#include "Game/Fight/Logic/Action/ShowNumberAction.h"
#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Host.h"

#include <cmath>
#include <set>
#include <utility>

// Building the action maps of a battle, all at once as it starts.

namespace annals {
namespace {

constexpr const char* openingMap = "pre01";
constexpr double openingPause = 1;
constexpr double millisecond = 0.001;
// Only these columns are copied into an ActionRow. A new column has to be added here, or its text
// reads as empty.
const std::vector<std::string_view> rowFields{"indexId", "actionType", "actionExtra", "actionMasterType", "isGroup",
    "isClone", "actionMaster", "scaleSize", "startPositionType", "startPosition", "aimPositionType", "aimPosition",
    "startTime", "overTime"};

// Text that is not a number counts as 0, so an empty cell and "0" read alike.
double number(std::string_view text)
{
    return parseNumber(text).value_or(0);
}

int whole(std::string_view text)
{
    return static_cast<int>(GetIntPart(number(text)));
}

Point3 pointOf(std::string_view text)
{
    const Position position = TranPosition(text);
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z)};
}

// Positive timings are milliseconds: 1500 becomes 1.5. Zero and negative values pass unscaled
// because they are marks, and pruneActionMap compares with exactly -1.
double seconds(double timing)
{
    return timing > 0 ? timing * millisecond : timing;
}

// Picks the class by kind, and for ActorEffect and Special by extra as well. Null means that the
// pair is not supported; makeSingleAction then reports it and the row is left out.
std::shared_ptr<BaseAction> actionOf(FightControler& fight, int kind, int extra)
{
    switch (static_cast<ActionType>(kind)) {
    case ActionType::SkillEffect:
    case ActionType::BoneAttach: return std::make_shared<EffectAction>(fight);
    case ActionType::AnimationCtrl: return std::make_shared<AnimationAction>(fight);
    case ActionType::ActorEffect:
        if (extra == static_cast<int>(ActorEffectExtra::Hide) || extra == static_cast<int>(ActorEffectExtra::Show))
            return std::make_shared<AlphaAction>(fight, extra == static_cast<int>(ActorEffectExtra::Show));
        if (extra == static_cast<int>(ActorEffectExtra::Scale))
            return std::make_shared<ScaleActorAction>(fight);
        return nullptr;
    case ActionType::ActorCtrl: return std::make_shared<ControlActorAction>(fight);
    case ActionType::HertNum: return std::make_shared<ShowNumberAction>(fight);
    case ActionType::Special:
        if (extra == static_cast<int>(SpecialExtra::Delay))
            return std::make_shared<DelayAction>(fight);
        if (extra == static_cast<int>(SpecialExtra::BlackScreen))
            return std::make_shared<BlackScreenAction>(fight);
        return nullptr;
    }
    return nullptr;
}

/// Indexes noted under another index, in the order in which the other was first noted.
class Notes {
public:
    void note(int under, int index)
    {
        // A searched list keeps the order of first mention, which a sorted map would lose: noting
        // (3, 1), (1, 2) and (3, 4) gives 3 with {1, 4} and then 1 with {2}.
        auto found = std::ranges::find(notes_, under, &Entry::first);
        if (found == notes_.end())
            found = notes_.insert(notes_.end(), {under, {}});
        found->second.push_back(index);
    }

    using Entry = std::pair<int, std::vector<int>>;
    const std::vector<Entry>& entries() const { return notes_; }

private:
    std::vector<Entry> notes_;
};

} // namespace

// Copies the texts so that formatAction can rewrite them for one skill. A field that the table row
// lacks stays out of the copy, which keeps it distinct from one that is present but empty.
ActionRow ActionRow::of(Row row)
{
    ActionRow copy;
    for (const std::string_view field : rowFields)
        if (row.has(field))
            copy.fields.emplace(field, row.text(field));
    return copy;
}

const std::string& ActionRow::text(std::string_view field) const
{
    // An absent field returns a reference, so there must be an empty string that outlives the
    // call.
    static const std::string none;
    const auto found = fields.find(field);
    return found == fields.end() ? none : found->second;
}

// Adds the action at the end, or puts it in the place of one with the same index, so an index
// occurs once among the entries and the first one's position is kept.
void ActionMap::put(int index, std::shared_ptr<BaseAction> action)
{
    const auto found = std::ranges::find(entries_, index, &Entry::first);
    if (found == entries_.end()) {
        entries_.emplace_back(index, std::move(action));
        return;
    }
    // The replaced action is held until unlink has cleared the pointers to it. The new one is
    // already in the list by then and is checked as well.
    const std::shared_ptr<BaseAction> gone = std::exchange(found->second, std::move(action));
    unlink(gone.get());
}

std::shared_ptr<BaseAction> ActionMap::at(int index) const
{
    const auto found = std::ranges::find(entries_, index, &Entry::first);
    if (found != entries_.end())
        return found->second;
    // Derived actions are searched by their own indexId, and only when no entry has that index, so
    // an entry hides a derived action with the same number.
    const auto derived = std::ranges::find(derived_, index, [](const auto& action) { return action->indexId; });
    return derived == derived_.end() ? nullptr : *derived;
}

void ActionMap::erase(int index)
{
    const auto found = std::ranges::find(entries_, index, &Entry::first);
    if (found == entries_.end())
        return;
    // This copy keeps the action alive past the erase, so that its address still belongs to it
    // while unlink compares against it.
    const std::shared_ptr<BaseAction> gone = found->second;
    entries_.erase(found);
    unlink(gone.get());
}

void ActionMap::unlink(const BaseAction* gone)
{
    // Nothing that stays may lead to it.
    for (const auto& [other, action] : entries_) {
        action->removeChild(gone);
        if (action->getBeginParent() == gone)
            action->setBeginParent(nullptr);
        if (action->getEndParent() == gone)
            action->setEndParent(nullptr);
    }
}

ActionManager::ActionManager(FightControler& fight, Table skills, Table actions)
    : fight_(fight)
    , skillsData_(std::move(skills))
    , actionsData_(std::move(actions))
{
}

ActionManager::~ActionManager() = default;

void ActionManager::init(const BattleInfo& info)
{
    makePrepareAction();
    makeActions(info);
}

// Builds the opening by hand: row 1 holds for one second, and row 2, the signal, waits for it with
// a timing of -1, the mark for a start at the other row's end.
void ActionManager::makePrepareAction()
{
    auto pause = std::make_shared<DelayAction>(fight_);
    pause->actionId = openingMap;
    pause->indexId = pause->destIndexId = 1;
    pause->setEndCondition(0, openingPause);
    pause->lastTime = openingPause;

    auto ready = std::make_shared<ReadyAction>(fight_);
    ready->actionId = openingMap;
    ready->indexId = ready->destIndexId = 2;
    ready->setBeginCondition(1, -1);
    // A link has two halves, the child in the parent's list and the parent in the child, and both
    // must be set. makeActions does the same for table rows.
    pause->addChild(ready.get());
    ready->setBeginParent(pause.get());

    ActionMap map;
    map.put(1, pause);
    map.put(2, ready);
    // The opening belongs to no camp or round, so it is stored under its bare name and not under a
    // key from getActionMapKey.
    storeMap(openingMap, std::move(map));
}

std::vector<ActionRow> ActionManager::rowsOf(std::string_view actionId) const
{
    std::vector<ActionRow> rows;
    for (const Row row : actionsData_.rows(actionId))
        rows.push_back(ActionRow::of(row));
    return rows;
}

// Replaces the whole text of a field that holds a placeholder with the skill parameter of that
// number, counted from 1. With the parameters "300;5" both "{2}" and "x{2}" become "5". Returns
// whether any field was changed.
bool ActionManager::formatAction(
    std::string_view skillId, ActionRow& row, const std::vector<std::string>* parameters) const
{
    std::vector<std::string> own;
    // Without a given list the parameters are read from the skill's own row. An unknown skill
    // leaves the row untouched.
    if (!parameters) {
        const Row skill = skillsData_.row(skillId);
        if (!skill)
            return false;
        own = split(skill.text("#params"), ";");
        parameters = &own;
    }
    bool replaced = false;
    for (auto& [field, text] : row.fields) {
        const auto open = text.find('{');
        const auto close = text.find('}');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        const auto placeholder = parseNumber(std::string_view(text).substr(open + 1, close - open - 1));
        // Only a whole number from 1 to the count is accepted, which also keeps the index below in
        // range. With two parameters "{0}", "{1.5}" and "{3}" stay as they are.
        if (!placeholder || *placeholder != std::floor(*placeholder) || *placeholder < 1
            || *placeholder > static_cast<double>(parameters->size()))
            continue;
        text = (*parameters)[static_cast<std::size_t>(*placeholder) - 1];
        replaced = true;
    }
    return replaced;
}

// Makes one action from one row whose placeholders are already filled in. Returns null, after
// reporting it, if the type or extra column is absent or no class fits them.
std::shared_ptr<BaseAction> ActionManager::makeSingleAction(
    const ActionRow& row, const Extension& extension, bool custom)
{
    Host& host = fight_.client.host;
    if (!row.has("actionType") || !row.has("actionExtra")) {
        error(host, "行为表导出异常!");
        return nullptr;
    }
    const int kind = whole(row.text("actionType"));
    const std::string extra = Trim(row.text("actionExtra"));
    auto action = actionOf(fight_, kind, whole(extra));
    if (!action) {
        error(
            host, "行为配置表出错! action为空 =>  actionId: %s, indexId: %s", extension.actionId, row.text("indexId"));
        return nullptr;
    }

    action->actionId = Trim(extension.actionId);
    // Both indexes start out equal; initActionMaster changes destIndexId if the row borrows its
    // master from another.
    action->indexId = action->destIndexId = whole(row.text("indexId"));
    action->actionType = kind;
    action->actionExtra = extra;
    action->actionMasterType = whole(row.text("actionMasterType"));
    action->isGroup = number(row.text("isGroup")) == 1;
    action->isClone = number(row.text("isClone")) == 1;
    action->actionMaster = split(row.text("actionMaster"), ",");
    const double scale = number(row.text("scaleSize"));
    // A missing, zero or negative scale means the natural size.
    action->scaleSize = scale > 0 ? scale : 1;
    action->startPositionType = whole(row.text("startPositionType"));
    action->startPosition = pointOf(row.text("startPosition"));
    action->aimPositionType = whole(row.text("aimPositionType"));
    action->aimPosition = pointOf(row.text("aimPosition"));
    action->custom = custom;

    if (const ReportInfo* report = extension.reportData) {
        action->skillId = report->skillId;
        action->round = report->round;
        action->teamId = report->teamId;
        action->damage = report->damage;
        action->restoration = report->restoration;
        action->dodge = report->dodge;
        action->isOver = report->isOver;
        action->fightHeroIds = split(skillsData_.row(report->skillId).text("hero_id"), ",");
    }
    action->camp = extension.camp;
    // The side follows from the camp and the master type together, and Left is used where they do
    // not determine one.
    action->teamSide = FightControler::getTeamSide(action->camp, action->actionMasterType).value_or(TeamSide::Left);
    action->otherSide = otherSide(action->teamSide);
    // This comes after the fields above because it reads the action's id, camp, side and master,
    // and may overwrite the last two.
    initActionMaster(*action, extension.skillHeroOnlyIds);

    const auto start = split(row.text("startTime"), ",");
    // startTime holds a row index and a timing: "3,500" waits for row 3 with 0.5 seconds, and an
    // empty text gives (0, 0), a start with the map.
    action->setBeginCondition(start.empty() ? 0 : number(start[0]), seconds(start.size() > 1 ? number(start[1]) : 0));
    const auto over = split(row.text("overTime"), ",");
    // A single overTime is a time: "1200" gives (0, 1.2), and any negative value gives (-1, 0),
    // which pruneActionMap takes as lasting beyond the round. A pair is a row index and a time:
    // "2,300" gives (2, 0.3). The index of a pair loses its sign, so a pair cannot be taken for
    // that mark.
    if (over.size() == 1) {
        const double value = number(over[0]);
        if (value < 0)
            action->setEndCondition(-1, 0);
        else
            action->setEndCondition(0, seconds(value));
    } else {
        action->setEndCondition(
            over.empty() ? 0 : std::abs(number(over[0])), seconds(over.size() > 1 ? number(over[1]) : 0));
    }
    // lastTime repeats the end time, and a 0 here is what lets actions such as effects and
    // animations find a length of their own.
    action->lastTime = action->getEndCondition().second;
    return action;
}

// Decides which fighters the action is for and adds their ids. If no fighters are found the action
// stays without ids, but it is still part of the map.
void ActionManager::initActionMaster(BaseAction& action, const std::vector<std::string>& skillHeroIds)
{
    // Without a usable master type, actionMaster holds a row number counted from 1. That row's
    // master fields are taken over and the sides worked out anew, so a row that names 1 acts for
    // the fighters of row 1 and has destIndexId 1.
    if (!action.isActionMasterType() && !action.actionMaster.empty()) {
        const int borrowed = whole(action.actionMaster.front());
        const auto rows = rowsOf(action.actionId);
        if (borrowed >= 1 && borrowed <= static_cast<int>(rows.size())) {
            const ActionRow& row = rows[static_cast<std::size_t>(borrowed) - 1];
            action.actionMasterType = whole(row.text("actionMasterType"));
            action.isGroup = number(row.text("isGroup")) == 1;
            action.isClone = number(row.text("isClone")) == 1;
            action.actionMaster = split(row.text("actionMaster"), ",");
            action.teamSide =
                FightControler::getTeamSide(action.camp, action.actionMasterType).value_or(TeamSide::Left);
            action.otherSide = otherSide(action.teamSide);
            action.destIndexId = borrowed;
        }
    }
    // Borrowing goes one step only: if the borrowed row has no usable type either, the action gets
    // no fighters.
    if (!action.isActionMasterType())
        return;

    action.skillOnlyIds = skillHeroIds;
    std::vector<std::string> fighters;
    switch (action.masterType()) {
    case ActionMasterType::SkillHeros: fighters = skillHeroIds; break;
    case ActionMasterType::NoSkillHeros: fighters = fight_.getNoSkillOnlyIds(skillHeroIds, action.camp); break;
    default: fighters = fight_.getAllOnlyIds(action.camp, action.actionMasterType);
    }
    if (fighters.empty())
        return;
    // A group action takes all the fighters and ignores which hero actionMaster names.
    if (action.isGroup) {
        for (const std::string& id : fighters)
            action.addOnlyId(id);
        return;
    }
    // An actionMaster of "12,2" means the second fighter whose hero id is 12, and "12" alone means
    // the first.
    const std::string hero = action.actionMaster.empty() ? std::string() : action.actionMaster.front();
    const double wanted = action.actionMaster.size() > 1 ? parseNumber(action.actionMaster[1]).value_or(1) : 1;
    int seen = 0;
    for (const std::string& id : fighters)
        if (fight_.getHeroIdByOnlyId(action.teamSide, id) == hero && ++seen == wanted)
            return action.addOnlyId(id);
    // If the named hero is not there often enough, or none was named, one fighter is drawn at
    // random, so the action does not go without a target.
    if (const auto picked = RandomMember(fight_.client.host.random, fighters))
        action.addOnlyId(picked->first);
}

// Removes an action and those that begin by it directly. Whatever waited for these in turn is left
// for pruneActionMap.
void ActionManager::clearActionMap(ActionMap& map, int index)
{
    map.erase(index);
    // The indexes are collected first because erase changes the list that the loop walks.
    std::vector<int> waiting;
    for (const auto& [other, action] : map.entries())
        if (action->getBeginCondition().first == index)
            waiting.push_back(other);
    for (const int other : waiting)
        map.erase(other);
}

void ActionManager::pruneActionMap(ActionMap& map)
{
    // What begins with the map, and then whatever a begun action can start in turn.
    std::set<const BaseAction*> reachable;
    std::vector<const BaseAction*> next;
    for (const auto& [index, action] : map.entries())
        if (action->getBeginCondition().first == 0)
            next.push_back(action.get());
    while (!next.empty()) {
        const BaseAction* action = next.back();
        next.pop_back();
        // An action that can be reached in two ways, or that lies on a circle of links, is
        // followed once; without this a circle would keep the loop running.
        if (!reachable.insert(action).second)
            continue;
        const bool crossRound = action->getEndCondition().first < 0;
        for (const BaseAction* child : action->getChildren()) {
            const double timing = child->getBeginCondition().second;
            // A timing of 0 or more always lets the child start. With -1 it waits for the parent's
            // end, which does not come within the round if the parent lasts beyond it. Other
            // negative timings do not start it.
            const bool comes = timing > 0 || timing == 0 || (timing == -1 && !crossRound);
            // The map must still hold this very action under its index, not just some action with
            // the same number.
            if (comes && map.at(child->indexId).get() == child)
                next.push_back(child);
        }
    }
    std::vector<int> unreachable;
    for (const auto& [index, action] : map.entries())
        if (!reachable.contains(action.get()))
            unreachable.push_back(index);
    for (const int index : unreachable)
        map.erase(index);
}

void ActionManager::makeActions(const BattleInfo& info)
{
    Host& host = fight_.client.host;
    for (const ReportInfo& report : info.reports) {
        const Row skill = skillsData_.row(report.skillId);
        if (!skill)
            return error(host, "技能表不存在此技能ID : %s", report.skillId);
        // A report of the home team belongs to the Teammate camp; every other team id counts as
        // the enemy.
        const Camp camp = report.teamId == info.homeTeam.teamId ? Camp::Teammate : Camp::Enemy;
        const auto actionIds = split(skill.text("#actionId"), ",");
        std::string actionId = actionIds.empty() ? std::string() : actionIds.front();
        // With "#actionId" set to "4,9" a dodged skill plays 9 and any other plays 4. A missing or
        // blank second id leaves the first in use.
        if (report.dodge && actionIds.size() > 1 && !isBlank(actionIds[1]))
            actionId = actionIds[1];
        auto rows = rowsOf(Trim(actionId));
        if (rows.empty())
            return error(host, "行为配置表的数据不存在!  actionId: %s", actionId);

        const std::vector<std::string> parameters = split(skill.text("#params"), ";");
        const Extension extension{actionId, &report, report.skillHeroOnlyIds, camp};
        ActionMap map;
        // The wishes are only noted while the rows are read, because a row may wait for one that
        // stands further down. Linking starts once all the actions exist.
        Notes beginners;
        Notes enders;
        for (ActionRow& row : rows) {
            formatAction(report.skillId, row, &parameters);
            auto action = makeSingleAction(row, extension, false);
            if (!action || !row.has("indexId"))
                continue;
            const int index = action->indexId;
            // A parent of 0 stands for the start of the map itself and needs no link.
            if (const int parent = static_cast<int>(action->getBeginCondition().first); parent != 0)
                beginners.note(parent, index);
            enders.note(static_cast<int>(action->getEndCondition().first), index);
            map.put(index, std::move(action));
        }
        for (const auto& [parent, indexes] : beginners.entries())
            for (const int index : indexes) {
                // An earlier turn of this loop may have removed the action together with the one
                // it waited for.
                const auto child = map.at(index);
                if (!child)
                    continue;
                const auto found = map.at(parent);
                if (found && found != child) {
                    found->addChild(child.get());
                    child->setBeginParent(found.get());
                } else {
                    // An action whose parent is missing, or that waits for itself, could not
                    // begin, so it goes along with those that wait for it.
                    clearActionMap(map, index);
                }
            }
        // End links follow once the removals above are done, so they lead only to actions that are
        // still there. An end parent that is missing costs only the link; the action stays.
        for (const auto& [parent, indexes] : enders.entries())
            if (const auto found = map.at(parent))
                for (const int index : indexes)
                    if (const auto ender = map.at(index); ender && ender != found)
                        ender->setEndParent(found.get());
        pruneActionMap(map);
        // Besides saving an entry, this guards front below, which needs at least one action.
        if (map.empty())
            continue;
        // This refers to the action and not to its entry, so it stays valid in the call below even
        // if the map is moved before the key is worked out.
        const BaseAction& first = *map.entries().front().second;
        storeMap(FightControler::getActionMapKey(first.actionId, static_cast<int>(camp), first.round), std::move(map));
    }
}

void ActionManager::storeMap(std::string key, ActionMap map)
{
    // A second report with the same action id, camp and round replaces the earlier map, which
    // keeps its place in the list.
    if (ActionMap* stored = mapOf(key)) {
        *stored = std::move(map);
        return;
    }
    actionMaps_.emplace_back(std::move(key), std::move(map));
}

// Returns null if no map has the key, which is how storeMap tells replacing from adding.
ActionMap* ActionManager::mapOf(std::string_view key)
{
    const auto found =
        std::ranges::find(actionMaps_, key, [](const auto& entry) { return std::string_view(entry.first); });
    return found == actionMaps_.end() ? nullptr : &found->second;
}

const ActionMap* ActionManager::mapOf(std::string_view key) const
{
    const auto found =
        std::ranges::find(actionMaps_, key, [](const auto& entry) { return std::string_view(entry.first); });
    return found == actionMaps_.end() ? nullptr : &found->second;
}

} // namespace annals
