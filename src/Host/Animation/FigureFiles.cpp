/*
 * Reads skins and skeletons from XML into the structures that figures use. A skin gathers the
 * looks it names and then its own outfit and colours. A skeleton starts as its base, read
 * recursively, or empty; amend() lays the file's own bones and animations over it, linkBones()
 * orders the bones and resolves parent names to indexes, and then the matching skins are attached.
 * A skeleton that cannot be used at one level of the chain leaves those built on it with nothing
 * too.
 */
#include "Host/Animation/FigureFiles.h"

#include "Host/Animation/Tweens.h"
#include "Host/Animation/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace annals {
namespace {

using Bone = Skeleton::Bone;

// The file asked for is level 0 and a base may be read up to level 8, so nine files can build on
// each other. The limit ends a chain that leads back to itself.
constexpr int deepestBase = 8;

void readOutfit(pugi::xml_node element, Outfit& outfit)
{
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const std::string slot = attribute.name(); slot != "name" && slot != "skeleton" && slot != "looks")
            outfit[slot] = attribute.value();
}

void applyLook(const XmlFile& file, pugi::xml_node look, Skin& skin)
{
    readOutfit(look, skin.outfit);
    const pugi::xml_node colours = look.child("colours");
    const Attributes attributes = file.attributesOf(colours);
    // A colour given again takes the place of the earlier one, as with slots. Without a colours
    // element there are no attributes, and the palette stays as it is.
    for (const pugi::xml_attribute colour : colours.attributes())
        attributes.read(colour.name(), skin.palette[colour.name()]);
}

Skin readSkin(const XmlFile& file, pugi::xml_node element)
{
    Skin skin;
    skin.name = element.attribute("name").value();
    skin.skeleton = element.attribute("skeleton").value();
    // Later looks override earlier ones, and the skin's own attributes override them all, so the
    // order of these steps matters. An unknown look is reported and skipped.
    for (const std::string_view name : wordsOf(element.attribute("looks").value())) {
        if (const pugi::xml_node look = file.root().find_child_by_attribute("look", "name", std::string(name).c_str()))
            applyLook(file, look, skin);
        else
            file.complain(fmt::format("the skin \"{}\" has the unknown look \"{}\"", skin.name, name));
    }
    applyLook(file, element, skin);
    return skin;
}

/// Adds a bone, or amends the base's bone of that name.
void readBone(const Attributes& attributes, std::vector<Bone>& bones)
{
    std::string name;
    attributes.read("name", name);
    const auto known = std::ranges::find(bones, name, &Bone::name);
    Bone& bone = known == bones.end() ? bones.emplace_back() : *known;
    bone.name = name;
    attributes.read("parent", bone.parentName);
    attributes.read("x", bone.position.x);
    attributes.read("y", bone.position.y);
    attributes.read("angle", bone.angle);
    attributes.read("alpha", bone.alpha);
    attributes.read("depth", bone.depth);
    if (std::string layers; attributes.read("layers", layers)) {
        const auto slots = wordsOf(layers);
        // A new list of layers replaces the base's whole list; it does not add to it.
        bone.slots.assign(slots.begin(), slots.end());
    }
    attributes.complainOfUnread();
}

Skeleton::Animation readAnimation(const XmlFile& file, pugi::xml_node element, const std::vector<Bone>& bones)
{
    Skeleton::Animation animation;
    readOutfit(element.child("wear"), animation.outfit);
    for (const pugi::xml_node move : element.children("move")) {
        const Attributes attributes = file.attributesOf(move, {"times", "ease"});
        std::string bone;
        attributes.read("bone", bone);
        if (std::ranges::find(bones, bone, &Bone::name) == bones.end())
            file.complain(fmt::format("there is no bone \"{}\" to move", bone));
        Keyframes keys(attributes, Ease::InOutSine);
        animation.length = std::max(animation.length, keys.length());
        animation.moves.insert_or_assign(bone, std::move(keys));
        attributes.complainOfUnread();
    }
    return animation;
}

