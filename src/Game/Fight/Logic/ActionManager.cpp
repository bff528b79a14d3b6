/*
 * Plays the action maps in order on the scene clock, one step per Update. A map opens by beginning
 * the actions without a begin parent; after that, each step checks the end rules of running
 * actions and the begin rules of their children. beginAction and endAction move an action through
 * beganQueue_ and endedQueue_, while curCount_ tracks how many have yet to end. At zero, the next
 * step opens the next map. Some actions derive a number action as they begin, which joins the same
 * map and count.
 */
#include "Game/Fight/Logic/ActionManager.h"

#include "Define/Logging.h"
#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Fight/Logic/BaseAction.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Host.h"

// Playing the action maps, one after another.

namespace annals {
namespace {

constexpr const char* hitAnimation = "hit";
constexpr const char* healingEffect = "tongyong_huixue";

// Ten steps of 0.1 add up in doubles to slightly less than 1, so a bare comparison would make a
// wait of 1 last a step too long. The tolerance is there for such rounding.
bool atLeast(double elapsed, double wanted)
{
    return elapsed + Clock::tolerance >= wanted;
}

bool onOthers(const BaseAction& action)
{
    return action.actionMasterType == static_cast<int>(ActionMasterType::EnemyHeros);
}

} // namespace

double ActionManager::now() const
{
    return fight_.client.host.clock.timeSinceLevelLoad();
}

void ActionManager::Update()
{
    checkActionMaps();
    // A map that still counts a time down goes on, however long that time is.
    if (curCount_ > 0 && countsDown())
        lastProgress_ = now();
    if (curCount_ > 0 && !atLeast(longestWait, now() - lastProgress_))
        leaveStuckMap();

    // What was running when the pass began; an action begun on the way waits for the next step.
    const auto running = beganQueue_;
    for (auto action = running.rbegin(); action != running.rend(); ++action) {
        checkActionOver(*action);
        checkActionChildren(**action);
    }
    // Taken after the loop above, so it includes what has just ended. A child's delay can outlast
    // its parent: with a parent of 1 second and a delay of 3, the child begins 2 seconds after the
    // parent has gone.
    const auto retired = endedQueue_;
    for (auto action = retired.rbegin(); action != retired.rend(); ++action)
        checkActionChildren(**action);
}

// Only a positive time measured from an action that has begun counts. A running action of 25
// seconds thus holds off longestWait until its time is up, while one whose end parent never begins
// does not.
bool ActionManager::countsDown() const
{
    const double clock = now();
    const auto pending = [clock](const BaseAction* from, double wanted) {
        return wanted > 0 && from && from->isBegan() && !atLeast(clock - from->getBeginTime(), wanted);
    };
    const auto childWaits = [&](const BaseAction& action) {
        return std::ranges::any_of(action.getChildren(), [&](const BaseAction* child) {
            return !child->isBegan() && pending(&action, child->getBeginCondition().second);
        });
    };
    for (const auto& action : beganQueue_) {
        const Condition rule = action->getEndCondition();
        const BaseAction* parent = action->getEndParent();
        const bool onParent = rule.first > 0 && parent;
        if (pending(onParent ? parent : action.get(), rule.second) || childWaits(*action))
            return true;
    }
    return std::ranges::any_of(endedQueue_, [&](const auto& action) { return childWaits(*action); });
}

void ActionManager::leaveStuckMap()
{
    const std::string& key = actionMaps_[static_cast<std::size_t>(curMapIndex_) - 1].first;
    error(fight_.client.host, "行为表无法继续，跳过: %s", key);
    stopAllActions();
    // Actions that never began are still in the count, and stopAllActions lowers it only for
    // running ones. Zero lets the next step open the following map.
    curCount_ = 0;
}

// curMapIndex_ counts from 1, with 0 before the first map. With two maps it goes 1, 2, 3: the step
// that sets 3 just returns, and the step after it reports the end of the fight, once.
void ActionManager::checkActionMaps()
{
    if (isOver_)
        return;
    if (curMapIndex_ > static_cast<int>(actionMaps_.size())) {
        isOver_ = true;
        fight_.gameOver();
        return;
    }
    if (curCount_ > 0)
        return;
    beganQueue_.clear();
    endedQueue_.clear();
    ++curMapIndex_;
    lastProgress_ = now();
    if (curMapIndex_ > static_cast<int>(actionMaps_.size()))
        return;
    const ActionMap& map = actionMaps_[static_cast<std::size_t>(curMapIndex_) - 1].second;
    // Set before the loop, since an action begun there may derive another that raises the count.
    // Set afterwards, that increase would be lost and the map could close too early.
    curCount_ = static_cast<int>(map.size());
    const auto entries = map.entries();
    for (const auto& [index, action] : entries)
        if (action->getBeginCondition().first == 0 && !action->isBegan())
            beginAction(action);
}

void ActionManager::beginAction(const std::shared_ptr<BaseAction>& action)
{
    if (!action || action->isBegan())
        return;
    lastProgress_ = now();
    action->onBegin();
    beganQueue_.push_back(action);
    curRound_ = action->round.value_or(curRound_);
    fight_.updateRound(action->round);
    addNumAction(*action);
}

// Ignores an action that is not running, so a repeated call cannot lower the count twice. The
// argument must not refer to an element of beganQueue_ itself, because it is read again after the
// erase.
void ActionManager::endAction(const std::shared_ptr<BaseAction>& action)
{
    const auto running = std::ranges::find(beganQueue_, action);
    if (!action || running == beganQueue_.end())
        return;
    lastProgress_ = now();
    --curCount_;
    beganQueue_.erase(running);
    // A cross-round action leaves without its end step, and what it shows stays.
    if (action->getEndCondition().first >= 0)
        action->onEnd();
    endedQueue_.push_back(action);
}

// A timing of -1 waits for the parent's end, 0 for its begin, and a positive one counts seconds
// from its begin; other negative timings never start the child. With a parent begun at 12 and a
// timing of 0.5, the child begins on the first step at about 12.5 or later.
void ActionManager::checkActionStart(BaseAction& parent, BaseAction& child)
{
    if (child.isBegan())
        return;
    const double timing = child.getBeginCondition().second;
    const bool begins = timing == -1 ? parent.isEnded()
        : timing == 0                ? parent.isBegan()
        : timing > 0                 ? atLeast(now() - parent.getBeginTime(), timing)
                                     : false;
    if (begins)
        beginAction(child.shared_from_this());
}

void ActionManager::checkActionChildren(BaseAction& action)
{
    const auto children = action.getChildren();
    for (BaseAction* child : children)
        checkActionStart(action, *child);
}

void ActionManager::checkActionOver(const std::shared_ptr<BaseAction>& action)
{
    if (std::ranges::find(beganQueue_, action) == beganQueue_.end())
        return;
    if (action->isEnded())
        return endAction(action);

    const Condition rule = action->getEndCondition();
    const BaseAction* parent = action->getEndParent();
    bool over = false;
    if (rule.first > 0 && parent) {
        over = rule.second == -1 ? parent->isEnded()
            : rule.second == 0   ? parent->isBegan()
            : rule.second > 0    ? atLeast(now() - parent->getBeginTime(), rule.second)
                                 : false;
    } else {
        // A plain duration; also for an action whose end parent is missing, which would otherwise never end.
        over = atLeast(now() - action->getBeginTime(), rule.second);
    }
    if (over)
        endAction(action);
}

// Yields at most one number per action. A miss goes to the first action of a chain that acts on
// the enemies: if the caster's animation starts an effect on them and that starts another, the
// first effect gets it.
void ActionManager::addNumAction(BaseAction& action)
{
    const BaseAction* parent = action.getBeginParent();
    if (action.dodge && onOthers(action) && (!parent || !onOthers(*parent)))
        return insertNewAction(ActionType::HertNum, std::to_string(static_cast<int>(FightNumExtra::Miss)), action);
    if (action.actionType == static_cast<int>(ActionType::AnimationCtrl) && action.actionExtra == hitAnimation)
        return insertNewAction(ActionType::HertNum, std::to_string(static_cast<int>(FightNumExtra::Hert)), action);
    if (action.actionType == static_cast<int>(ActionType::SkillEffect) && action.actionExtra == healingEffect)
        insertNewAction(ActionType::HertNum, std::to_string(static_cast<int>(FightNumExtra::Retrieve)), action);
}

void ActionManager::insertNewAction(ActionType kind, std::string detail, BaseAction& parent)
{
    // Derived actions never derive further.
    if (parent.custom)
        return;
    auto rows = rowsOf(parent.actionId);
    // Searched from the back so that the last row wins when an index repeats, as it does in
    // ActionMap.
    const auto row = std::ranges::find_if(rows.rbegin(), rows.rend(),
        [&](const ActionRow& row) { return toInteger(row.text("indexId")) == parent.indexId; });
    if (row == rows.rend())
        return;
    formatAction(parent.skillId, *row);
    row->fields["actionType"] = std::to_string(static_cast<int>(kind));
    row->fields["actionExtra"] = detail;

    ReportInfo report{
        parent.round, parent.teamId, parent.damage, parent.restoration, parent.skillId, parent.dodge, false, {}};
    const auto action = makeSingleAction(*row, {parent.actionId, &report, {}, parent.camp}, true);
    if (!action)
        return;
    action->setBeginCondition(parent.indexId, 0);
    if (kind == ActionType::HertNum) {
        const auto number = static_cast<FightNumExtra>(toInteger(detail));
        const double amount = number == FightNumExtra::Retrieve ? parent.restoration : parent.damage;
        // The bars move as the blow begins, not when its number shows.
        fight_.updateHP(action->teamSide, amount, number);
    }
    insertActionMap(action);
}

void ActionManager::insertActionMap(const std::shared_ptr<BaseAction>& action, BaseAction* parent)
{
    ActionMap* map =
        mapOf(FightControler::getActionMapKey(action->actionId, static_cast<int>(action->camp), action->round));
    if (!map)
        return;
    action->indexId = --insertIndex_;
    map->keep(action);
    // The map's size leaves derived actions out, so each is counted here; otherwise its end would
    // lower the count on behalf of an action still running.
    ++curCount_;
    if (parent) {
        parent->addChild(action.get());
        action->setBeginParent(parent);
    } else {
        beginAction(action);
    }
}

void ActionManager::stopAllActions()
{
    // A copy, because endAction erases from the queue being walked.
    const auto running = beganQueue_;
    for (auto action = running.rbegin(); action != running.rend(); ++action)
        endAction(*action);
}

std::shared_ptr<BaseAction> ActionManager::getActionByIndexId(
    std::string_view actionId, Camp camp, std::optional<int> round, int index) const
{
    const ActionMap* map = mapOf(FightControler::getActionMapKey(actionId, static_cast<int>(camp), round));
    return map ? map->at(index) : nullptr;
}

} // namespace annals
