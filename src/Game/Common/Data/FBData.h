#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/GateTimers.h"
#include "Game/Common/Data/GuideProgress.h"
#include "Records/Dungeons.pb.h"

namespace com::pvrk::proto {
class TeamLoadData;
}

namespace annals {

/// The gate on which the team idles, with the progress at the moment when it was chosen.
struct HangUpGate {
    int chapterId = 1;
    int chapterId2 = 1; ///< the frontier chapter
    int chapterIdRPC = 101;
    int hardLevel = 1;
    int hardLevel2 = 1; ///< the frontier difficulty
    int hardLevelRPC = 1;
    int houseId = 1;
    int houseId2 = 1; ///< the frontier gate
    bool isPassed = false;
};

/// The gate that opens some features, and what the player is told until then.
struct Unlock {
    int gateId = 0;
    std::string text;
};

struct Unlocks {
    Unlock FirOpen;   ///< achievements, the role
    Unlock SecOpen;   ///< exploration
    Unlock ThiOpen;   ///< the arena
    Unlock FouthOpen; ///< shop, events, sign-in, friends, brawl, dismissal
};

/// The player's way through the campaign. A `chapter` counts from 1 and its `serverId` from 101; a `gate` (or house)
/// counts from 1 to 5 within its chapter, with 0 for none; the `gateId` of gate 5 in chapter 3 is 10305.
/// "Cur" is the selection, "Last" the frontier, and "RPC" a value in the server's terms.
class FBData {
public:
    static constexpr int maxChapterNum = 54;
    static constexpr int gatesPerChapter = 5;
    static constexpr int maxHardLevel = 3;

    explicit FBData(Client& client);

    Unlocks OpenData;
    GateTimers timers;
    GuideProgress guide;

    /// Fills the model at a game login, after `PlayerData` and `TeamData`.
    void New(const TeamLoadData& record);

    // Ids. A number that is no gate id gives 1, and for a chapter an error in the log.

    static int GetGateId(int chapter, int gate);
    static int GetGateIdRPC(int chapter, int gate) { return GetGateId(chapter, gate); }
    static int GetHouseId(int gateId);
    static int GetChapterIdRPC2(int chapter);
    static int GetChapterIdByRPC(int serverId);
    /// "3-5"
    static std::string GetGateTitle(int chapter, int gate);
    int GetChapterId(int gateId) const;
    int GetChapterIdRPC(int gateId) const;
    /// Neither the selection nor the frontier goes beyond it.
    int finalChapter() const { return finalChapter_; }

    // The selection.

    int GetCurChapterId() const { return curChapterId_; }
    int GetCurChapterIdRPC() const { return GetChapterIdRPC2(curChapterId_); }
    /// A higher chapter starts without progress. Selecting the frontier chapter clears its red dot.
    void SetCurChapterId(int chapter);
    /// Selects the first gate of the chapter after the given or the selected one, if there is such a chapter.
    void IncChapterId(std::optional<int> chapter = {});
    int GetLastSelectedChapterId() const { return lastSelectedChapterId_; }
    int GetCurHardLevel() const { return curHardLevel_; }
    void SetCurHardLevel(int hardLevel);
    int GetCurHouseId() const { return curHouseId_; }
    /// Raises the frontier gate to it.
    void SetCurHouseId(int gate);
    /// Only when the gate idled on is passed.
    void IncCurHouseId();

    // The frontier.

    int GetLastChapterId() const { return lastChapterId_; }
    int GetLastChapterIdRPC() const { return GetChapterIdRPC2(lastChapterId_); }
    /// Only raises it.
    void SetLastChapterId(int chapter);
    /// Opens the next chapter, if there is one and the team's power is enough.
    void IncLastChapterId();
    int GetLastHardLevel() const { return lastHardLevel_; }
    void SetLastHardLevel(int hardLevel) { lastHardLevel_ = hardLevel; }
    void IncLastHardLevel();
    /// As seen from the selected difficulty: 5 below the frontier's, and 0 above it.
    int GetLastHouseId() const;
    void SetLastHouseId(int gate) { lastHouseId_ = gate; }
    /// The difficulty reached in the selected chapter, as the server last told it.
    int GetLastHardLevelRPC() const { return lastHardLevelRPC_; }
    void SetLastHardLevelRPC(int hardLevel) { lastHardLevelRPC_ = hardLevel; }

