#pragma once

#include "Host/Scene/Node.h"

// An effect is a tree of nodes whose particles and clips play by themselves.

namespace annals {

/// Seconds until the last of its particles and clips has ended. Loops do not count, so 0 means that it has no length.
float GetParticleTime(const Ref<Node>& effect);
/// Shows the whole effect at that many times its own size. A mirrored one stays mirrored.
void ScaleParticleSize(const Ref<Node>& effect, float scale);
/// Plays it again from the beginning; hiding an effect only pauses it.
void restartEffect(const Ref<Node>& effect);

} // namespace annals
