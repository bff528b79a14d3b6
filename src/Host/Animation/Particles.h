#pragma once

#include "Host/Scene/Canvas.h"
#include "Host/Scene/Component.h"

#include <cstdint>

namespace annals {

/// Throws copies of a picture out of its node's rectangle. They move with the node. A particle's place follows from
/// its age alone, so nothing is stored or stepped for it.
class Particles final : public Cloneable<Particles, Visual> {
public:
    /// Seconds until the last particle has gone; for a loop, the last of the first round.
    float length() const;
    bool looping() const { return loop_; }
    void restart() { elapsed_ = 0; }

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;

private:
    void start() override;
    void update(float seconds) override { elapsed_ += seconds; }
    void drawParticle(const Canvas& canvas, const Rect& source, std::uint64_t serial, float age) const;

    // The template's attributes. A pair is a range that each particle draws from, unless it says otherwise.
    const Picture* picture_ = nullptr;
    int count_ = 12;
    float delay_ = 0;
    float emit_ = 0;
    bool loop_ = false;
    Vec2 life_{1, 1};
    Vec2 direction_{0, 360};
    Vec2 velocity_;
    Vec2 radius_;
    Vec2 gravity_; ///< a vector
    float drag_ = 0;
    Vec2 size_{24, 24};
    float growth_ = 1;
    Vec2 spin_;
    bool aligned_ = false;
    Color color_;
    Color endColor_;
    Blend blend_ = Blend::Normal;

    std::uint64_t seed_ = 0;
    double elapsed_ = 0;
};

} // namespace annals
