#pragma once

/// The numbers of the render layers, and the two masks.
namespace annals::GameLayers {

inline constexpr int Nothing = -2;
inline constexpr int Everything = -1;
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnorRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Widgets = 8;
inline constexpr int UIChild = 9;
inline constexpr int GameMask = 10;
inline constexpr int UIGuide = 11;

} // namespace annals::GameLayers
