/*
 * Treats a tree of nodes as one effect: its length is that of its longest part that ends, its size
 * is the root's scale, and a restart reaches the particles and the clips that autoplay.
 */
#include "Host/Animation/Effects.h"

#include "Host/Animation/Clip.h"
#include "Host/Animation/Particles.h"

#include <algorithm>
#include <cmath>

namespace annals {

float GetParticleTime(const Ref<Node>& effect)
{
    float longest = 0;
    for (const Ref<Particles>& particles : effect->getInChildren<Particles>(true))
        if (!particles->looping())
            longest = std::max(longest, particles->length());
    // A clip of 3 seconds at speed 2 takes 1.5. The test for a positive speed also keeps the
    // division from zero.
    for (const Ref<Clip>& clip : effect->getInChildren<Clip>(true))
        if (clip->autoplays() && !clip->looping() && clip->speed() > 0)
            longest = std::max(longest, clip->length() / clip->speed());
    return longest;
}

void ScaleParticleSize(const Ref<Node>& effect, float scale)
{
    // With a scale of 2, a node at (-1, 1) becomes (-2, 2).
    effect->setScale({std::copysign(scale, effect->scale().x), std::copysign(scale, effect->scale().y)});
}

void restartEffect(const Ref<Node>& effect)
{
    for (const Ref<Particles>& particles : effect->getInChildren<Particles>(true))
        particles->restart();
    for (const Ref<Clip>& clip : effect->getInChildren<Clip>(true))
        if (clip->autoplays())
            clip->play();
}

} // namespace annals
