/*
 * Plays a skeleton's animations in a skin and draws the result bone by bone. read(), setSkin() and
 * play() fill look_, update() advances the time and counts rounds, and forEachCutout() poses the
 * joints and pairs them with their pictures for both draw() and bounds(). Skeletons and skins
 * belong to the scene's animation library, and the figure only points at them. The posed joints
 * stay in joints_, where askForLooks() takes them up after a drawing.
 */
#include "Host/Animation/Figure.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"
#include "Host/Services/Random.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace annals {

std::vector<std::string> Figure::skins() const
{
    std::vector<std::string> names;
    if (look_.skeleton)
        for (const Skin* skin : look_.skeleton->skins)
            names.push_back(skin->name);
    return names;
}

bool Figure::hasSkin(std::string_view name) const
{
    return look_.skeleton && look_.skeleton->findSkin(name);
}

std::string Figure::skin() const
{
    return look_.skin ? look_.skin->name : std::string();
}

void Figure::setSkin(std::string_view name)
{
    if (hasSkin(name))
        look_.skin = look_.skeleton->findSkin(name);
    else if (look_.skeleton)
        scene()->log.error("The figure {} has no skin \"{}\"", node()->path(), name);
}

void Figure::play(std::string_view animation, bool loop)
{
    stop();
    if (!look_.skeleton)
        return;
    const auto found = look_.skeleton->animations.find(animation);
    if (found == look_.skeleton->animations.end())
        return scene()->log.error("The figure {} has no animation \"{}\"", node()->path(), animation);
    look_.animation = &found->second;
    look_.animationName = found->first;
    look_.loop = loop;
}

void Figure::stop()
{
    look_.animation = nullptr;
    look_.animationName.clear();
    look_.loop = false;
    elapsed_ = 0;
    loopCount_ = 0;
}

void Figure::read(const Attributes& attributes)
{
    std::string name;
    // The skeleton comes first, because the skin and the animation are looked up in it.
    if (attributes.read("skeleton", name))
        look_.skeleton = scene()->assets.animations.skeleton(name);
    if (attributes.read("skin", name))
        setSkin(name);
    if (attributes.read("animation", name))
        play(name, true);
    attributes.read("color", look_.tint);
}

std::unique_ptr<Component> Figure::clone() const
{
    auto copy = std::make_unique<Figure>();
    copy->setEnabled(enabled());
    // The time, the round count and the completion stay behind, so a clone begins its animation
    // afresh.
    copy->look_ = look_;
    return copy;
}

void Figure::start()
{
    // A random share of a round, from 0 to 1; poseTime() applies it to loops only.
    phase_ = static_cast<float>(scene()->random.real(0, 1));
}

void Figure::update(float seconds)
{
    // An animation that has ended and does not loop needs no more time, so it completes once.
    if (!look_.animation || (loopCount_ > 0 && !look_.loop))
        return;
    const float length = look_.animation->length;
    elapsed_ += seconds;
    if (elapsed_ < length)
        return;
    const bool wraps = look_.loop && length > 0;
    // A long frame may hold several rounds: with a length of 2 and 5 seconds elapsed, the count
    // grows by 2, 1 second remains, and the completion is called once with the total.
    loopCount_ += wraps ? static_cast<int>(elapsed_ / length) : 1;
    elapsed_ = wraps ? std::fmod(elapsed_, length) : length;
    // This comes last, because the callback may call play() or stop(), which reset the values
    // above.
    completion_(loopCount_);
}

float Figure::poseTime() const
{
    const float length = look_.animation ? look_.animation->length : 0;
    // With a length of 2, a phase of 0.75 and 1 second elapsed, a loop is posed at 0.5. Without a
    // loop the phase is left out, so the animation runs from its first pose to its last.
    return look_.loop && length > 0 ? std::fmod(elapsed_ + phase_ * length, length) : elapsed_;
}

template <class Visit>
void Figure::forEachCutout(Visit visit)
{
    if (!look_.skin)
        return;
    const Skeleton& skeleton = *look_.skeleton;
    const bool finished = loopCount_ > 0 && !look_.loop;
    // The expression ends with the animation, although the pose stays.
    const auto& cutouts = scene()->assets.animations.dress(skeleton, *look_.skin, finished ? nullptr : look_.animation);
    const Affine toUnits = Affine::place({}, 0, {skeleton.scale, skeleton.scale});
    skeleton.pose(look_.animation, poseTime(), joints_);
    for (const std::size_t bone : skeleton.drawOrder)
        if (cutouts[bone].picture && joints_[bone].alpha > 0)
            visit(PictureShape{cutouts[bone].picture, toUnits.bounds(cutouts[bone].area)}, joints_[bone]);
}

void Figure::draw(const Canvas& canvas)
{
    forEachCutout([&](const PictureShape& shape, const Skeleton::Joint& joint) {
        canvas.transformed(joint.transform).draw(shape, look_.tint.withAlpha(alpha() * std::min(joint.alpha, 1.f)));
    });
    // This follows the cutouts, because askForLooks() uses the joints that they have just posed.
    // Clearing the flag here makes one request last for one drawing.
    if (std::exchange(preparingLooks_, false))
        askForLooks(canvas);
}

/// Each bone's pictures in the resting look and in every animation's, where the bone lies now.
void Figure::askForLooks(const Canvas& canvas)
{
    if (!look_.skin)
        return;
    const Skeleton& skeleton = *look_.skeleton;
    const Affine toUnits = Affine::place({}, 0, {skeleton.scale, skeleton.scale});
    // Several animations may show the same picture on a bone, so each pair of bone and picture is
    // asked for once.
    std::set<std::pair<std::size_t, const Picture*>> asked;
    const auto ask = [&](const Skeleton::Animation* animation) {
        const auto& cutouts = scene()->assets.animations.dress(skeleton, *look_.skin, animation);
        for (std::size_t bone = 0; bone < cutouts.size() && bone < joints_.size(); ++bone)
            if (cutouts[bone].picture && asked.emplace(bone, cutouts[bone].picture).second)
                canvas.transformed(joints_[bone].transform)
                    .prepare(PictureShape{cutouts[bone].picture, toUnits.bounds(cutouts[bone].area)});
    };
    ask(nullptr);
    for (const auto& [name, animation] : skeleton.animations)
        ask(&animation);
}

Rect Figure::bounds()
{
    Rect all;
    forEachCutout([&](const PictureShape& shape, const Skeleton::Joint& joint) {
        const Rect area = joint.transform.bounds(shape.area);
        all = all.empty() ? area : all.united(area);
    });
    return all;
}

} // namespace annals
