#pragma once

#include "Host/Base/Workers.h"
#include "Host/Platform/Cache.h"
#include "Host/Platform/Image.h"
#include "Host/Platform/SvgLayout.h"

#include <functional>
#include <optional>
#include <set>
#include <span>

namespace annals {

class Log;
struct Picture;

/// Rasterises pictures, a large one in bands side by side. A damaged one is an error in the log, once, and comes
/// out clear.
class PicturePainter {
public:
    struct Wanted {
        const Picture* picture;
        PixelSize size;
        Vec2 scale;
    };

    explicit PicturePainter(Log& log, unsigned helpers = Workers::defaultHelpers());

    /// The picture filling a size. The scale, in pixels per UI unit, is that of a sliced picture's border.
    Image paint(const Picture& picture, PixelSize size, Vec2 scale);
    /// Rasterises side by side what `paint` will be asked for, within this frame, while the caller does `meanwhile`.
    void prepare(std::span<const Wanted> wanted, const std::function<void()>& meanwhile = {});
    /// Forgets what was prepared and not asked for.
    void endFrame() { prepared_.clear(); }
    /// The colour of a picture that is only a swatch, and so needs no raster however large it is shown.
    std::optional<Color> swatch(const Picture& picture);

private:
    using Raster = std::pair<const Picture*, PixelSize>;

    Image rasterise(const Picture& picture, PixelSize size);
    Image slice(const Picture& picture, PixelSize size, Vec2 scale);
    PixelSize naturalSize(const Picture& picture, Vec2 scale) const;
    /// Decodes the pictures at their sizes, all at once, while the caller does `meanwhile`.
    std::vector<Image> decode(std::span<const Raster> rasters, const std::function<void()>& meanwhile = {});

    Log& log_;
    Workers workers_;
    Cache<Raster, Image> unsliced_{4 * mebibyte};
    std::map<Raster, Image> prepared_;
    std::map<const Picture*, std::optional<Color>> swatches_;
    /// Of the pictures rasterised in bands.
    std::map<const Picture*, SvgLayout> layouts_;
    std::set<const Picture*> damaged_;
};

} // namespace annals
