/*
 * Runs the battle actions that work on the figures themselves: fading, animating, moving, cloning,
 * removing and resizing them. Each onBegin calls the base class, settles which figures are meant
 * where that is still open, and then calls doAction, which does the visible work on actorList_.
 * Dead figures are skipped when an action animates or scales, because an actor can still be listed
 * after it has died. Tweens go on after the call that starts them, so their callbacks hold copies
 * of what they touch and are bound to a node through owned.
 */
#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Fight/Logic/Action/AlphaAction.h"
#include "Game/Fight/Logic/Action/AnimationAction.h"
#include "Game/Fight/Logic/Action/ControlActorAction.h"
#include "Game/Fight/Logic/Action/ScaleActorAction.h"
#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Host.h"

// The actions that act on the figures themselves.

namespace annals {
namespace {

/// An animation without a length of its own ends with it, or after this long.
constexpr double longestAnimation = 4;
constexpr Vec2 hitShake{8, 8};
constexpr float hitShakeSeconds = 0.2f;

int numberOf(std::string_view text)
{
    return static_cast<int>(toInteger(text));
}

Vec2 flat(const Point3& point)
{
    return {point.x, point.y};
}

} // namespace

void AlphaAction::onBegin()
{
    BaseAction::onBegin();
    doAction();
}

void AlphaAction::doAction()
{
    BaseAction::doAction();
    const Ref<Node> host = fight_.getViewParent();
    if (!host)
        return;
    // Showing runs the opacity from 0 to 1 and hiding from 1 to 0, so 1 - from is the far end in
    // both cases.
    const double from = isShow ? 0 : 1;
    // A negative length counts as zero. The list is captured by value, so its shared pointers keep
    // the actors alive until the fade is over, and later changes to actorList_ do not reach it.
    client().host.tweens.value(
        from, 1 - from, {static_cast<float>(std::max(lastTime, 0.0))}, host.owned([actors = actorList_](double value) {
            for (const auto& actor : actors)
                actor->showAlpha(static_cast<float>(value));
        }));
}

void AnimationAction::onBegin()
{
    // An end condition whose first part is above zero names another row that decides the end, so
    // such an action keeps its empty length. Otherwise the fallback goes into both lastTime and
    // the end condition, and it does so before the base class begins with them.
    if (lastTime <= 0 && getEndCondition().first <= 0) {
        lastTime = longestAnimation;
        setEndCondition(getEndCondition().first, longestAnimation);
        isActorEnd = true;
    }
    BaseAction::onBegin();
    // Another row's figures, such as the clones that it made. The list is copied: the row may name itself.
    const int other = actionMaster.empty() ? 0 : numberOf(actionMaster.front());
    // The first entry of actionMaster is read as a row index within this action's own actionId,
    // camp and round; the figures of that row are added to those of this one.
    if (ActionManager* manager = fight_.getActionManager())
        if (const auto found = manager->getActionByIndexId(actionId, camp, round, other)) {
            const auto figures = found->getActors();
            for (const auto& actor : figures)
                addActor(actor);
        }
    doAction();
}

void AnimationAction::doAction()
{
    BaseAction::doAction();
    // The loop walks a copy, so a change to actorList_ during the calls below cannot upset it.
    const auto figures = actorList_;
    for (const auto& actor : figures) {
        if (actor->dead)
            continue;
        addActionObject(actor->getActorObject());
        scaleObjectSize(actor->getActorObject());
        playActor(*actor);
        moveActor(*actor, actor->getPositionSource());
    }
}

// Plays the animation that actionExtra names, or the idle one if it is empty, and hands this
// action to the actor along with it. A hit also reddens the figure and shakes the whole fight
// object.
void AnimationAction::playActor(Actor& actor)
{
    if (actionExtra.empty())
        return actor.playAnimationWithAction(AnimationName::IDLE, shared_from_this());
    actor.playAnimationWithAction(actionExtra, shared_from_this());
    if (actionExtra != AnimationName::HIT)
        return;
    actor.showColorRed();
    if (const Ref<Node> screen = fight_.getFightObject())
        client().host.tweens.shake(screen, hitShake, hitShakeSeconds);
}

// Moves one figure over lastTime. A relative aim is added to where the figure stands now: from
// (100, 0) an aim of (-30, 0) leads to (70, 0). Without a length, a usable position type or an
// object the figure stays where it is.
void AnimationAction::moveActor(Actor& actor, Vec2 home)
{
    const Ref<Node> figure = actor.getActorObject();
    if (lastTime <= 0 || !isPositionType(aimPositionType) || !figure)
        return;
    Vec2 target = flat(aimPosition);
    if (aimPositionType == static_cast<int>(PositionType::Relative))
        target += figure->position();
    // One timing serves both legs of a knock-back, so a lastTime of 0.3 means 0.6 seconds until
    // the figure is home.
    const Timing timing{static_cast<float>(lastTime)};
    Tweens& tweens = client().host.tweens;
    if (masterType() != ActionMasterType::EnemyHeros) {
        tweens.moveTo(figure, target, timing);
        return;
    }
    // A knock-back: there, and home again.
    tweens.moveTo(
        figure, target, timing, figure.owned([&tweens, figure, home, timing] { tweens.moveTo(figure, home, timing); }));
}

// Figures with a loopCount above zero are sent back to idle; the others are left as they are.
void AnimationAction::onEnd()
{
    BaseAction::onEnd();
    for (const auto& actor : actorList_)
        if (actor->loopCount > 0)
            actor->playAnimationWithAction(AnimationName::IDLE, shared_from_this());
}

void ControlActorAction::onBegin()
{
    BaseAction::onBegin();
    // Creating replaces the list that the action had with the new clones. Removing goes by
    // destIndexId, which differs from indexId when the row borrowed its master from another one.
    const int extra = numberOf(actionExtra);
    if (extra == static_cast<int>(ActorCtrlExtra::Create))
        actorList_ = createActorList();
    else if (extra == static_cast<int>(ActorCtrlExtra::Remove))
        removeByIndexId(skillId, teamSide, destIndexId, onlyIdList);
    doAction();
}

// Makes one clone for each id in onlyIdList and returns those that could be made. Each is filed
// under this row's indexId, the number by which a removing row finds it again.
std::vector<std::shared_ptr<Actor>> ControlActorAction::createActorList()
{
    std::vector<std::shared_ptr<Actor>> clones;
    if (!isActionMasterType())
        return clones;
    for (std::size_t i = 0; i < onlyIdList.size(); ++i) {
        const std::string& onlyId = onlyIdList[i];
        Vec2 start = flat(startPosition);
        // Here startPosition is an offset from the figure filed under skill "0" and row 0. If
        // there is no such figure, it is used as a plain point.
        if (startPositionType == static_cast<int>(PositionType::Relative)) {
            if (const auto base = fight_.getActorByOnlyId("0", teamSide, 0, onlyId))
                start += base->getPosition();
        } else if (startPositionType == static_cast<int>(PositionType::Custom)) {
            // For a custom place startPosition is no point: standTypeOf reads the layout from it,
            // and its y is the slot number.
            const auto slots = GeneratePositions(client(), static_cast<int>(standTypeOf(startPosition)), teamSide,
                static_cast<int>(skillOnlyIds.size()));
            // A y of 0 deals the slots out in turn, so the first clone takes slot 1 and the second
            // slot 2. A number outside the layout becomes slot 1.
            int slot = startPosition.y == 0 ? static_cast<int>(i) + 1 : static_cast<int>(startPosition.y);
            if (slot < 1 || slot > static_cast<int>(slots.size()))
                slot = 1;
            if (const auto found = slots.find(slot); found != slots.end())
                start = found->second;
        }
        if (auto clone = fight_.createActor(skillId, teamSide, indexId, onlyId, start))
            clones.push_back(std::move(clone));
    }
    return clones;
}

// After each removal the manager is asked for an ActorEffect action with the Show extra, the pair
// that stands for a fade-in. The extra is passed as the enum's number in text form, as it would
// stand in a table row.
void ControlActorAction::removeByIndexId(
    const std::string& skill, TeamSide side, int row, const std::vector<std::string>& onlyIds)
{
    for (const std::string& onlyId : onlyIds) {
        fight_.removeActor(skill, side, row, onlyId);
        if (ActionManager* manager = fight_.getActionManager())
            manager->insertNewAction(
                ActionType::ActorEffect, std::to_string(static_cast<int>(ActorEffectExtra::Show)), *this);
    }
}

void ControlActorAction::doAction()
{
    BaseAction::doAction();
    // A figure that was removed a moment ago is gone, and is not touched.
    for (const auto& actor : actorList_) {
        if (actor->dead)
            continue;
        addActionObject(actor->getActorObject());
        scaleObjectSize(actor->getActorObject());
    }
}

void ScaleActorAction::onBegin()
{
    BaseAction::onBegin();
    doAction();
}

void ScaleActorAction::doAction()
{
    BaseAction::doAction();
    // The body is scaled here, not the whole actor object as in the actions above, and nothing is
    // registered with addActionObject.
    for (const auto& actor : actorList_)
        if (!actor->dead)
            scaleObjectSize(actor->body);
}

} // namespace annals
