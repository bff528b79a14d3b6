/*
 * Loads skeletons, skins and clips on demand and keeps them, so that the figures and clips of a
 * scene share one copy. A caller asks for a skeleton by name, takes a skin from it and passes both
 * to dress(), which works out what each bone wears and has FigureArt compose the pictures. The
 * maps make an entry before they fill it, so a failed read stays there as null and is not
 * repeated.
 */
#include "Host/Animation/Animations.h"

#include "Host/Animation/FigureFiles.h"
#include "Host/Animation/Tweens.h"
#include "Host/Animation/XmlFile.h"

namespace annals {
namespace {

// A slot worn with an empty value gives no piece: "hat" worn as "crown" gives "hat/crown", while
// an empty "hat" adds nothing.
std::vector<std::string> piecesOn(const Skeleton::Bone& bone, const Outfit& outfit)
{
    std::vector<std::string> pieces;
    for (const std::string& slot : bone.slots)
        if (const auto worn = outfit.find(slot); worn != outfit.end() && !worn->second.empty())
            pieces.push_back(slot + "/" + worn->second);
    return pieces;
}

} // namespace

Animations::Animations(Log& log, const std::filesystem::path& assets, Pictures& pictures)
    : log_(log)
    , assets_(assets)
    , art_(log, assets / "Figures" / "Pieces", pictures)
{
}

const Skeleton* Animations::skeleton(const std::string& name)
{
    // The skins must be in place first and stay unchanged, because the skeletons keep pointers to
    // elements of this vector.
    if (!skins_)
        skins_ = readSkins(log_, assets_ / "Figures");
    const auto [entry, isNew] = skeletons_.try_emplace(name);
    if (isNew)
        entry->second = readSkeleton(log_, assets_ / "Figures", name, *skins_);
    return entry->second ? &*entry->second : nullptr;
}

const std::vector<Cutout>& Animations::dress(
    const Skeleton& skeleton, const Skin& skin, const Skeleton::Animation* animation)
{
    // Keyed by address, so the same three objects are dressed once. The result has one cutout per
    // bone, in the order of skeleton.bones.
    const auto [entry, isNew] = costumes_.try_emplace({&skeleton, &skin, animation});
    if (!isNew)
        return entry->second;
    // Inserting keeps what is there, so the strongest choice goes first.
    Outfit outfit = animation ? animation->outfit : Outfit();
    outfit.insert(skin.outfit.begin(), skin.outfit.end());
    outfit.insert(skeleton.outfit.begin(), skeleton.outfit.end());
    for (const Skeleton::Bone& bone : skeleton.bones)
        entry->second.push_back(art_.compose(piecesOn(bone, outfit), skin));
    return entry->second;
}

std::shared_ptr<const std::vector<ClipMove>> Animations::clip(const std::string& name)
{
    const auto [entry, isNew] = clips_.try_emplace(name);
    if (isNew)
        entry->second = readClip(name);
    return entry->second;
}

std::shared_ptr<const std::vector<ClipMove>> Animations::readClip(const std::string& name) const
{
    const XmlFile file(log_, assets_ / "Clips" / (name + ".xml"), "clip");
    if (!file.root())
        return nullptr;
    std::vector<ClipMove> moves;
    for (const pugi::xml_node move : file.root().children("move")) {
        const Attributes attributes = file.attributesOf(move, {"times", "ease"});
        std::string path;
        attributes.read("node", path);
        moves.push_back({path, Keyframes(attributes, Ease::Linear)});
        attributes.complainOfUnread();
    }
    return std::make_shared<const std::vector<ClipMove>>(std::move(moves));
}

} // namespace annals
