#pragma once

#include "Records/Dungeons.pb.h"
#include "StandIn/Core/Player.h"

namespace annals::standin {

class CampaignState;

/// A gate at one difficulty.
struct Stage {
    static constexpr int gatesPerChapter = 5;

    int gateId = 10101;
    int difficulty = 1;

    static Stage at(int chapter, int gate, int difficulty = 1) { return {10000 + chapter * 100 + gate, difficulty}; }
    int chapter() const { return gateId / 100 - 100; }
    int gate() const { return gateId % 100; }

    bool operator==(const Stage&) const = default;
};

/// The stage's row of the gates table; the empty row when there is no such stage.
Row rowOf(World& world, Stage stage);
/// The chapter's row of the dungeons table.
Row chapterRow(World& world, int chapter);

/// A player's way through the dungeon, and the income of the gate he idles on. Chapters count from 1. A handle, like
/// Player.
class Campaign {
public:
    explicit Campaign(Player player)
        : player_(player)
    {
    }

    bool isCleared(Stage stage) const;
    /// Cleared, or the next of an open chapter.
    bool isOpen(Stage stage) const;
    /// Entered before, or following a chapter that is cleared at difficulty 1 and within the team's power.
    bool isChapterOpen(int chapter) const;
    /// The first stage of a chapter that is not cleared. Its difficulty goes one above the chapter's last.
    Stage frontier(int chapter) const;
    /// The id of the furthest gate cleared at difficulty 1; 0 when there is none.
    int furthestGate() const;
    /// How many heroes a formation page may hold.
    int formationSlots() const;

    /// Refuses a stage that is not open. Clearing one again changes nothing; a first time reports Deed::GateCleared.
    void clear(Stage stage) const;
    /// For presets and tests: every difficulty of the chapters up to `lastChapter`, reporting nothing.
    void skipThrough(int lastChapter) const;

    Stage idleStage() const;
    /// Refuses a stage that is not open.
    void idleAt(Stage stage) const;
    /// Credits the income so far. Paying, the login record and every currency push do this themselves.
    void collectIncome() const;
    std::int64_t uncollected(int itemId) const;

    /// A chapter as the client knows it, without `infoDataList`.
    TeamDungeonsData record(int chapter) const;
    DungeonsLoadData loginRecord() const;

private:
    const CampaignState& peek() const;
    void enter(Stage stage) const;

    Player player_;
};

} // namespace annals::standin
