#pragma once

#include "Host/Platform/Cache.h"
#include "Host/Platform/Image.h"

#include <optional>
#include <set>

namespace annals {

class Log;
struct Picture;

/// Rasterises pictures. A damaged one is an error in the log, once, and comes out clear.
class PicturePainter {
public:
    explicit PicturePainter(Log& log);

    /// The picture filling a size. The scale, in pixels per UI unit, is that of a sliced picture's border.
    Image paint(const Picture& picture, PixelSize size, Vec2 scale);
    /// The colour of a picture that is only a swatch, and so needs no raster however large it is shown.
    std::optional<Color> swatch(const Picture& picture);

private:
    Image rasterise(const Picture& picture, PixelSize size);
    Image slice(const Picture& picture, PixelSize size, Vec2 scale);

    Log& log_;
    Cache<std::pair<const Picture*, PixelSize>, Image> unsliced_{4 * mebibyte};
    std::map<const Picture*, std::optional<Color>> swatches_;
    std::set<const Picture*> damaged_;
};

} // namespace annals
