#pragma once

#include "Host/Animation/FigureArt.h"
#include "Host/Animation/Skeleton.h"

#include <memory>
#include <tuple>

namespace annals {

/// One node's share of a clip.
struct ClipMove {
    std::string path; ///< below the clip's node; empty for that node itself
    Keyframes keys;
};

/// The skeletons, skins and clips. Each is read on first use and lives as long as this library; one that is missing or
/// damaged is an error in the log, once, and null.
class Animations {
public:
    Animations(Log& log, const std::filesystem::path& assets, Pictures& pictures);

    const Skeleton* skeleton(const std::string& name);
    /// A cutout for each bone, as the skin looks while the animation, if any, plays.
    const std::vector<Cutout>& dress(const Skeleton& skeleton, const Skin& skin, const Skeleton::Animation* animation);
    std::shared_ptr<const std::vector<ClipMove>> clip(const std::string& name);

private:
    std::shared_ptr<const std::vector<ClipMove>> readClip(const std::string& name) const;

    Log& log_;
    std::filesystem::path assets_;
    FigureArt art_;
    std::optional<std::vector<Skin>> skins_;
    std::map<std::string, std::optional<Skeleton>> skeletons_;
    std::map<std::tuple<const Skeleton*, const Skin*, const Skeleton::Animation*>, std::vector<Cutout>> costumes_;
    std::map<std::string, std::shared_ptr<const std::vector<ClipMove>>> clips_;
};

} // namespace annals
