#pragma once

#include "Game/Fight/Logic/ActionDefine.h"
#include "Host/Scene/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace annals {

class Actor;
class Client;
class FightControler;

/// One timed step of a skill's show. The action map builder fills it from a row of the actions table and the report,
/// the scheduler begins and ends it, and its class shows something: an effect, an animation, a number.
///
/// Every class keeps one contract: `onBegin` runs the base's and then its own `doAction`; `doAction` runs the base's
/// first; `onEnd` runs the base's first, then the class's own end work.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    explicit BaseAction(FightControler& fight);
    virtual ~BaseAction() = default;
    BaseAction(const BaseAction&) = delete;
    BaseAction& operator=(const BaseAction&) = delete;

    // Filled by the builder.
    std::string skillId;
    std::string actionId;
    int indexId = 0;
    int actionType = 0;
    std::string actionExtra;
    int actionMasterType = 0;
    bool isGroup = false;
    bool isClone = false;
    std::vector<std::string> actionMaster;
    double scaleSize = 1;
    int startPositionType = 0;
    Point3 startPosition;
    int aimPositionType = 0;
    Point3 aimPosition;

    Camp camp = Camp::Neutrality;
    TeamSide teamSide = TeamSide::Left;
    TeamSide otherSide = TeamSide::Right;
    std::vector<std::string> onlyIdList;
    bool custom = false;
    int destIndexId = 0;
    std::vector<std::string> skillOnlyIds;
    /// Ends as soon as its figure's animation that does not loop completes.
    bool isActorEnd = false;

    // Taken from the report.
    double lastTime = 0;
    std::optional<int> round;
    std::int64_t teamId = 0;
    double damage = 0;
    double restoration = 0;
    bool dodge = false;
    bool isOver = false;
    std::vector<std::string> fightHeroIds;

    bool isActionMasterType() const { return isMasterType(actionMasterType); }
    ActionMasterType masterType() const { return static_cast<ActionMasterType>(actionMasterType); }
    /// A blank id is ignored.
    void addOnlyId(const std::string& onlyId);

    BaseAction* getBeginParent() const { return beginParent_; }
    void setBeginParent(BaseAction* parent) { beginParent_ = parent; }
    BaseAction* getEndParent() const { return endParent_; }
    void setEndParent(BaseAction* parent) { endParent_ = parent; }
    const std::vector<BaseAction*>& getChildren() const { return children_; }
    void addChild(BaseAction* child);
    void removeChild(const BaseAction* child) { std::erase(children_, child); }

    Condition getBeginCondition() const { return beginCond_; }
    void setBeginCondition(double first, double second) { beginCond_ = {first, second}; }
    Condition getEndCondition() const { return endCond_; }
    void setEndCondition(double first, double second) { endCond_ = {first, second}; }

    double getBeginTime() const { return beginTime_; }
    void setBeginTime(double seconds) { beginTime_ = seconds; }
    double getEndTime() const { return endTime_; }
    void setEndTime(std::optional<double> seconds = {});
    double getDeltaTime() const { return endTime_ - beginTime_; }

    bool isBegan() const { return began_; }
    bool isBusy() const { return busy_; }
    bool isEnded() const { return ended_; }

    virtual void onBegin();
    virtual void doAction() { busy_ = true; }
    virtual void onEnd();
    virtual void onSequence() {}

    const std::vector<std::shared_ptr<Actor>>& getActors() const { return actorList_; }
    void addActor(std::shared_ptr<Actor> actor);
    const std::vector<Ref<Node>>& getActionObjects() const { return actionObjectList_; }
    void addActionObject(const Ref<Node>& object);

    virtual void initPosition();
    Vec2 getPositionRandom() const;
    Vec2 getPositionRelative(const Ref<Node>& object, Vec2 offset = {}) const;
    Vec2 getPositionRelative(const Actor& actor, Vec2 offset = {}) const;
    void scaleObjectSize(const Ref<Node>& object) const;
    void scaleParticleSize(const Ref<Node>& object) const;

protected:
    Client& client() const;
    double now() const;
    /// A `Custom` position's slot of a stand layout, or nothing; slots out of range are slot 1.
    std::optional<Vec2> customSlot(const Point3& position) const;

    FightControler& fight_;
    std::vector<std::shared_ptr<Actor>> actorList_;
    std::vector<Ref<Node>> actionObjectList_;

private:
    Condition beginCond_;
    Condition endCond_;
    bool began_ = false;
    bool busy_ = false;
    bool ended_ = false;
    double beginTime_ = 0;
    double endTime_ = 0;
    BaseAction* beginParent_ = nullptr;
    BaseAction* endParent_ = nullptr;
    std::vector<BaseAction*> children_;
};

/// The stand type of a `Custom` position: the size of its x.
StandType standTypeOf(const Point3& position);

} // namespace annals
