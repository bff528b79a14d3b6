/*
 * Tracks the gate idled on and the furthest gate passed in each chapter while the tutorial runs.
 * `reset` rebuilds both from the loaded dungeons, and the other two public methods bring in later
 * changes; once the tutorial is over those two do nothing and the last values stay. Chapter
 * records are derived by stepping back from the level or gate in play.
 */
#include "Game/Common/Data/GuideProgress.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"

namespace annals {
namespace {

std::int64_t gateIdIn(const TeamDungeonsData& chapter, int gate)
{
    return std::int64_t{chapter.dungeonsid()} * 100 + gate;
}

} // namespace

GuideProgress::GuideProgress(Client& client)
    : client_(client)
{
}

void GuideProgress::reset(const DungeonsLoadData& dungeons)
{
    guideCurChapterId = FBData::GetChapterIdRPC2(1);
    guideCurHouseId = FBData::GetGateId(1, 1);
    guideCurHardLvl = 1;
    guideChaptersMap.clear();
    if (!client_.playerData.guideNotEnd())
        return;

    guideSetCurHangHouseInfo(
        dungeons.curdungeons().dungeonsid(), dungeons.gateinfo().gateid(), dungeons.curgatelevel());
    for (const TeamDungeonsData& chapter : dungeons.dungeonslist())
        storeChapter(chapter);
    // Stored last, so that it replaces a record of the same chapter from the list.
    storeChapter(dungeons.curdungeons());
}

void GuideProgress::guideSetCurHangHouseInfo(int serverId, int gateId, int hardLevel)
{
    if (!client_.playerData.guideNotEnd())
        return;
    guideCurChapterId = serverId;
    guideCurHouseId = gateId;
    guideCurHardLvl = hardLevel;
}

void GuideProgress::guideCurChapterMaxHouseAndLvl(const TeamDungeonsData& reply)
{
    if (!client_.playerData.guideNotEnd())
        return;

    const int level = reply.curgatelevel();
    int furthest = 0;
    // A gate whose level is above the chapter's is passed at the chapter's level. At level 2 with
    // gates 1 to 3 on level 3, gate 3 is stored with difficulty 2; with no gate above 2, gate 5 is
    // stored with difficulty 1.
    for (const GateInfoData& gate : reply.infodatalist())
        if (gate.curlevel() > level)
            furthest = std::max(furthest, gate.gateid());

    if (furthest > 0)
        store({reply.dungeonsid(), furthest, level});
    else if (level > 1)
        store({reply.dungeonsid(), gateIdIn(reply, FBData::gatesPerChapter), level - 1});
}

void GuideProgress::storeChapter(const TeamDungeonsData& chapter)
{
    // An index of 10304 gives 3, the last gate passed. 10301 gives 0: at level 2 that means gate 5
    // at level 1, and at level 1 nothing is stored.
    const int passed = chapter.curindex() % 100 - 1;
    if (passed >= 1 && chapter.curlevel() > 0)
        store({chapter.dungeonsid(), gateIdIn(chapter, passed), chapter.curlevel()});
    else if (passed < 1 && chapter.curlevel() > 1)
        store({chapter.dungeonsid(), gateIdIn(chapter, FBData::gatesPerChapter), chapter.curlevel() - 1});
}

void GuideProgress::store(const Furthest& furthest)
{
    // The newest record wins without a comparison, even if its gate is an earlier one.
    guideChaptersMap.remove(furthest.id);
    guideChaptersMap.put(furthest.id, furthest);
}

} // namespace annals
