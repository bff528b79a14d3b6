#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace annals {

/// What a step of the tutorial shows.
enum class GuideType {
    NPC = 0,        ///< the guide speaks; a tap continues
    Player = 1,     ///< the player speaks; a tap continues
    MouseGuide = 2, ///< a control is lifted and pointed at; its own action continues
    TimeShow = 3,   ///< the guide speaks about a lifted control; a tap continues once the time is over
};

/// One step of the tutorial. Lines and paths are the texts themselves, looked up in `GuideConst` when the table loads.
struct GuideRecord {
    int bStep = 0;
    int sStep = 0;
    GuideType tp = GuideType::NPC;
    std::string word;
    std::string path;
    double time = 0;
    int endType = 0;  ///< 0 goes on, 1 pauses, 2 ends
    int saveType = 0; ///< 0 saves `bStep` - 1, 1 saves `bStep`, 2 saves `bStep` once the feature confirms
    std::string_view mName;
};

/// A place in the script: its position from 1, and the record there.
using GuideTab = std::pair<int, const GuideRecord*>;

namespace GuideStep {

/// The whole script, in play order.
std::span<const GuideRecord> stepList();

/// The big step of the last record: a saved step from here on means the tutorial is over.
int getFinalGuideStep();

/// The record after a position; with `sStep` -1, the first record of the first big step above `bStep`.
std::optional<GuideTab> getNextTab(int bStep, int sStep);

/// Builds a script of one's own, for testing the walk.
std::optional<GuideTab> nextTabIn(std::span<const GuideRecord> list, int bStep, int sStep);

} // namespace GuideStep

namespace GuideConst {

/// A line or a path by its key, "const_14"; empty for an unknown key.
std::string_view GuideWordInfo(std::string_view key);
/// The number of keys that name lines and that name paths.
std::pair<int, int> keyCounts();

} // namespace GuideConst

} // namespace annals
