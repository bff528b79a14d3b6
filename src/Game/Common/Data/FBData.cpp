/*
 * Tracks how far the player has come through chapters, difficulties and gates, and answers what is
 * passed, what is open and what a gate yields. Three sets of state work together: the server's
 * record of each chapter, the live `cur...` and `last...` positions, and `curHangUpGate_`, a
 * snapshot of the idle gate. `New` loads them; the setters then move the live positions,
 * `SetHangUpGate` takes the snapshot and `ResetHangUpGate` puts it back. A chapter has two
 * numbers, the game's and the server's, which is 100 higher; a parameter called `serverId` takes
 * the latter.
 */
#include "Game/Common/Data/FBData.h"

#include "Define/Logging.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Global.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"

namespace annals {
namespace {

// A gate id is 10000 + chapter * 100 + gate, so gate 5 of chapter 2 is 10205. `GetChapterIdRPC`
// relies on 10000 / 100 being equal to `serverIdBase`; change these three together.
constexpr int gateIdBase = 10000;
constexpr int idsPerChapter = 100;
constexpr int serverIdBase = 100;

Unlock unlockAt(int chapter, int gate)
{
    return {FBData::GetGateId(chapter, gate), fill("通关 {1} 后开放", FBData::GetGateTitle(chapter, gate))};
}

// The highest chapter in the table, and at least 1, so that the clamps to 1 and `finalChapter_`
// keep a valid range.
int finalChapterOf(const Table& chapters)
{
    int last = 1;
    for (const Table::Entry& chapter : chapters.entries())
        last = std::max(last, FBData::GetChapterIdByRPC(clampToInt(chapter.id)));
    return last;
}

} // namespace

// Reading the chapters here waits for their table, and throws if it could not be read.
FBData::FBData(Client& client)
    : OpenData{unlockAt(1, 5), unlockAt(2, 2), unlockAt(2, 5), unlockAt(3, 5)}
    , timers(client)
    , guide(client)
    , client_(client)
    , finalChapter_(finalChapterOf(client.config.getFBData()))
{
}

void FBData::New(const TeamLoadData& record)
{
    // An empty dungeon record leaves the present progress as it is.
    if (record.dungeons().ByteSizeLong() > 0)
        takeProgress(record.dungeons());

    // Without the tutorial, the four unlocks move to 10100, gate 0 of chapter 1, which sorts
    // before that chapter's gate 1.
    if (!client_.global.openGuide)
        for (Unlock* unlock : {&OpenData.FirOpen, &OpenData.SecOpen, &OpenData.ThiOpen, &OpenData.FouthOpen})
            unlock->gateId = GetGateId(1, 0);
}

// The order matters: the records come first because the later steps look chapters up in them, and
// the snapshot comes last because it copies what the others have set.
void FBData::takeProgress(const DungeonsLoadData& dungeons)
{
    records_.clear();
    for (const TeamDungeonsData& chapter : dungeons.dungeonslist())
        records_.push_back({chapter.dungeonsid(), chapter.curlevel(), GetHouseId(chapter.curindex())});
    guide.reset(dungeons);

    const GateInfoData& idle = dungeons.gateinfo();
    SetCurChapterId(GetChapterId(idle.gateid()));
    curHardLevel_ = CheckHardLevel(GetChapterIdRPC(idle.gateid()), dungeons.curgatelevel());
    // Has to follow `SetCurChapterId`, which sets this back to 1 when the chapter moves ahead.
    lastHardLevelRPC_ = idle.curlevel();
    SetCurHouseId(GetHouseId(idle.gateid()));

    findFrontier();
    // The next chapter opens once the last gate is passed at difficulty 1; harder difficulties are
    // not required.
    if (lastHouseId_ == gatesPerChapter && IsPassedGate(GetGateId(lastChapterId_, gatesPerChapter), 1))
        IncLastChapterId();
    InsertPastedFB(GetCurChapterIdRPC(), lastHardLevelRPC_);
    SetHangUpGate();
}

// Starts from the idle position and moves to the furthest recorded chapter. With the idle gate in
// chapter 3 and records for 2, 3 and 5, it skips 2 and ends on 5. For the same chapter the record
// wins over the idle position.
void FBData::findFrontier()
{
    lastChapterId_ = curChapterId_;
    lastHardLevel_ = curHardLevel_;
    lastHouseId_ = curHouseId_;
    for (const ChapterRecord& record : records_) {
        const int chapter = GetChapterIdByRPC(record.serverId);
        if (chapter < lastChapterId_ || chapter > finalChapter_)
            continue;
        lastChapterId_ = chapter;
        lastHardLevel_ = record.hardLevel;
        lastHouseId_ = record.gate;
    }
}

int FBData::GetGateId(int chapter, int gate)
{
    // Computed in 64 bits and then clamped, so that a huge chapter number cannot overflow.
    return clampToInt(gateIdBase + std::int64_t{chapter} * idsPerChapter + gate % idsPerChapter);
}

int FBData::GetHouseId(int gateId)
{
    // 10205 gives 5; a number too small to be a gate id gives 1.
    return gateId < gateIdBase ? 1 : gateId % idsPerChapter;
}

int FBData::GetChapterIdRPC2(int chapter)
{
    return clampToInt(std::int64_t{chapter} + serverIdBase);
}

int FBData::GetChapterIdByRPC(int serverId)
{
    return serverId > serverIdBase ? serverId - serverIdBase : 1;
}

std::string FBData::GetGateTitle(int chapter, int gate)
{
    return fmt::format("{}-{}", chapter, gate);
}

int FBData::GetChapterId(int gateId) const
{
    if (gateId >= gateIdBase)
        return (gateId - gateIdBase) / idsPerChapter;
    error(client_.host, "[GetChapterId] It's not gateId!");
    return 1;
}

int FBData::GetChapterIdRPC(int gateId) const
{
    // Dividing the whole id gives the server's number directly: 10205 / 100 is 102, chapter 2.
    if (gateId >= gateIdBase)
        return gateId / idsPerChapter;
    error(client_.host, "[GetChapterIdRPC] It's not gateId!");
    return 1;
}

void FBData::SetCurChapterId(int chapter)
{
    chapter = std::clamp(chapter, 1, finalChapter_);
    // Moving ahead starts the new chapter's counters at 1; moving back leaves them. Callers
    // therefore set the chapter first, then the difficulty and gate.
    if (chapter > curChapterId_) {
        lastHardLevelRPC_ = 1;
        lastHouseId_ = 1;
    }
    curChapterId_ = chapter;
    SetLastChapterId(chapter);
    lastSelectedChapterId_ = std::max(lastSelectedChapterId_, chapter);
    // Reaching the newest chapter clears the red mark that `IncLastChapterId` put up.
    if (curChapterId_ == lastChapterId_)
        showChapterTips(false);
}

void FBData::IncChapterId(std::optional<int> chapter)
{
    const int from = chapter.value_or(curChapterId_);
    if (from >= finalChapter_)
        return;
    SetCurChapterId(from + 1);
    SetCurHardLevel(1);
    SetCurHouseId(1);
}

void FBData::SetCurHardLevel(int hardLevel)
{
    // A difficulty out of range becomes 1, not the nearest valid one.
    curHardLevel_ = hardLevel >= 1 && hardLevel <= maxHardLevel ? hardLevel : 1;
}

void FBData::SetCurHouseId(int gate)
{
    // Gate 0 is allowed, and `SetHangUpGate` takes no snapshot of it. The furthest gate below only
    // ever rises here.
    curHouseId_ = std::clamp(gate, 0, gatesPerChapter);
    lastHouseId_ = std::max(lastHouseId_, curHouseId_);
}

void FBData::IncCurHouseId()
{
    // The test looks at the idle snapshot, while the step is made from the live gate.
    if (IsPassedCurGate())
        SetCurHouseId(curHouseId_ + 1);
}

void FBData::SetLastChapterId(int chapter)
{
    // Never lowers the furthest chapter, because its present value is the lower bound.
    lastChapterId_ = std::clamp(chapter, lastChapterId_, finalChapter_);
}

void FBData::IncLastChapterId()
{
    // Does nothing after the final chapter or while the team's power is too low for the next one.
    const int next = lastChapterId_ + 1;
    if (next > finalChapter_ || client_.teamData.GetPower() < GetChapterPower(GetChapterIdRPC2(next)))
        return;
    SetLastChapterId(next);
    lastHardLevel_ = 1;
    lastHouseId_ = 1;
    showChapterTips(true);
}

void FBData::IncLastHardLevel()
{
    lastHardLevel_ = clampToInt(std::int64_t{lastHardLevel_} + 1);
}

int FBData::GetLastHouseId() const
{
    // On a difficulty below the furthest, all gates count as reached; on one above it, none.
    if (curHardLevel_ == lastHardLevel_)
        return lastHouseId_;
    return curHardLevel_ < lastHardLevel_ ? gatesPerChapter : 0;
}

void FBData::InsertPastedFB(int serverId, int hardLevel)
{
    // A chapter without a record gets one first, so the loop below always finds something to
    // update.
    if (!recordOf(serverId))
        records_.push_back({serverId});
    for (ChapterRecord& record : records_)
        if (record.serverId == serverId)
            record.hardLevel = hardLevel;
}

// A value left out keeps what the record has, and a chapter without a record is not added.
void FBData::UpdateRPCInfo(int chapter, std::optional<int> hardLevel, std::optional<int> gate)
{
    for (ChapterRecord& record : records_) {
        if (record.serverId != GetChapterIdRPC2(chapter))
            continue;
        record.hardLevel = hardLevel.value_or(record.hardLevel);
        if (gate)
            record.gate = GetHouseId(GetGateId(chapter, *gate));
    }
}

int FBData::GetHardLevelRPC(int serverId) const
{
    // For the current chapter the live counter counts, not the record. A chapter without a record
    // gives 0, below any real difficulty.
    if (serverId == GetCurChapterIdRPC())
        return lastHardLevelRPC_;
    const ChapterRecord* record = recordOf(serverId);
    return record ? record->hardLevel : 0;
}

int FBData::GetHouseIdRPC(int serverId) const
{
    if (serverId == GetCurChapterIdRPC())
        return GetLastHouseId();
    const ChapterRecord* record = recordOf(serverId);
    return record ? record->gate : 0;
}

void FBData::SetCurDataList(const TeamDungeonsData& reply)
{
    curDataList_.assign(reply.infodatalist().begin(), reply.infodatalist().end());
}

const FBData::ChapterRecord* FBData::recordOf(int serverId) const
{
    const auto found = std::ranges::find(records_, serverId, &ChapterRecord::serverId);
    return found == records_.end() ? nullptr : &*found;
}

bool FBData::IsPassedGate(int gateId, int hardLevel) const
{
    const int serverId = GetChapterIdRPC(gateId);
    // Pairs compare by difficulty first, then by gate. At a frontier of (2, 3), gate 5 on
    // difficulty 1 and gate 2 on difficulty 2 are passed, but gate 3 on difficulty 2 is not: the
    // frontier is the gate still to be beaten.
    const std::pair frontier(GetHardLevelRPC(serverId), GetHouseIdRPC(serverId));
    return GetChapterId(gateId) <= lastChapterId_ && std::pair(hardLevel, GetHouseId(gateId)) < frontier;
}

bool FBData::IsPassedChapter(int chapter) const
{
    // Only difficulty 1 counts; a single unpassed gate is enough to say no.
    for (int gate = 1; gate <= gatesPerChapter; ++gate)
        if (!IsPassedGate(GetGateId(chapter, gate), 1))
            return false;
    return true;
}

bool FBData::IsPassedCurGate() const
{
    const HangUpGate& idle = curHangUpGate_;
    // The comparison of `IsPassedGate`, made on the snapshot's numbers, so choosing another
    // difficulty or gate on screen does not change the answer.
    return idle.chapterId <= lastChapterId_
        && std::pair(idle.hardLevel, idle.houseId) < std::pair(idle.hardLevelRPC, idle.houseId2);
}

bool FBData::checkOpen(const Unlock& unlock) const
{
    if (isOpen(unlock))
        return true;
    client_.viewUtil.showMsg(unlock.text);
    return false;
}

void FBData::SetHangUpGate()
{
    // With no gate chosen, the earlier snapshot stays.
    if (curHouseId_ == 0)
        return;
    curHangUpGate_ = {
        .chapterId = curChapterId_,
        .chapterId2 = lastChapterId_,
        .chapterIdRPC = GetCurChapterIdRPC(),
        .hardLevel = curHardLevel_,
        .hardLevel2 = lastHardLevel_,
        .hardLevelRPC = lastHardLevelRPC_,
        .houseId = curHouseId_,
        .houseId2 = lastHouseId_,
        .isPassed = IsPassedGate(GetGateId(curChapterId_, curHouseId_), curHardLevel_),
    };
}

void FBData::ResetHangUpGate()
{
    const HangUpGate idle = curHangUpGate_;
    // The chapter goes first because it may reset the server's difficulty and the furthest gate,
    // which the later lines restore.
    SetCurChapterId(idle.chapterId);
    SetLastChapterId(idle.chapterId2);
    SetCurHardLevel(idle.hardLevel);
    SetLastHardLevel(idle.hardLevel2);
    SetLastHardLevelRPC(idle.hardLevelRPC);
    SetCurHouseId(idle.houseId);
    SetLastHouseId(idle.houseId2);
}

bool FBData::checkPower(std::optional<int> serverId, bool notMsg) const
{
    // Without a `serverId` the current chapter's requirement applies; `notMsg` only silences the
    // message, not the check.
    const std::int64_t need = GetChapterPower(serverId.value_or(GetCurChapterIdRPC()));
    const std::int64_t power = client_.teamData.GetPower();
    plog(client_.host, "-->CheckPower[%d], NeedPower[%d]", power, need);
    if (power >= need)
        return true;
    if (!notMsg)
        client_.viewUtil.showMsg(formatMessage("战力不足,所需战力:%d", need));
    return false;
}

void FBData::showChapterTips(bool on)
{
    client_.playerData.status().set_chapter(on);
    client_.host.facade.sendNotification(MVCConst::SHOWREDICON);
}

ChapterConfig FBData::chapterConfig(int serverId) const
{
    return ChapterConfig(client_.config.getFBData().row(serverId));
}

GateConfig FBData::gateConfig(int gateId, int hardLevel) const
{
    // One gate id has a row for each difficulty. If none matches, the empty view makes gold and
    // experience 0.
    for (const Row& row : client_.config.getGatesData().rows(gateId))
        if (const GateConfig gate(row); gate.level() == hardLevel)
            return gate;
    return {};
}

std::optional<int> FBData::difficultyRows(int serverId) const
{
    if (!chapterConfig(serverId)) {
        error(client_.host, "副本章节找不到: 副本ID[%s]", serverId);
        return std::nullopt;
    }
    // Counts the rows of the chapter's gate 1, taken to stand for the whole chapter: for server
    // chapter 102 those of gate 10201.
    return static_cast<int>(client_.config.getGatesData().rows(GetGateId(GetChapterIdByRPC(serverId), 1)).size());
}

int FBData::GetMaxHardLevel(int serverId) const
{
    return std::clamp(difficultyRows(serverId).value_or(1), 1, maxHardLevel);
}

int FBData::CheckHardLevel(int serverId, int hardLevel) const
{
    const int count = difficultyRows(serverId).value_or(1);
    // With 3 rows, a request for 5 becomes 3 and one for 0 becomes 1. A row count outside the
    // range is logged and gives 1, where `GetMaxHardLevel` clamps it.
    if (count >= 1 && count <= maxHardLevel)
        return std::clamp(hardLevel, 1, count);
    error(client_.host, "副本章节最大难度配置出错: 副本ID[%s]", serverId);
    return 1;
}

std::string FBData::GetChapterName(int serverId) const
{
    const ChapterConfig chapter = chapterConfig(serverId);
    return chapter ? chapter.name() : "NULL";
}

std::string FBData::GetGateName(int gateId, int hardLevel) const
{
    // A gate's entry has to be a list of rows, one for each difficulty; any other form is reported
    // on screen, and a blank stands in for the name.
    if (const Table::Entry* entry = client_.config.getGatesData().find(gateId); entry && !entry->isList) {
        client_.viewUtil.showMsg("关卡表导出异常Array");
        return " ";
    }
    const GateConfig gate = gateConfig(gateId, hardLevel);
    return gate ? gate.name() : " ";
}

std::string FBData::GetFBStory(int gateId) const
{
    const GateConfig gate = gateConfig(gateId, curHardLevel_);
    return gate ? gate.story() : "空";
}

std::int64_t FBData::GetGateGold(int chapter, int hardLevel, int gate) const
{
    return std::max<std::int64_t>(gateConfig(GetGateId(chapter, gate), hardLevel).goldPerSecond(), 0);
}

std::int64_t FBData::GetGateExp(int chapter, int hardLevel, int gate) const
{
    return std::max<std::int64_t>(gateConfig(GetGateId(chapter, gate), hardLevel).expPerSecond(), 0);
}

std::int64_t FBData::GetCurGateGold() const
{
    // Chapter and gate come from the idle snapshot, but the difficulty is the live one.
    return GetGateGold(curHangUpGate_.chapterId, curHardLevel_, curHangUpGate_.houseId);
}

std::int64_t FBData::GetCurGateExp() const
{
    return GetGateExp(curHangUpGate_.chapterId, curHardLevel_, curHangUpGate_.houseId);
}

} // namespace annals
