/*
 * Names each picture after the last active top-level screen and a hash of the large panes showing,
 * and takes it only if no file has that name yet. Tips, the common bar and the mask are passed
 * over.
 */
#include "support/Album.h"

#include "support/Driver.h"

#include <fmt/format.h>

#include <set>

namespace annals {

namespace {

constexpr float smallestPane = 280;

// Tests only the children for being active; the caller vouches for the first node.
void gatherPanes(const Ref<Node>& node, std::set<std::string>& names)
{
    const Vec2 size = node->size();
    if (std::min(size.x, size.y) >= smallestPane)
        names.insert(node->name());
    for (const Ref<Node>& child : node->children())
        if (child->activeSelf())
            gatherPanes(child, names);
}

} // namespace

void addToAlbum(Driver& driver, const std::filesystem::path& folder)
{
    // Sorted and without duplicates, so the order and number of like-named nodes leave the hash
    // unchanged.
    std::set<std::string> panes;
    std::string title = "Empty";
    for (const Ref<Node>& top : driver.find("")->children()) {
        const std::string name = top->name().substr(0, top->name().find('('));
        if (!top->activeSelf() || name == "TipsMsg" || name == "ComMain" || name == "ScreenMask")
            continue;
        title = name;
        gatherPanes(top, panes);
    }
    const std::size_t look = std::hash<std::string>()(fmt::format("{}", fmt::join(panes, "/")));
    const std::filesystem::path file = folder / fmt::format("{}-{:04x}.png", title, look & 0xffff);
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(file))
        driver.shot(file);
}

} // namespace annals
