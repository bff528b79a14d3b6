#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

/// The elements at the top of an SVG's body, and the heights in its own units between which each may paint: enough
/// to leave out of a band of rows what cannot reach it. What is not understood may paint anywhere, and is kept.
class SvgLayout {
public:
    explicit SvgLayout(std::string_view svg);

    /// The file without the top-level elements that paint nowhere between the two heights, y pointing down.
    std::string within(std::string_view svg, float top, float bottom) const;
    /// How many top-level elements would be left in.
    std::size_t keptWithin(float top, float bottom) const;

private:
    struct Part {
        std::size_t begin;
        std::size_t end;
        float top;
        float bottom;

        bool reaches(float from, float to) const { return top <= to && bottom >= from; }
    };

    std::vector<Part> parts_;
};

} // namespace annals
