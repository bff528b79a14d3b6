/*
 * Counts frames into a rate and keeps a short list of recent error lines, both turned into text
 * only when drawn. A new rate or a new error merely drops the text held for it, and draw() lays it
 * out again when its flag is on, so unchanged figures need no new layout from frame to frame.
 */
#include "App/Diagnostics.h"

#include "Host/Base/Utf8.h"
#include "Host/Services/GameDefine.h"
#include "Host/Services/Log.h"
#include "Host/Widgets/TextLayout.h"

#include <fmt/format.h>

#include <cmath>

namespace annals {

namespace {

constexpr double countingTime = 0.5;
constexpr std::size_t errorsShown = 5;
constexpr std::size_t longestError = 240;
constexpr float margin = 12;
constexpr float padding = 6;
constexpr Color rateColor = Color::rgb(0xb9f0c8);
constexpr Color errorColor = Color::rgb(0xff9c8c);
constexpr Color backing{0, 0, 0, 0.7f};
constexpr Vec2 topRight{1, 1};
constexpr Vec2 bottomLeft{0, 0};

void drawOnBacking(DisplayList& list, const std::shared_ptr<const TextBlock>& text)
{
    const Canvas canvas(list, {}, Rect::everything(), 1);
    // The backing goes first, so that the text lies on top of it.
    canvas.fill(text->bounds.grown(padding), backing);
    canvas.draw(text);
}

} // namespace

Diagnostics::Diagnostics(Log& log, Typeface& typeface, Vec2 screen)
    : typeface_(typeface)
    , area_(Rect::around({}, screen).grown(-margin))
{
    log.listen(owned([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            noteError(line);
    }));
}

void Diagnostics::countFrame(double seconds)
{
    ++frames_;
    counted_ += seconds;
    if (counted_ < countingTime)
        return;
    // The divisor is at least countingTime, so it is not zero: 30 frames in 0.512 seconds give
    // 58.6, shown as 59. Both counts start again from zero for the next stretch.
    const auto rate = int(std::lround(std::exchange(frames_, 0) / std::exchange(counted_, 0)));
    if (std::exchange(rate_, rate) != rate)
        rateText_.reset();
}

void Diagnostics::draw(DisplayList& list, const GameDefine& flags)
{
    if (flags.showFrameRate) {
        if (!rateText_)
            rateText_ = layOut(fmt::format("FPS {}", rate_), rateColor, topRight);
        drawOnBacking(list, rateText_);
    }
    if (flags.showErrorOnScreen && !errors_.empty()) {
        if (!errorText_)
            errorText_ = layOut(fmt::to_string(fmt::join(errors_, "\n")), errorColor, bottomLeft);
        drawOnBacking(list, errorText_);
    }
}

// A sixth error pushes out the oldest, and the text is dropped even while errors are not being
// shown, so that turning the flag on later shows the current list.
void Diagnostics::noteError(std::string_view line)
{
    errors_.emplace_back(line.substr(0, longestError));
    if (errors_.size() > errorsShown)
        errors_.pop_front();
    errorText_.reset();
}

std::shared_ptr<const TextBlock> Diagnostics::layOut(std::string_view text, Color color, Vec2 alignment) const
{
    return layOutText(typeface_, utf8::decode(text), {.size = 20, .topColor = color, .bottomColor = color},
        {.area = area_, .alignment = alignment});
}

} // namespace annals
