#pragma once

#include "Game/Fight/Logic/ActionDefine.h"
#include "Tables/Table.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace annals {

class BaseAction;
class FightControler;
struct BattleInfo;
struct ReportInfo;

/// A row of the actions table, each field as text, copied so that substitution never changes the table.
struct ActionRow {
    std::map<std::string, std::string, std::less<>> fields;

    static ActionRow of(Row row);
    const std::string& text(std::string_view field) const;
    bool has(std::string_view field) const { return fields.contains(field); }
};

/// The actions that play one skill use, by index in row order.
class ActionMap {
public:
    using Entry = std::pair<int, std::shared_ptr<BaseAction>>;

    /// A later action of the same index takes the earlier one's place in the order.
    void put(int index, std::shared_ptr<BaseAction> action);
    std::shared_ptr<BaseAction> at(int index) const;
    void erase(int index);
    /// Derived actions are kept too, after the rows.
    void keep(std::shared_ptr<BaseAction> action) { derived_.push_back(std::move(action)); }
    const std::vector<std::shared_ptr<BaseAction>>& derived() const { return derived_; }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    void unlink(const BaseAction* gone);

    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<BaseAction>> derived_;
};

/// Turns a battle into action maps, the opening first and then one for each report, and plays them one after
/// another: within a map, each action begins and ends by its rules on the scene clock.
class ActionManager {
public:
    ActionManager(FightControler& fight, Table skills, Table actions);
    ~ActionManager();

    void init(const BattleInfo& info);
    /// Drops the rows that can never begin: those whose begin parent is gone, or waits for something that never comes.
    static void pruneActionMap(ActionMap& map);
    void makePrepareAction();
    void makeActions(const BattleInfo& info);

    struct Extension {
        std::string actionId;
        const ReportInfo* reportData = nullptr;
        std::vector<std::string> skillHeroOnlyIds;
        Camp camp = Camp::Neutrality;
    };
    std::shared_ptr<BaseAction> makeSingleAction(const ActionRow& row, const Extension& extension, bool custom);
    /// Puts the skill's parameters, or the given ones, in place of placeholders. True when a field changed.
    bool formatAction(
        std::string_view skillId, ActionRow& row, const std::vector<std::string>* parameters = nullptr) const;
    void initActionMaster(BaseAction& action, const std::vector<std::string>& skillHeroIds);
    /// Removes a row and the rows that begin on it.
    static void clearActionMap(ActionMap& map, int index);

    // Playing.

    void Update();
    void checkActionMaps();
    void beginAction(const std::shared_ptr<BaseAction>& action);
    void endAction(const std::shared_ptr<BaseAction>& action);
    void checkActionStart(BaseAction& parent, BaseAction& child);
    void checkActionChildren(BaseAction& action);
    void checkActionOver(const std::shared_ptr<BaseAction>& action);
    void addNumAction(BaseAction& action);
    void insertNewAction(ActionType kind, std::string detail, BaseAction& parent);
    void insertActionMap(const std::shared_ptr<BaseAction>& action, BaseAction* parent = nullptr);
    void stopAllActions();
    std::shared_ptr<BaseAction> getActionByIndexId(
        std::string_view actionId, Camp camp, std::optional<int> round, int index) const;

    const std::vector<std::pair<std::string, ActionMap>>& actionMaps() const { return actionMaps_; }
    const Table& skillsData() const { return skillsData_; }
    const std::vector<std::shared_ptr<BaseAction>>& beganQueue() const { return beganQueue_; }
    int curMapIndex() const { return curMapIndex_; }
    int curCount() const { return curCount_; }
    int curRound() const { return curRound_; }
    bool isOver() const { return isOver_; }

    /// A map in which nothing has begun or ended for this long, and that counts no time down, cannot go on: it is
    /// logged and left.
    static constexpr double longestWait = 10;

private:
    std::vector<ActionRow> rowsOf(std::string_view actionId) const;
    ActionMap* mapOf(std::string_view key);
    const ActionMap* mapOf(std::string_view key) const;
    void storeMap(std::string key, ActionMap map);
    /// Whether a running action, or a child waiting on a delay, still has time to run.
    bool countsDown() const;
    void leaveStuckMap();
    double now() const;

    FightControler& fight_;
    Table skillsData_;
    Table actionsData_;
    std::vector<std::pair<std::string, ActionMap>> actionMaps_;
    std::vector<std::shared_ptr<BaseAction>> beganQueue_;
    std::vector<std::shared_ptr<BaseAction>> endedQueue_;
    int curMapIndex_ = 0;
    int insertIndex_ = 0;
    int curCount_ = 0;
    int curRound_ = 0;
    bool isOver_ = false;
    double lastProgress_ = 0;
};

} // namespace annals
