#pragma once

#include "Host/Animation/Keyframes.h"
#include "Host/Animation/Skin.h"

namespace annals {

/// The joints of a figure and the ways in which they move. docs/FIGURES.md describes its file.
struct Skeleton {
    struct Bone {
        std::string name;
        std::string parentName;
        std::optional<std::size_t> parent;
        Vec2 position;
        float angle = 0;
        float alpha = 1;
        int depth = 0;
        std::vector<std::string> slots; ///< the layers of its picture, from the bottom up
    };

    struct Animation {
        float length = 0;
        Outfit outfit;                          ///< worn while it plays: an expression, say
        std::map<std::string, Keyframes> moves; ///< by bone; the values add to the bone's own
    };

    struct Joint {
        Affine transform; ///< to the figure's node
        float alpha = 1;
    };

    float scale = 1;         ///< UI units for each unit of the bones and pieces
    Outfit outfit;           ///< what a skin wears unless it says otherwise
    std::vector<Bone> bones; ///< a parent comes before its children
    std::vector<std::size_t> drawOrder;
    std::map<std::string, Animation, std::less<>> animations;
    std::vector<const Skin*> skins;

    const Skin* findSkin(std::string_view name) const;
    /// Places every bone; at rest without an animation.
    void pose(const Animation* animation, float seconds, std::vector<Joint>& joints) const;
};

} // namespace annals
