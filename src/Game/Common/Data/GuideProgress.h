#pragma once

#include "Define/Map.h"
#include "Protocol/Records.h"

#include <cstdint>

namespace com::pvrk::proto {
class DungeonsLoadData;
class TeamDungeonsData;
} // namespace com::pvrk::proto

namespace annals {

class Client;

/// A simpler account of the campaign, which is kept only while the tutorial runs. Chapters go by their server ids.
class GuideProgress {
public:
    /// The furthest gate passed in a chapter.
    struct Furthest {
        int id = 0;           ///< the chapter
        std::int64_t idx = 0; ///< the gate id
        int lvl = 0;          ///< the difficulty

        bool operator==(const Furthest&) const = default;
    };

    explicit GuideProgress(Client& client);

    // The gate idled on.
    int guideCurChapterId = 101;
    int guideCurHouseId = 10101;
    int guideCurHardLvl = 1;
    Map<int, Furthest> guideChaptersMap;

    void reset(const DungeonsLoadData& dungeons);
    void guideSetCurHangHouseInfo(int serverId, int gateId, int hardLevel);
    void guideCurChapterMaxHouseAndLvl(const TeamDungeonsData& reply);

private:
    void storeChapter(const TeamDungeonsData& chapter);
    void store(const Furthest& furthest);

    Client& client_;
};

} // namespace annals
