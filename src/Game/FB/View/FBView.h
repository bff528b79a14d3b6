#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/FB/View/IdleBattle.h"
#include "Protocol/Records.h"

namespace com::pvrk::proto {
class TeamDungeonsData;
}

namespace annals {

class Button;
class Label;
class ProgressBar;

/// The dungeon screen: a chapter's three difficulties and five gates, the gate idled on with its income, lock and
/// chests, and the endless fight behind it all. It is made once and afterwards only hidden and shown again.
class FBView final : public BaseView {
public:
    FBView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;
    void LostFocus() override;
    void Update() override;

    void initData(const TeamDungeonsData& data);
    /// Takes a dungeon reply into the model. `withoutLevel` keeps the difficulties as chosen, `notHangUp` the gate
    /// idled on.
    void resetData(const TeamDungeonsData& data, bool withoutLevel = false, bool notHangUp = false);
    void showHintPoint();
    /// Lifts the hero upgrade button above the tutorial's overlay.
    void sortLvlupBtnDepth();
    void initLayers();

    // Choosing.
    void refreshTabLevel();
    void refreshData(int serverId, int hardLevel);
    void slideTabLevel(int hardLevel, bool guideClick = false);
    void slideTabGate(int gate, bool guideClick = false, bool forceClick = false);
    void createFightMsgBox();

    // The gate panel, its countdowns and the chests.
    void updateGateInfo();
    void updateFightTitle();
    void sendGate(int gateId, int hardLevel, bool guideClick = false);
    void updateRewardsCount();

    int chestCount = 0;
    /// The chest countdown has run out, and waits for a gate reply to begin again.
    bool hasSend = true;
    double preTime = 0;
    double curTime = 0;
    /// The next dungeon reply is the first of a chapter entered through the fight button.
    bool isNewChapter = false;

    IdleBattle idle;

private:
    void wireBottomButtons();
    void tapDifficulty(int hardLevel);
    void tapFight();
    void fightUnpassedGate();
    void enterNextChapter();
    void goToNextGate();
    void tapChest();
    void showAwards(const std::vector<std::string>& entries);
    void gainAwards(const Ref<Node>& pane);
    void showDropHeroes();
    void showGateLabels(int chapter, int hardLevel, int gate);
    void updateChapterTips();
    void stepLock(double delta, bool passed);
    void stepChest(double delta, int gateId, int hardLevel);
    void showChestCount(std::int64_t count);

    Ref<Node> top_ = child("Mode/Top");
    Ref<Node> bottom_ = child("Mode/Bottom");
    Ref<Node> info_ = child("Mode/Top/Panel/FBInfo");
    Ref<Node> center_ = child("Mode/Center/Panel");
    Ref<Label> chapterName_;
    std::array<Ref<Node>, 3> tabs_;
    std::array<Ref<Node>, 3> dropIcons_;
    Ref<Label> gateNum_;
    Ref<Label> gateName_;
    Ref<Label> gateTime_;
    Ref<ProgressBar> lockBar_;
    Ref<Label> goldNum_;
    Ref<Label> expNum_;
    Ref<Label> chestNum_;
    Ref<Label> chestTime_;
    Ref<ProgressBar> chestBar_;
    Ref<Node> chestBox_;
    Ref<Node> fightBtn_;
    std::array<Ref<Node>, 5> houses_;
    Ref<Node> hintPoint_;
    Ref<Node> intensify_;
};

} // namespace annals