    // The records of the chapters.

    /// Sets the difficulty reached, adding a record if need be.
    void InsertPastedFB(int serverId, int hardLevel);
    /// Changes only a record that exists.
    void UpdateRPCInfo(int chapter, std::optional<int> hardLevel, std::optional<int> gate);
    /// The difficulty reached and the frontier gate; 0 for a chapter that is neither selected nor recorded.
    int GetHardLevelRPC(int serverId) const;
    int GetHouseIdRPC(int serverId) const;
    void SetLastGateIdRPC(int gateId) { lastGateIdRPC_ = gateId; }
    void SetCurDataList(const TeamDungeonsData& reply);

    // What is passed.

    bool IsPassedGate(int gateId, int hardLevel) const;
    bool IsPassedChapter(int chapter) const;
    /// Judged from the snapshot alone.
    bool IsPassedCurGate() const;
    bool isOpen(const Unlock& unlock) const { return IsPassedGate(unlock.gateId, 1); }
    /// As `isOpen`, and tells the player when it is not.
    bool checkOpen(const Unlock& unlock) const;

    // The gate idled on; until a login it is the very first.

    const HangUpGate& GetHangUpGate() const { return curHangUpGate_; }
    /// Takes the snapshot from the selection, unless no gate is selected.
    void SetHangUpGate();
    /// Puts the selection back from the snapshot.
    void ResetHangUpGate();
    int GetCurGateId() const { return GetGateId(curHangUpGate_.chapterId, curHangUpGate_.houseId); }
    std::string GetCurGateTitle() const { return GetGateTitle(curHangUpGate_.chapterId, curHangUpGate_.houseId); }

    // Power.

    std::int64_t GetChapterPower(int serverId) const { return chapterConfig(serverId).powerCondition(); }
    std::int64_t GetCurChapterPower() const { return GetChapterPower(GetCurChapterIdRPC()); }
    /// Whether the team is strong enough for the given or the selected chapter. Tells the player when it is not,
    /// unless `notMsg` is set.
    bool checkPower(std::optional<int> serverId = {}, bool notMsg = false) const;
    /// Sets the red dot of a new chapter.
    void showChapterTips(bool on);

    // The tables. "Cur" gates are the one idled on, at the selected difficulty.

    ChapterConfig chapterConfig(int serverId) const;
    GateConfig gateConfig(int gateId, int hardLevel) const;
    int GetMaxHardLevel(int serverId) const;
    /// The difficulty brought into the chapter's range.
    int CheckHardLevel(int serverId, int hardLevel) const;
    std::string GetChapterName(int serverId) const;
    std::string GetCurChapterName() const { return GetChapterName(GetCurChapterIdRPC()); }
    std::string GetGateName(int gateId, int hardLevel) const;
    std::string GetCurGateName() const { return GetGateName(GetCurGateId(), curHardLevel_); }
    /// At the selected difficulty.
    std::string GetFBStory(int gateId) const;
    /// Idle income per second.
    std::int64_t GetGateGold(int chapter, int hardLevel, int gate) const;
    std::int64_t GetGateExp(int chapter, int hardLevel, int gate) const;
    std::int64_t GetCurGateGold() const;
    std::int64_t GetCurGateExp() const;

private:
    struct ChapterRecord {
        int serverId = 0;
        int hardLevel = 1;
        int gate = 1;
    };

    void takeProgress(const DungeonsLoadData& dungeons);
    void findFrontier();
    const ChapterRecord* recordOf(int serverId) const;
    std::optional<int> difficultyRows(int serverId) const;

    Client& client_;
    int finalChapter_;
    int curChapterId_ = 1;
    int curHardLevel_ = 1;
    int curHouseId_ = 1;
    int lastChapterId_ = 1;
    int lastHardLevel_ = 1;
    int lastHouseId_ = 1;
    int lastHardLevelRPC_ = 1;
    int lastSelectedChapterId_ = 0;
    HangUpGate curHangUpGate_;
    std::vector<ChapterRecord> records_;
    int lastGateIdRPC_ = 0;
    std::vector<GateInfoData> curDataList_;
};

} // namespace annals
