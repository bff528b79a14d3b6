#pragma once

/// The screen's margins, in UI units.
namespace annals::Constants {

inline constexpr float PaddingTop = 120;
inline constexpr float PaddingBottom = 170;
inline constexpr float PaddingLeft = 0;
inline constexpr float PaddingRight = 0;

} // namespace annals::Constants
