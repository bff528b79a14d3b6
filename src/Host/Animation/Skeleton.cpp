/*
 * Computes where each bone of a figure stands at a moment of an animation. pose() walks the bones
 * once, adds the animation's changes to the resting values and applies the parent's transform.
 * This works in one pass only because parents precede their children in the list.
 */
#include "Host/Animation/Skeleton.h"

#include <algorithm>

namespace annals {
namespace {

// The pointer leads into the animation's own map. Null means that the bone rests.
const Keyframes* moveOf(const Skeleton::Animation* animation, const std::string& bone)
{
    if (!animation)
        return nullptr;
    const auto found = animation->moves.find(bone);
    return found == animation->moves.end() ? nullptr : &found->second;
}

} // namespace

const Skin* Skeleton::findSkin(std::string_view name) const
{
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found == skins.end() ? nullptr : *found;
}

void Skeleton::pose(const Animation* animation, float seconds, std::vector<Joint>& joints) const
{
    joints.clear();
    for (const Bone& bone : bones) {
        const Keyframes* move = moveOf(animation, bone.name);
        // Changes are added to the resting values, so 0 stands for no change.
        const auto change = [&](Channel channel) { return move ? move->at(channel, seconds).value_or(0) : 0; };
        const Vec2 position = bone.position + Vec2{change(Channel::MoveX), change(Channel::MoveY)};
        // Moves are in bone units and scaled along with the position: 10 moved by 4 at scale 0.5
        // lands at 7.
        const Affine local = Affine::place(position * scale, bone.angle + change(Channel::Turn));
        // Joints have the same indices as bones, so the parent's joint is already there. Alpha is
        // not inherited from it.
        joints.push_back(
            {bone.parent ? joints[*bone.parent].transform * local : local, bone.alpha + change(Channel::Fade)});
    }
}

} // namespace annals
