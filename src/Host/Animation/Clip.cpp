/*
 * Moves a clip's time and writes the keyframed values of that moment into nodes. read() takes the
 * moves from the template or from the shared library, the play methods set a direction of 1 or -1,
 * and update() advances the time, shows the pose and ends the clip at its edge. A direction of 0
 * means stopped; stop() keeps the time, so playForward() and playBackward() go on from there.
 */
#include "Host/Animation/Clip.h"

#include "Host/Animation/Tweens.h"
#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace annals {
namespace {

void apply(const Keyframes& keys, float seconds, Node& node)
{
    // A channel without keys falls back on the node's present value. ZoomX and ZoomY win over
    // Zoom: with Zoom at 2 and ZoomY at 3, the scale becomes 2 by 3.
    const auto value = [&](Channel channel, float otherwise) { return keys.at(channel, seconds).value_or(otherwise); };
    node.setPosition({value(Channel::MoveX, node.position().x), value(Channel::MoveY, node.position().y)});
    node.setRotation(value(Channel::Turn, node.rotation()));
    node.setScale({value(Channel::ZoomX, value(Channel::Zoom, node.scale().x)),
        value(Channel::ZoomY, value(Channel::Zoom, node.scale().y))});
    node.setAlpha(std::clamp(value(Channel::Fade, node.alpha()), 0.f, 1.f));
    node.setActive(value(Channel::Shown, node.activeSelf() ? 1 : 0) > 0);
}

} // namespace

void Clip::play()
{
    rewind();
    playForward();
}

void Clip::play(std::string_view name, bool loop)
{
    // A name that is already set keeps its moves, so keyframes written in the template are not
    // replaced by a file of that name.
    if (name != settings_.name && scene()) {
        settings_.name = name;
        settings_.moves = scene()->assets.animations.clip(settings_.name);
    }
    settings_.loop = loop;
    play();
}

void Clip::playForward()
{
    direction_ = 1;
}

void Clip::playBackward()
{
    direction_ = -1;
}

void Clip::rewind()
{
    stop();
    time_ = 0;
    show();
}

float Clip::length() const
{
    float longest = 0;
    if (settings_.moves)
        for (const ClipMove& move : *settings_.moves)
            longest = std::max(longest, move.keys.length());
    return longest;
}

void Clip::read(const Attributes& attributes)
{
    attributes.read("clipName", settings_.name);
    attributes.read("speed", settings_.speed);
    attributes.read("loop", settings_.loop);
    attributes.read("autoplay", settings_.autoplay);
    if (attributes.has("times")) {
        ClipMove move{"", Keyframes(attributes, Ease::Linear)};
        attributes.read("target", move.path);
        settings_.moves = std::make_shared<const std::vector<ClipMove>>(1, move);
        // An instance made late in a frame is drawn before its first update.
        if (settings_.autoplay && move.path.empty())
            show();
    } else if (!settings_.name.empty()) {
        settings_.moves = scene()->assets.animations.clip(settings_.name);
    }
}

std::unique_ptr<Component> Clip::clone() const
{
    // The clone starts at time 0 and without the finished callback; only the settings and the
    // enabled state pass over.
    auto copy = std::make_unique<Clip>();
    copy->setEnabled(enabled());
    copy->settings_ = settings_;
    if (settings_.autoplay)
        copy->playForward();
    return copy;
}

void Clip::update(float seconds)
{
    if (!playing())
        return;
    const float end = length();
    time_ += seconds * settings_.speed * direction_;
    const bool wraps = settings_.loop && end > 0;
    // Flooring also wraps backwards: with an end of 2, a time of -0.5 becomes 1.5. A clip of
    // length 0 cannot wrap, so it finishes in its first update even when it loops.
    time_ = wraps ? time_ - end * std::floor(time_ / end) : std::clamp(time_, 0.f, end);
    show();
    if (wraps || (direction_ > 0 ? time_ < end : time_ > 0))
        return;
    // Stopping comes first, so that the callback can start the clip again.
    stop();
    finished_();
}

void Clip::show()
{
    if (!settings_.moves)
        return;
    // A missing node is reported in the first frame only.
    const bool quiet = std::exchange(complained_, true);
    for (const ClipMove& move : *settings_.moves) {
        const Ref<Node> target = move.path.empty() ? node()
            : quiet                                ? node()->find(move.path)
                                                   : node()->child(move.path);
        if (target)
            apply(move.keys, time_, *target.get());
    }
}

} // namespace annals
