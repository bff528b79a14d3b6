#pragma once

#include "Define/LocalFile.h"
#include "Host/Base/Ref.h"
#include "Protocol/Records.h"

#include <map>

namespace com::pvrk::proto {
class GateInfoData;
class TeamDungeonsData;
} // namespace com::pvrk::proto

namespace annals {

class Client;
class Label;

enum class ChestKind { First, Later };

/// The two countdowns of each gate, in seconds: its lock and its next chest. All but `InitTimeList` work on the gate
/// idled on, and read 0 where nothing is known of it.
class GateTimers {
public:
    static constexpr int maxChests = 3;

    explicit GateTimers(Client& client);

    /// Takes the periods and restarts the countdowns of the gates in a dungeon reply.
    void InitTimeList(const TeamDungeonsData& reply, int hardLevel);

    // The configured periods.
    double GetCfgGateTime() const { return periods().lock; }
    double GetCfgBoxTime() const { return periods().laterChest; }
    double GetCfgFirstBoxTime() const { return periods().firstChest; }

    // What remains, which is never below 0.
    double GetHangGateTime() const { return countdowns().lock; }
    double GetHangBoxTime() const { return countdowns().chest; }
    void SetHangGateTime(double seconds);
    void SetHangBoxTime(double seconds);

    // From 0, just begun, to 1, run out.
    double GetHangTimeProcess() const;
    double GetChestTimeProcess(ChestKind kind) const;

    /// Writes the waiting chests as "2/3".
    static void SetRewardsCount(const Ref<Label>& label, std::int64_t count);

    /// The total of seconds in the local file; nothing when the file is empty.
    std::optional<double> LoadData() const;
    /// Adds the seconds since the last save to the total, and writes it.
    void SaveData();

private:
    using Key = std::pair<int, int>; ///< gate id and difficulty

    struct Periods {
        double lock = 0;
        double firstChest = 0;
        double laterChest = 0;
    };

    struct Countdowns {
        double lock = 0;
        double chest = 0;
    };

    void restart(const GateInfoData& gate, int hardLevel);
    Key hangUpKey() const;
    Periods periods() const;
    Countdowns countdowns() const;

    Client& client_;
    LocalFile file_;
    std::map<Key, Periods> cfgTimeList_;
    std::map<Key, Countdowns> lastTimeList_;
    double totalTime_ = 0;
    double countTime_ = 0;
};

} // namespace annals
