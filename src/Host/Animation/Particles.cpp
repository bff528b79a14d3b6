/*
 * Draws a burst or an endless stream of particles without keeping any state for a single one.
 * Updates only add to the elapsed time. From it, draw() works out which particles have been born,
 * their ages and a serial number for each, and drawParticle() derives everything else from serial
 * and age. The seed taken in start() must stay fixed while the particles run, or they would jump
 * between frames.
 */
#include "Host/Animation/Particles.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace annals {
namespace {

// As fractions of a particle's life.
constexpr float fadeIn = 0.08f;
constexpr float fadeOut = 0.4f;

float within(Random& random, Vec2 range)
{
    return std::lerp(range.x, range.y, static_cast<float>(random.real(0, 1)));
}

} // namespace

float Particles::length() const
{
    return delay_ + emit_ + std::max(life_.x, life_.y);
}

void Particles::read(const Attributes& attributes)
{
    if (std::string name; attributes.read("sprite", name))
        picture_ = scene()->assets.pictures.find(name);
    attributes.read("count", count_);
    attributes.read("delay", delay_);
    attributes.read("emit", emit_);
    attributes.read("loop", loop_);
    attributes.read("life", life_);
    attributes.read("direction", direction_);
    attributes.read("velocity", velocity_);
    attributes.read("radius", radius_);
    attributes.read("gravity", gravity_);
    attributes.read("drag", drag_);
    attributes.read("size", size_);
    attributes.read("growth", growth_);
    attributes.read("spin", spin_);
    attributes.read("aligned", aligned_);
    attributes.read("color", color_);
    // Without an endColor the colour stays the same for life, so this has to come between the two
    // reads.
    endColor_ = color_;
    attributes.read("endColor", endColor_);
    attributes.choose("blend", blend_, {"normal", "additive"});
}

void Particles::start()
{
    // The random part fills the upper half, which leaves the lower 32 bits for the serial that is
    // added to it.
    seed_ = static_cast<std::uint64_t>(scene()->random.integer(0, std::numeric_limits<int>::max())) << 32;
}

void Particles::draw(const Canvas& canvas)
{
    // A loop repeats after this time. It is no shorter than the longest life, so a particle has
    // gone before its index is born again.
    const double round = std::max({emit_, life_.x, life_.y});
    if (!picture_ || round <= 0 || (!loop_ && elapsed_ > length()))
        return;
    const Rect source = node()->rect();
    for (int index = 0; index < count_; ++index) {
        // Births are spread evenly over emit_: with 2 seconds and 4 particles they come at 0, 0.5,
        // 1 and 1.5 after the delay.
        const double sinceBirth = elapsed_ - delay_ - static_cast<double>(emit_) * index / count_;
        if (sinceBirth < 0)
            continue;
        const double rounds = loop_ ? std::floor(sinceBirth / round) : 0;
        // Differs for each birth, so a loop does not repeat its particles: with a count of 4,
        // index 1 in round 2 has serial 9.
        const auto serial = static_cast<std::uint64_t>(rounds * count_ + index);
        drawParticle(canvas, source, serial, static_cast<float>(sinceBirth - rounds * round));
    }
}

void Particles::drawParticle(const Canvas& canvas, const Rect& source, std::uint64_t serial, float age) const
{
    // The same serial gives the same sequence in every frame. The draws below must therefore keep
    // their order and not depend on age; one inserted between them changes all that follow.
    Random random(seed_ + serial);
    const float life = within(random, life_);
    if (age >= life)
        return;
    const float progress = age / life;

    // Steps of the golden ratio spread even a few particles evenly over the directions.
    const auto share = static_cast<float>(std::fmod(static_cast<double>(serial) * std::numbers::phi, 1));
    const Vec2 heading = Affine::place({}, std::lerp(direction_.x, direction_.y, share)).xAxis;
    const float speed = within(random, velocity_);
    const float slowing = std::exp(-drag_ * age);
    // The distance under a speed that decays exponentially. Without drag the formula would be 0 /
    // 0, so plain speed times age takes its place.
    const float travelled = speed * (drag_ > 0 ? (1 - slowing) / drag_ : age);
    const Vec2 birthplace{within(random, {source.left, source.right}), within(random, {source.bottom, source.top})};
    const Vec2 place = birthplace + heading * (within(random, radius_) + travelled) + gravity_ * (age * age / 2);

    const Vec2 motion = heading * (speed * slowing) + gravity_ * age;
    const float facing = aligned_ ? std::atan2(motion.y, motion.x) * 180 / std::numbers::pi_v<float> : 0;
    const float degrees = facing + within(random, spin_) * age;

    // Every particle is one picture of the largest size, scaled, so that it is rasterised only once.
    const float largest = std::max({size_.x, size_.y, 1.f});
    // With sizes from 12 to 24 the picture is laid out 24 wide, and a particle of size 12 gets
    // scale 0.5 before growth.
    const float scale = within(random, size_) / largest * std::lerp(1.f, growth_, progress);
    const Rect area = Rect::around({}, picture_->size * (largest / picture_->size.x));

    Color color = mixed(color_, endColor_, progress);
    // Full strength lasts from 0.08 to 0.6 of the life; at 0.8 the last term gives 0.2 / 0.4 =
    // 0.5.
    color.a *= std::min({1.f, progress / fadeIn, (1 - progress) / fadeOut});
    canvas.transformed(Affine::place(place, degrees, {scale, scale})).draw(PictureShape{picture_, area, blend_}, color);
}

} // namespace annals