/// Puts parents before their children. False when a bone's parent is missing or descends from it.
bool linkBones(Skeleton& skeleton)
{
    // Each round takes the first bone whose parent is already linked. With "arm" on "body" written
    // before "body", the result is body, arm, and the arm's parent is index 0. When no waiting
    // bone qualifies, the rest hang on a missing bone or on each other.
    std::vector<Bone> waiting = std::exchange(skeleton.bones, {});
    std::vector<Bone>& linked = skeleton.bones;
    const auto parentOf = [&](const Bone& bone) { return std::ranges::find(linked, bone.parentName, &Bone::name); };
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(
            waiting, [&](const Bone& bone) { return bone.parentName.empty() || parentOf(bone) != linked.end(); });
        if (next == waiting.end())
            return false;
        // A bone taken from a base still has its index from the base's order, which may no longer
        // fit.
        next->parent.reset();
        if (!next->parentName.empty())
            next->parent = static_cast<std::size_t>(parentOf(*next) - linked.begin());
        linked.push_back(std::move(*next));
        waiting.erase(next);
    }
    skeleton.drawOrder.resize(linked.size());
    std::iota(skeleton.drawOrder.begin(), skeleton.drawOrder.end(), std::size_t{0});
    // Bones of equal depth keep their linked order: depths 0, -1, 0 give the order 1, 0, 2, so
    // bone 1 is drawn first.
    std::ranges::stable_sort(skeleton.drawOrder, {}, [&](std::size_t bone) { return linked[bone].depth; });
    return true;
}

struct SkeletonReader {
    Log& log;
    const std::filesystem::path& folder;
    const std::vector<Skin>& skins;

    std::optional<Skeleton> read(std::string_view name, int level) const
    {
        const XmlFile file(log, folder / "Skeletons" / fmt::format("{}.xml", name), "skeleton");
        std::optional<Skeleton> skeleton = file.root() ? readBase(file, level) : std::nullopt;
        if (!skeleton)
            return std::nullopt;
        amend(file, *skeleton);
        if (!linkBones(*skeleton)) {
            file.complain("a bone's parent is missing or descends from it");
            return std::nullopt;
        }
        // The base chose skins by its own name and its own anySkin, which do not count for the
        // skeleton built on it.
        skeleton->skins.clear();
        const bool anySkin = file.root().attribute("anySkin").as_bool();
        // The skeleton keeps pointers into the caller's list, so that list must outlive it and
        // must not grow.
        for (const Skin& skin : skins)
            if (anySkin || skin.skeleton == name)
                skeleton->skins.push_back(&skin);
        return skeleton;
    }

    std::optional<Skeleton> readBase(const XmlFile& file, int level) const
    {
        const pugi::xml_attribute base = file.root().attribute("base");
        if (!base)
            return Skeleton();
        if (level < deepestBase)
            return read(base.value(), level + 1);
        file.complain("the skeleton builds on itself");
        return std::nullopt;
    }

    static void amend(const XmlFile& file, Skeleton& skeleton)
    {
        file.attributesOf(file.root()).read("scale", skeleton.scale);
        readOutfit(file.root().child("wear"), skeleton.outfit);
        for (const pugi::xml_node bone : file.root().children("bone"))
            readBone(file.attributesOf(bone), skeleton.bones);
        // This follows the bones, so that a move may name a bone added here. An animation named
        // like one of the base's replaces it whole.
        for (const pugi::xml_node element : file.root().children("animation"))
            skeleton.animations[element.attribute("name").value()] = readAnimation(file, element, skeleton.bones);
    }
};

} // namespace

std::vector<Skin> readSkins(Log& log, const std::filesystem::path& folder)
{
    const XmlFile file(log, folder / "Skins.xml", "skins");
    std::vector<Skin> skins;
    for (const pugi::xml_node element : file.root().children("skin"))
        skins.push_back(readSkin(file, element));
    return skins;
}

std::optional<Skeleton> readSkeleton(
    Log& log, const std::filesystem::path& folder, std::string_view name, const std::vector<Skin>& skins)
{
    return SkeletonReader{log, folder, skins}.read(name, 0);
}

} // namespace annals
