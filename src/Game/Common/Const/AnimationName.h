#pragma once

#include <string_view>

/// The animations of battle and dungeon figures.
namespace annals::AnimationName {

inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view SKILL = "skill";
inline constexpr std::string_view ATK = "attack";
inline constexpr std::string_view HIT = "hit";

} // namespace annals::AnimationName
