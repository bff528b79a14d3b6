/*
 * Holds the state and helpers shared by the actions: begin and end marks with their times, the
 * actors and objects involved, and the positions. ActionManager calls onBegin and onEnd. onBegin
 * stamps the time, asks the fight controller for the actor list and then turns Custom positions
 * into slots. Parents and children are plain pointers that own nothing.
 */
#include "Game/Fight/Logic/BaseAction.h"

#include "Define/RandomChoices.h"
#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Animation/Effects.h"
#include "Host/Host.h"

#include <cmath>

namespace annals {

BaseAction::BaseAction(FightControler& fight)
    : fight_(fight)
{
}

void BaseAction::addOnlyId(const std::string& onlyId)
{
    if (!isBlank(onlyId))
        onlyIdList.push_back(onlyId);
}

void BaseAction::addChild(BaseAction* child)
{
    if (child)
        children_.push_back(child);
}

void BaseAction::setEndTime(std::optional<double> seconds)
{
    endTime_ = seconds.value_or(now());
}

void BaseAction::onBegin()
{
    began_ = true;
    beginTime_ = now();
    // The tables are written from the casting side; an action on the other team plays there.
    if (actionMasterType == static_cast<int>(ActionMasterType::EnemyHeros))
        startPosition.x = -startPosition.x;
    fight_.initActionActorList(*this);
    initPosition();
}

// Only marks and stamps the action; ActionManager::endAction is what takes it off the running
// queue.
void BaseAction::onEnd()
{
    ended_ = true;
    endTime_ = now();
}

void BaseAction::addActor(std::shared_ptr<Actor> actor)
{
    if (actor)
        actorList_.push_back(std::move(actor));
}

void BaseAction::addActionObject(const Ref<Node>& object)
{
    if (object)
        actionObjectList_.push_back(object);
}

StandType standTypeOf(const Point3& position)
{
    return static_cast<StandType>(static_cast<int>(std::abs(position.x)));
}

std::optional<Vec2> BaseAction::customSlot(const Point3& position) const
{
    const auto slots = GeneratePositions(
        client(), static_cast<int>(standTypeOf(position)), teamSide, static_cast<int>(skillOnlyIds.size()));
    int slot = static_cast<int>(position.y);
    // With three slots, y = 5 falls back to slot 1. The check goes by the number of slots but the
    // lookup by key, so a gap in the numbering still gives nothing.
    if (slot < 1 || slot > static_cast<int>(slots.size()))
        slot = 1;
    const auto found = slots.find(slot);
    if (found == slots.end())
        return std::nullopt;
    return found->second;
}

void BaseAction::initPosition()
{
    if (actionType == static_cast<int>(ActionType::ActorCtrl))
        return;
    for (auto [type, position] : {std::pair{startPositionType, &startPosition}, {aimPositionType, &aimPosition}}) {
        if (type != static_cast<int>(PositionType::Custom))
            continue;
        // Without a slot the position keeps its values; the depth is untouched either way.
        if (const auto slot = customSlot(*position)) {
            position->x = slot->x;
            position->y = slot->y;
        }
    }
}

// Gives the origin when nothing is picked or the picked reference is empty.
Vec2 BaseAction::getPositionRandom() const
{
    Random& random = client().host.random;
    const auto picked = RandomMember(random, actionObjectList_);
    return picked && picked->first ? picked->first->position() : Vec2{};
}

Vec2 BaseAction::getPositionRelative(const Ref<Node>& object, Vec2 offset) const
{
    return object ? object->position() + offset : offset;
}

Vec2 BaseAction::getPositionRelative(const Actor& actor, Vec2 offset) const
{
    return actor.getPosition() + offset;
}

// A size of zero or below leaves the object as it is, just as 1 does.
void BaseAction::scaleObjectSize(const Ref<Node>& object) const
{
    if (object && scaleSize > 0 && scaleSize != 1)
        object->setScale(static_cast<float>(scaleSize));
}

void BaseAction::scaleParticleSize(const Ref<Node>& object) const
{
    if (object && scaleSize > 0 && scaleSize != 1)
        ScaleParticleSize(object, static_cast<float>(scaleSize));
}

Client& BaseAction::client() const
{
    return fight_.client;
}

double BaseAction::now() const
{
    return client().host.clock.timeSinceLevelLoad();
}

} // namespace annals
