#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Fight/Logic/ActionDefine.h"
#include "Game/Fight/View/FightView.h"
#include "Host/Widgets/ImageWord.h"
#include "Protocol/Records.h"
#include "Records/Battle.pb.h"
#include "Tables/Table.h"

#include <map>
#include <memory>

namespace annals {

class ActionManager;
class Actor;
class BaseAction;

/// One use of a skill, as the battle plays it.
struct ReportInfo {
    std::optional<int> round;
    std::int64_t teamId = 0;
    double damage = 0;
    double restoration = 0;
    std::string skillId;
    bool dodge = false;
    bool isOver = false;
    std::vector<std::string> skillHeroOnlyIds;
};

struct TeamInfo {
    std::int64_t teamId = 0;
    std::string teamName;
    TeamAbilityData teamAbility;
    /// The heroes' unique ids and, at the same places, their keys of the heros table.
    std::vector<std::string> onlyIds;
    std::vector<std::string> heroIds;
};

/// A battle as the playback reads it.
struct BattleInfo {
    std::vector<ReportInfo> reports;
    bool hasReports = true;
    TeamInfo homeTeam;
    TeamInfo awayTeam;
};

/// The battle module. The server decides a fight and pushes it; this plays it back as a show of actions on figures
/// and then opens the victory or the defeat screen by the server's verdict.
class FightControler final : public ModuleControler<FightView, BattleInfo> {
public:
    static constexpr auto module = ModuleName::FIGHT;
    static constexpr int mostFighters = 25;

    explicit FightControler(Client& client);
    ~FightControler() override;

    void OnCreate(const Ref<Node>& obj, ModuleName name) override;
    void OnDestroy() override;
    void Update() override;

    /// A pushed battle. One that comes while another plays replaces it.
    void accept(const BattleData& message);
    /// Without a message, with the flag `isLocal`: a made-up battle.
    void readyBattle();
    /// The tables are those of the configuration unless a caller gives its own.
    void startBattle(const BattleInfo& info);
    void startBattle(const BattleInfo& info, const Table& skills, const Table& actions);
    /// The player's skip, or the end of the last action map.
    void gameOver();

    void SetTeamNums(int home, int away);
    std::pair<int, int> GetTeamNums() const { return actorNums_; }

    static std::string getActionMapKey(std::string_view actionId, int side, std::optional<int> round);
    static std::string getActorMapId(std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId);
    static std::optional<TeamSide> getTeamSide(Camp camp, int masterType);

    Ref<Node> getCampObject(TeamSide side) const;
    Ref<Node> getViewParent() const;
    Ref<Node> getFightObject() const { return gameObject; }
    ActionManager* getActionManager() const { return actManager_.get(); }
    const std::map<std::string, std::shared_ptr<Actor>>& getActorMap() const { return allActorsMap_; }
    std::shared_ptr<Actor> getActorByOnlyId(
        std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId) const;
    std::string getHeroIdByOnlyId(std::optional<TeamSide> side, std::string_view onlyId) const;
    std::vector<std::string> getNoSkillOnlyIds(const std::vector<std::string>& skillHeroIds, Camp camp) const;
    std::vector<std::string> getAllOnlyIds(Camp camp, int masterType) const;
    void initActionActorList(BaseAction& action) const;
    std::shared_ptr<Actor> createActor(
        std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId, std::optional<Vec2> position);
    void removeActor(std::string_view skillId, TeamSide side, int indexId, std::string_view onlyId);

    void updateRound(std::optional<int> round);
    void updateHP(TeamSide side, double amount, FightNumExtra kind);
    void stopAllActions();

    const BattleInfo* battleData() const { return battleData_ ? &*battleData_ : nullptr; }
    /// The awards of the last battle's end report; empty after a defeat. It outlasts the module.
    std::optional<std::vector<BattleAwardData>> rewards;

private:
    void createDefaultActors(const BattleInfo& info);
    void placeTeam(const TeamInfo& team, TeamSide side);
    void clearBattle();
    void hideGuide() const;
    static BattleInfo convert(const BattleData& message);
    static BattleInfo madeUpBattle();
    const TeamInfo* teamOf(std::optional<TeamSide> side) const;
    const TeamInfo* campTeam(Camp camp) const;

    std::optional<BattleData> message_;
    std::optional<BattleInfo> battleData_;
    std::map<std::string, std::shared_ptr<Actor>> allActorsMap_;
    int curRound_ = 0;
    std::unique_ptr<ActionManager> actManager_;
    std::pair<int, int> actorNums_{1, 1};
    Ref<Node> actorParentObj_;
    Ref<Node> heroParentObj_;
    Ref<Node> enemyParentObj_;
};

} // namespace annals
