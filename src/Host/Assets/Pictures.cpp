/*
 * Indexes the picture files below a folder by their stems and loads each on demand. The
 * constructor only collects paths; find reads the bytes, and describe measures them as a PNG or
 * else as an SVG. add puts pictures composed at run time into the same map. Entries are not erased
 * and a std::map leaves its nodes in place, so the pointers handed out stay valid as long as the
 * library does.
 */
#include "Host/Assets/Pictures.h"

#include "Host/Services/Log.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace annals {
namespace {

std::string contentOf(const std::filesystem::path& file)
{
    std::ostringstream content;
    // A file that cannot be opened leaves the content empty, and describe rejects that as damaged.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool measurePng(Picture& picture)
{
    // A PNG starts with an 8-byte signature, then the length and the type of the header chunk with
    // 4 bytes each, so the width is at 16 and the height follows.
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    if (picture.source.size() < heightAt + 4 || !picture.source.starts_with("\x89PNG"))
        return false;
    const auto numberAt = [&](std::size_t offset) {
        float number = 0;
        // The numbers are big-endian: the bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. Without the
        // cast, a byte above 127 would count as negative where char is signed.
        for (const char byte : picture.source.substr(offset, 4))
            number = number * 256 + static_cast<unsigned char>(byte);
        return number;
    };
    picture.size = {numberAt(widthAt), numberAt(heightAt)};
    return true;
}

// A missing width or height reads as 0, which describe rejects. Without "data-slice" the insets
// stay 0, so the picture is not sliced.
bool measureSvg(Picture& picture)
{
    pugi::xml_document document;
    if (!document.load_buffer(picture.source.data(), picture.source.size(), pugi::parse_minimal))
        return false;
    const pugi::xml_node svg = document.child("svg");
    picture.size = {svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    Insets& slice = picture.slice;
    std::istringstream(svg.attribute("data-slice").value()) >> slice.left >> slice.top >> slice.right >> slice.bottom;
    return true;
}

} // namespace

Pictures::Pictures(Log& log, const std::filesystem::path& folder)
    : log_(log)
{
    // With the error code, a folder that cannot be opened gives an empty loop and a message below
    // instead of an exception.
    std::error_code problem;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, problem)) {
        const std::filesystem::path& path = file.path();
        if (path.extension() != ".svg" && path.extension() != ".png")
            continue;
        // Of "a/coin.svg" and "b/coin.png", the one met first keeps the name "coin"; the order of
        // the iteration is unspecified.
        if (!entries_.try_emplace(path.stem().string(), Entry{.file = path}).second)
            log_.error("There are two pictures named \"{}\"", path.stem().string());
    }
    if (problem)
        log_.error("Cannot read the pictures in {}: {}", folder.string(), problem.message());
}

bool Pictures::has(std::string_view name) const
{
    return entries_.contains(name);
}

const Picture* Pictures::find(std::string_view name)
{
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        log_.error("There is no picture \"{}\"", name);
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.picture)
        entry.picture = describe(found->first, contentOf(entry.file));
    return entry.picture ? &*entry.picture : nullptr;
}

const Picture* Pictures::add(std::string name, std::string svg)
{
    Entry& entry = entries_[name];
    if (!entry.picture)
        entry.picture = describe(std::move(name), std::move(svg));
    return entry.picture ? &*entry.picture : nullptr;
}

std::optional<Picture> Pictures::describe(std::string name, std::string source)
{
    Picture picture{.name = std::move(name), .source = std::move(source)};
    if ((measurePng(picture) || measureSvg(picture)) && picture.size.x > 0 && picture.size.y > 0)
        return picture;
    log_.error("The picture \"{}\" is damaged", picture.name);
    return std::nullopt;
}

} // namespace annals
