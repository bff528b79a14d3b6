#pragma once

#include "Host/Assets/Typeface.h"
#include "Host/Platform/Mask.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace annals {

/// LXGW WenKai, as the system has installed it. Its files are opened on first use; a missing or damaged one is a
/// `std::runtime_error` that names it.
class Font final : public Typeface {
public:
    explicit Font(const std::filesystem::path& folder = systemFolder());
    ~Font() override;

    bool hasGlyph(char32_t character) override;
    float advance(char32_t character) override;

    /// The glyph at a size in pixels, which counts to a quarter.
    Mask rasterise(char32_t character, float size, bool bold);

private:
    class Face;

    static std::filesystem::path systemFolder();

    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace annals
