#pragma once

#include "Host/Animation/Skin.h"

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace annals {

class Log;
class Pictures;
struct Picture;

/// A bone's picture and where it lies around the joint, in the units of the pieces with y up.
struct Cutout {
    const Picture* picture = nullptr;
    Rect area;
};

/// Stacks pieces into one picture and paints it in a skin's colours, so that a bone costs one blit.
class FigureArt {
public:
    FigureArt(Log& log, std::filesystem::path folder, Pictures& pictures);

    /// The pieces are named "slot/piece", the lowest first. A damaged one is an error in the log, and left out.
    Cutout compose(const std::vector<std::string>& pieces, const Skin& skin);

private:
    struct Piece {
        std::string markup;
        Rect area;
    };

    const std::optional<Piece>& piece(const std::string& name);
    std::optional<Piece> readPiece(const std::string& name) const;
    std::string paint(std::string_view markup, const Skin& skin) const;
    Color colourOf(std::string_view placeholder, const Skin& skin) const;

    Log& log_;
    std::filesystem::path folder_;
    Pictures& pictures_;
    std::map<std::string, std::optional<Piece>> pieces_;
    /// By the skin and the pieces.
    std::map<std::string, const Picture*> composed_;
    /// By the hash of the picture's source.
    std::unordered_multimap<std::size_t, const Picture*> byContent_;
};

} // namespace annals
