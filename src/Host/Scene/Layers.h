#pragma once

namespace annals {

/// Sorting layers, from back to front.
enum class LayerName { Default, Background, Shadow, EffectBehind, Actor, EffectFront, UI, Broadcast, Dialog, Top };

/// Render layers. The last three are drawn by cameras of their own, in this order, above everything else.
enum class CameraLayer { Default = 0, UI = 5, Widgets = 8, UIChild = 9, GameMask = 10, UIGuide = 11, GameTop = 12 };

} // namespace annals
