/*
 * Keeps the configured periods and the remaining seconds for each pair of gate and difficulty. A
 * dungeon reply fills both maps through `restart`; after that, reads and writes go to the pair
 * that `FBData`'s idle snapshot names, so the answers change as soon as the snapshot does. Nothing
 * here counts down by itself: the remaining seconds move only through the two setters or a new
 * reply. A separate running total of seconds is kept in a local file.
 */
#include "Game/Common/Data/GateTimers.h"

#include "Define/Logging.h"
#include "Game/Common/Client.h"
#include "Game/Common/Const/DataPath.h"
#include "Game/Common/Data/FBData.h"
#include "Host/Host.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr char totalKey[] = "CT";

double notNegative(double seconds)
{
    return seconds > 0 ? seconds : 0;
}

double progress(double remaining, double period)
{
    // With 30 of 120 seconds left this is 0.75. A period of 0 counts as run out and is never
    // divided by.
    return period > 0 ? std::clamp(1 - remaining / period, 0.0, 1.0) : 1;
}

} // namespace

GateTimers::GateTimers(Client& client)
    : client_(client)
    , file_(client.host.files, GateDataPath)
{
}

void GateTimers::InitTimeList(const TeamDungeonsData& reply, int hardLevel)
{
    if (reply.infodatalist().empty())
        return;

    totalTime_ = LoadData().value_or(totalTime_);
    const FBData& campaign = client_.fbData;
    for (const GateInfoData& gate : reply.infodatalist())
        if (gate.has_gateid())
            restart(gate, campaign.CheckHardLevel(campaign.GetChapterIdRPC(gate.gateid()), hardLevel));
}

void GateTimers::SetHangGateTime(double seconds)
{
    // `[]` adds an entry if the gate has none yet, with the other countdown at 0.
    lastTimeList_[hangUpKey()].lock = notNegative(seconds);
}

void GateTimers::SetHangBoxTime(double seconds)
{
    lastTimeList_[hangUpKey()].chest = notNegative(seconds);
}

double GateTimers::GetHangTimeProcess() const
{
    return progress(GetHangGateTime(), GetCfgGateTime());
}

double GateTimers::GetChestTimeProcess(ChestKind kind) const
{
    return progress(GetHangBoxTime(), kind == ChestKind::First ? GetCfgFirstBoxTime() : GetCfgBoxTime());
}

void GateTimers::SetRewardsCount(const Ref<Label>& label, std::int64_t count)
{
    label->setText(fmt::format("{}/{}", std::max<std::int64_t>(count, 0), maxChests));
}

std::optional<double> GateTimers::LoadData() const
{
    if (file_.empty())
        return std::nullopt;
    // A file that has content but no total gives 0, not nothing, and `InitTimeList` then takes
    // that 0 over the total in memory.
    return notNegative(file_.number(totalKey).value_or(0));
}

void GateTimers::SaveData()
{
    const double now = client_.host.clock.timeSinceLevelLoad();
    // `exchange` returns the time of the last save while storing the new one, so saves at 40 and
    // 100 seconds add 40 and 60.
    totalTime_ += now - std::exchange(countTime_, now);
    file_.setNumber(totalKey, totalTime_);
}

void GateTimers::restart(const GateInfoData& gate, int hardLevel)
{
    const Key key{gate.gateid(), hardLevel};
    const GateConfig config = client_.fbData.gateConfig(gate.gateid(), hardLevel);
    if (!config) {
        lastTimeList_[key] = {notNegative(gate.gatesecond()), notNegative(gate.boxsecond())};
        return;
    }

    const Periods periods{config.lockSeconds(), config.firstChestSeconds(), config.laterChestSeconds()};
    if (periods.lock == 0 || periods.firstChest == 0 || periods.laterChest == 0)
        error(client_.host, "关卡/宝箱倒计时为零, 关卡ID: %s", gate.gateid());
    cfgTimeList_[key] = periods;

    // Once a chest has been counted the later period applies. The reply's seconds are time already
    // spent: a lock of 600 with 150 spent leaves 450.
    const double chestPeriod = gate.totalboxcount() > 0 ? periods.laterChest : periods.firstChest;
    lastTimeList_[key] = {notNegative(periods.lock - gate.gatesecond()), notNegative(chestPeriod - gate.boxsecond())};
}

GateTimers::Key GateTimers::hangUpKey() const
{
    return {client_.fbData.GetCurGateId(), client_.fbData.GetHangUpGate().hardLevel};
}

GateTimers::Periods GateTimers::periods() const
{
    const auto found = cfgTimeList_.find(hangUpKey());
    return found == cfgTimeList_.end() ? Periods() : found->second;
}

GateTimers::Countdowns GateTimers::countdowns() const
{
    const auto found = lastTimeList_.find(hangUpKey());
    return found == lastTimeList_.end() ? Countdowns() : found->second;
}

} // namespace annals
