/*
 * Keeps a player's way through the chapters and the income of the stage where the team idles. For
 * each chapter entered, the saved state holds only the frontier, the next stage to clear; what is
 * cleared, open or shown to the client is derived from it. `enter` guards `clear` and `idleAt`,
 * and makes sure that the chapter has an entry before they write.
 */
#include "StandIn/Core/Campaign.h"

#include "StandIn/Core/CoreState.pb.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr int defaultSlots = 5;

int dungeonsId(int chapter)
{
    return 100 + chapter;
}

} // namespace

Row chapterRow(World& world, int chapter)
{
    return world.table("fb").row(std::int64_t{100} + chapter);
}

Row rowOf(World& world, Stage stage)
{
    // A gate has one row for each difficulty. An empty row, which tests as false, tells callers
    // that the stage does not exist.
    for (const Row row : world.table("gates").rows(stage.gateId)) {
        if (row.integer("gate_level") == stage.difficulty)
            return row;
    }
    return {};
}

bool Campaign::isCleared(Stage stage) const
{
    if (!rowOf(player_.world(), stage))
        return false;
    const Stage next = frontier(stage.chapter());
    // Difficulty is compared before the gate: a frontier at gate 3 of difficulty 2 means that all
    // of difficulty 1 and the first two gates of difficulty 2 are cleared.
    return std::pair(stage.difficulty, stage.gateId) < std::pair(next.difficulty, next.gateId);
}

bool Campaign::isOpen(Stage stage) const
{
    return rowOf(player_.world(), stage) && isChapterOpen(stage.chapter())
        && (isCleared(stage) || stage == frontier(stage.chapter()));
}

bool Campaign::isChapterOpen(int chapter) const
{
    const Row row = chapterRow(player_.world(), chapter);
    // A chapter once entered stays open even if the team's power drops, and the first needs no
    // condition but its row.
    if (!row || chapter <= std::max(1, peek().chapters_size()))
        return static_cast<bool>(row);
    // A frontier beyond difficulty 1 means that each gate of the previous chapter was cleared at
    // least once.
    return frontier(chapter - 1).difficulty > 1 && player_.power() >= row.integer("power_condition");
}

Stage Campaign::frontier(int chapter) const
{
    if (chapter < 1 || chapter > peek().chapters_size())
        return Stage::at(chapter, 1);
    const auto& reached = peek().chapters(chapter - 1);
    return Stage::at(chapter, reached.gate(), reached.difficulty());
}

int Campaign::furthestGate() const
{
    // From the last chapter back, since one just entered may have no cleared gate yet. The result
    // is 0 when nothing is cleared.
    for (int chapter = peek().chapters_size(); chapter >= 1; --chapter) {
        const Stage next = frontier(chapter);
        if (next.difficulty > 1)
            return Stage::at(chapter, Stage::gatesPerChapter).gateId;
        if (next.gate() > 1)
            return next.gateId - 1;
    }
    return 0;
}

int Campaign::formationSlots() const
{
    // Power is not asked for: the client keeps a chapter open once the team has been strong enough.
    int chapter = std::max(1, peek().chapters_size());
    if (frontier(chapter).difficulty > 1 && chapterRow(player_.world(), chapter + 1))
        ++chapter;
    return static_cast<int>(player_.world().constant(fmt::format("Hero_Count_{}", dungeonsId(chapter)), defaultSlots));
}

void Campaign::clear(Stage stage) const
{
    // Entering comes first: it refuses a closed stage and adds the chapter's entry that is changed
    // below.
    enter(stage);
    // Clearing a stage again neither moves the frontier nor reports a deed.
    if (isCleared(stage))
        return;

    auto& reached = *player_.state<CampaignState>().mutable_chapters(stage.chapter() - 1);
    // After a chapter's last gate the frontier returns to gate 1, one difficulty higher.
    const bool last = stage.gate() == Stage::gatesPerChapter;
    reached.set_gate(last ? 1 : stage.gate() + 1);
    reached.set_difficulty(last ? stage.difficulty + 1 : stage.difficulty);
    player_.report(Deed::GateCleared);
}

