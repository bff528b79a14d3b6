#pragma once

#include "Game/Fight/Logic/ActionDefine.h"
#include "Host/Animation/Figure.h"
#include "Host/Scene/Node.h"

#include <map>
#include <memory>
#include <optional>

namespace annals {

class BaseAction;
class Client;

/// One fighter on the field: a figure of the hero's skin under its side's object, with a shadow. The battle registers
/// it under its figure key; the actions play, tint, fade and move it.
class Actor {
public:
    explicit Actor(Client& client);

    TeamSide teamSide = TeamSide::Left;
    /// Where it was made: the home a knock-back returns to.
    Vec2 savePos;
    bool dead = false;
    /// What the figure reported when an animation last completed.
    int loopCount = 0;
    std::string mapId;
    std::string onlyId;
    std::string heroId;
    std::string prefabName;
    Ref<Node> parentObj;
    Ref<Node> hero;
    Ref<Node> body;
    Ref<Figure> bodySkeleton;
    Ref<Node> shadow;

    void create(TeamSide side, std::string key, Vec2 position, std::string uniqueId);

    Ref<Node> getActorObject() const { return hero; }
    Ref<Figure> getActorRender() const { return bodySkeleton; }
    Vec2 getPositionSource() const { return savePos; }
    Vec2 getPosition() const { return hero ? hero->position() : savePos; }

    void showShadow(float opacity);
    void showAlpha(float opacity);
    void showColorNormal();
    void showColorRed();
    void playAnimation(std::string_view name);
    /// As `playAnimation`; when the animation does not loop and the action ends with its figure, its completion ends
    /// the action.
    void playAnimationWithAction(std::string_view name, const std::shared_ptr<BaseAction>& action);
    void die() { dead = true; }
    void destroy();

private:
    bool start(std::string_view name);

    Client& client_;
};

/// The slots of a stand layout for a side, by number. `HeroArea` takes the team's size, `CloneArea` the number of the
/// skill's heroes; what is missing is logged and gives fewer slots or none.
std::map<int, Vec2> GeneratePositions(Client& client, std::optional<int> standType, TeamSide side, int skillCount = 1);

} // namespace annals
