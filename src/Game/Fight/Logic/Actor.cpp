/*
 * Builds a fighter's figure in the scene, then plays, tints, fades and removes it. create must run
 * first: it fills the references the other methods use, and the display methods do nothing while
 * the skeleton is missing. Both play methods go through start, which refuses a dead figure. A
 * completed animation can end the action that asked for it through the ActionManager.
 * GeneratePositions stands apart and reads the slots of a stand layout from the configuration.
 */
#include "Game/Fight/Logic/Actor.h"
#include "Game/Common/UI/ActorCache.h"

#include "Define/Logging.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Global.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/BaseAction.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Host.h"
#include "Host/Scene/Panel.h"

namespace annals {
namespace {

constexpr Color red{1, 53.0f / 255, 53.0f / 255, 1};

bool loops(std::string_view name)
{
    return name == AnimationName::RUN || name == AnimationName::IDLE;
}

} // namespace

Actor::Actor(Client& client)
    : client_(client)
{
}

// Returns early on a missing camp object, template or skeleton, leaving set whatever was filled so
// far. Without a clone, hero stays null and getPosition falls back to savePos.
void Actor::create(TeamSide side, std::string key, Vec2 position, std::string uniqueId)
{
    ActorCache& cache = client_.get<ActorCache>();
    FightControler& fight = client_.GetCtrl<FightControler>();
    const int drawingOrder = cache.nextDrawingOrder();
    mapId = std::move(key);
    onlyId = std::move(uniqueId);
    savePos = position;
    teamSide = side;
    heroId = fight.getHeroIdByOnlyId(side, onlyId);

    prefabName = client_.global.fallbackSkinName;
    parentObj = fight.getCampObject(side);
    const HeroConfig row(client_.config.getHerosData().row(heroId));
    if (row && !row.getHeroAtlasName().empty())
        prefabName = row.getHeroAtlasName();

    auto prefab = cache.CreateActorPrefab(prefabName);
    if (!prefab) {
        warn(client_.host, "Not Found PrefabName = %s", prefabName);
        prefab = cache.CreateActorPrefab(client_.global.fallbackSkinName);
    }
    if (!parentObj)
        return error(client_.host, "No battle holds the figure %s", mapId);
    if (!prefab)
        return error(client_.host, "No template shows the skin %s", prefabName);

    hero = prefab->prefab->clone();
    hero->setName(prefabName);
    hero->hangUnder(parentObj);
    hero->setPosition(position);

    body = hero->find("body");
    bodySkeleton = body ? body->get<Figure>() : Ref<Figure>();
    if (!bodySkeleton)
        return error(client_.host, "The figure %s has no skeleton on \"body\"", hero->path());

    const Ref<Panel> renderer = body->getOrAdd<Panel>();
    renderer->sortingLayer = LayerName::Actor;
    renderer->sortingOrder = drawingOrder;

    shadow = client_.host.templates.instantiate("Effects/shadow");
    if (shadow) {
        shadow->hangUnder(body);
        shadow->setPosition(body->position());
        client_.viewUtil.sortLayerOrder(shadow, LayerName::Shadow, true);
    }
    playAnimation(AnimationName::IDLE);
}

// The opacity only switches the shadow: 0.3 leaves it on and 0 turns it off.
void Actor::showShadow(float opacity)
{
    if (shadow)
        shadow->setActive(opacity > 0);
}

void Actor::showAlpha(float opacity)
{
    if (!bodySkeleton)
        return;
    bodySkeleton->setAlpha(opacity);
    showShadow(opacity);
}

// Keeps the current alpha, so a figure faded to 0.4 stays at 0.4 when its tint changes.
void Actor::showColorNormal()
{
    if (bodySkeleton)
        bodySkeleton->setTint(Color{}.withAlpha(bodySkeleton->alpha()));
}

void Actor::showColorRed()
{
    if (bodySkeleton)
        bodySkeleton->setTint(red.withAlpha(bodySkeleton->alpha()));
}

// Every animation but the hit one resets the tint, so red set just before a hit lasts into it. A
// false return means that nothing was stopped or changed.
bool Actor::start(std::string_view name)
{
    if (dead || !bodySkeleton)
        return false;
    bodySkeleton->stop();
    if (name != AnimationName::HIT)
        showColorNormal();
    return true;
}

void Actor::playAnimation(std::string_view name)
{
    if (!start(name))
        return;
    bodySkeleton->onComplete(bodySkeleton.owned([this](int count) { loopCount = count; }));
    bodySkeleton->play(name, loops(name));
}

void Actor::playAnimationWithAction(std::string_view name, const std::shared_ptr<BaseAction>& action)
{
    // Without a start no completion is hooked up, so the action must then end by its own end rule.
    if (!start(name))
        return;
    // The action holds its actors by shared pointer; a strong pointer back from the figure's
    // callback could keep both alive for good.
    const std::weak_ptr<BaseAction> weak = action;
    Client& client = client_;
    bodySkeleton->onComplete(bodySkeleton.owned([this, weak, &client](int count) {
        loopCount = count;
        const auto ending = weak.lock();
        if (!ending || !ending->isActorEnd || bodySkeleton->looping())
            return;
        // endAction passes over an action that is no longer running, so a completion that comes
        // after the end rule has fired changes nothing there.
        if (ActionManager* manager = client.GetCtrl<FightControler>().getActionManager())
            manager->endAction(ending);
    }));
    bodySkeleton->play(name, loops(name));
}

void Actor::destroy()
{
    if (hero)
        hero->destroy();
    // Later play calls then stop in start, whatever references are still held.
    die();
}

std::map<int, Vec2> GeneratePositions(Client& client, std::optional<int> standType, TeamSide side, int skillCount)
{
    const int type = standType.value_or(static_cast<int>(StandType::HeroArea));
    const auto [home, away] = client.GetCtrl<FightControler>().GetTeamNums();
    // With team sizes 5 and 3, HeroArea on the left side looks for rows whose number is 5. The
    // clone layout goes by the skill's heroes, and a count of 0 is read as 1.
    const int wanted = type == static_cast<int>(StandType::HeroArea) ? (side == TeamSide::Left ? home : away)
                                                                     : std::max(skillCount, 1);
    std::map<int, Vec2> slots;
    const bool known = type == static_cast<int>(StandType::HeroArea) || type == static_cast<int>(StandType::CloneArea);
    if (!known)
        error(client.host, "StandType[%s] is wrong!", type);
    // A wrong type takes no layout group at all.
    const std::span<const Row> rows = known ? client.config.getPositionsData().rows(type) : std::span<const Row>();
    if (rows.empty()) {
        error(client.host, "站位表数据异常!");
        return slots;
    }
    for (const Row row : rows) {
        // A posID that repeats within the same head count keeps its last row.
        if (row.integer("number") == wanted)
            slots[static_cast<int>(row.integer("posID"))] = {
                static_cast<float>(row.real("posX")), static_cast<float>(row.real("posY"))};
    }
    if (slots.empty())
        error(client.host, "布置人数不存在: standType[%s], standNum[%s]!", type, wanted);
    return slots;
}

} // namespace annals