void Campaign::skipThrough(int lastChapter) const
{
    auto& chapters = *player_.state<CampaignState>().mutable_chapters();
    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        auto& reached = chapter <= chapters.size() ? chapters[chapter - 1] : *chapters.Add();
        const auto difficulties = player_.world().table("gates").rows(Stage::at(chapter, 1).gateId).size();
        // One past the last difficulty, so that every stage of the chapter counts as cleared: 4
        // where the table has three.
        reached.set_difficulty(static_cast<int>(difficulties) + 1);
        reached.set_gate(1);
    }
}

Stage Campaign::idleStage() const
{
    return {peek().idlegate(), peek().idledifficulty()};
}

void Campaign::idleAt(Stage stage) const
{
    enter(stage);
    if (stage == idleStage())
        return;

    // Collected before the stage changes, because the rate is read from the current idle stage;
    // otherwise the time spent at the old one would be paid at the new rate.
    collectIncome();
    auto& state = player_.state<CampaignState>();
    state.set_idlegate(stage.gateId);
    state.set_idledifficulty(stage.difficulty);
}

void Campaign::collectIncome() const
{
    const World& world = player_.world();
    // Both currencies are granted before the paid time moves on, as `uncollected` measures from
    // it.
    for (const int currency : {item::gold, item::exp})
        player_.grant(currency, uncollected(currency));

    // The part of a second that is left over counts toward the next time.
    const std::int64_t since = peek().has_incomepaiduntil() ? peek().incomepaiduntil() : world.now();
    // The first call pays nothing and only starts the clock at the present.
    player_.state<CampaignState>().set_incomepaiduntil(since + world.secondsSince(since) * World::second);
}

std::int64_t Campaign::uncollected(int itemId) const
{
    if ((itemId != item::gold && itemId != item::exp) || !peek().has_incomepaiduntil())
        return 0;
    const std::int64_t rate =
        rowOf(player_.world(), idleStage()).integer(itemId == item::gold ? "second_gold" : "second_exp");
    // A rate of 5 over 60 seconds gives 300; a negative rate counts as 0 and takes nothing away.
    return std::max<std::int64_t>(rate, 0) * player_.world().secondsSince(peek().incomepaiduntil());
}

TeamDungeonsData Campaign::record(int chapter) const
{
    TeamDungeonsData record;
    record.set_dungeonsid(dungeonsId(chapter));
    record.set_curindex(frontier(chapter).gateId);
    record.set_curlevel(frontier(chapter).difficulty);
    // The idle difficulty belongs to one chapter only; the others report 1.
    record.set_curgatelevel(chapter == idleStage().chapter() ? idleStage().difficulty : 1);
    return record;
}

DungeonsLoadData Campaign::loginRecord() const
{
    const Stage idle = idleStage();
    DungeonsLoadData dungeons;
    dungeons.mutable_gateinfo()->set_gateid(idle.gateId);
    dungeons.mutable_gateinfo()->set_curlevel(frontier(idle.chapter()).difficulty);
    dungeons.set_curgatelevel(idle.difficulty);
    *dungeons.mutable_curdungeons() = record(idle.chapter());
    // A chapter that is open but not yet entered is listed too: the client takes the highest record as its frontier.
    for (int chapter = 1; isChapterOpen(chapter); ++chapter)
        *dungeons.add_dungeonslist() = record(chapter);
    return dungeons;
}

const CampaignState& Campaign::peek() const
{
    return player_.world().peek<CampaignState>(player_.id());
}

void Campaign::enter(Stage stage) const
{
    require(isOpen(stage), Code::NotOpen);
    // One new entry is enough, since a chapter opens only after progress in the one before it.
    if (stage.chapter() > peek().chapters_size())
        player_.state<CampaignState>().add_chapters();
}

} // namespace annals::standin
