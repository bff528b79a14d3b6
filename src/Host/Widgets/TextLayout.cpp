#include "Host/Widgets/TextLayout.h"

#include "Host/Assets/Attributes.h"
#include "Host/Assets/Typeface.h"
#include "Host/Widgets/Alignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace annals {

namespace {

constexpr float defaultLineGap = 0.3f;
constexpr float smallestSize = 4;
/// Down to this part of its size, text shrinks sooner than a word or a number is split.
constexpr float wholeWordScale = 0.6f;
constexpr float tolerance = 0.01f;
constexpr float unbounded = std::numeric_limits<float>::infinity();

constexpr std::u32string_view closing = U"，。、；：？！）》〉】」』〕”’…—～％·,.;:?!)]}%";
constexpr std::u32string_view opening = U"（《〈【「『〔“‘([{";

bool isAmong(std::u32string_view characters, char32_t character)
{
    return characters.find(character) != characters.npos;
}

bool isBlank(char32_t character)
{
    return character <= U' ';
}

bool isIdeographic(char32_t character)
{
    return character >= 0x2e80;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (isBlank(after) || isAmong(closing, after) || isAmong(opening, before))
        return false;
    return isBlank(before) || isIdeographic(before) || isIdeographic(after);
}

/// Lengths are in font sizes, so one measuring serves every size that is tried.
class Paragraphs {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    Paragraphs(Typeface& typeface, std::u32string_view text)
        : text_(text)
    {
        pen_.reserve(text.size() + 1);
        pen_.push_back(0);
        for (const char32_t character : text) {
            const bool unseen = character < U' ' && character != U'\t';
            pen_.push_back(pen_.back() + (unseen ? 0 : typeface.advance(std::max(character, U' '))));
        }
    }

    float width(std::size_t begin, std::size_t end) const { return pen_[end] - pen_[begin]; }

    std::vector<Line> lines(float limit) const
    {
        std::vector<Line> lines{lineFrom(0, limit)};
        while (lines.back().end < text_.size())
            lines.push_back(lineFrom(lines.back().end, limit));
        if (text_.ends_with(U'\n'))
            lines.push_back({text_.size(), text_.size()});
        return lines;
    }

private:
    Line lineFrom(std::size_t begin, float limit) const
    {
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < text_.size(); ++i) {
            if (text_[i] == U'\n')
                return {begin, i + 1, width(begin, i)};
            if (i == begin)
                continue;
            if (mayBreakBetween(text_[i - 1], text_[i]))
                lastBreak = i;
            if (!isBlank(text_[i]) && width(begin, i + 1) > limit + tolerance)
                return lastBreak > begin ? wrapped(begin, lastBreak) : Line{begin, i, width(begin, i), true};
        }
        return {begin, text_.size(), width(begin, text_.size())};
    }

    Line wrapped(std::size_t begin, std::size_t end) const
    {
        std::size_t inked = end;
        while (inked > begin && isBlank(text_[inked - 1]))
            --inked;
        return {begin, end, width(begin, inked)};
    }

    std::u32string_view text_;
    std::vector<float> pen_;
};

std::size_t splitWords(const std::vector<Paragraphs::Line>& lines)
{
    return static_cast<std::size_t>(std::ranges::count_if(lines, &Paragraphs::Line::splitsWord));
}

/// The lines within the narrowest width that breaks the text into no more lines, and splits no more words, than
/// `limit` does.
std::vector<Paragraphs::Line> balanced(const Paragraphs& paragraphs, float limit)
{
    std::vector<Paragraphs::Line> best = paragraphs.lines(limit);
    if (best.size() < 2 || limit == unbounded)
        return best;
    const std::size_t count = best.size();
    const std::size_t splits = splitWords(best);
    float low = 0;
    float high = std::ranges::max(best, {}, &Paragraphs::Line::width).width;
    while (high - low > tolerance) {
        const float middle = (low + high) / 2;
        std::vector<Paragraphs::Line> lines = paragraphs.lines(middle);
        if (lines.size() <= count && splitWords(lines) <= splits) {
            high = middle;
            best = std::move(lines);
        } else {
            low = middle;
        }
    }
    return best;
}

struct Setting {
    std::vector<Paragraphs::Line> lines;
    float size = 0;
    float pitch = 0;
    Vec2 extent;
};

Setting setAt(float size, const Paragraphs& paragraphs, const TextStyle& style, const TextFrame& frame)
{
    const float limit = frame.wraps && frame.area.width() > 0 ? frame.area.width() / size : unbounded;
    const float gap = style.spacing && style.size > 0 ? *style.spacing / style.size : defaultLineGap;
    Setting setting{frame.balances ? balanced(paragraphs, limit) : paragraphs.lines(limit), size, size * (1 + gap), {}};
    setting.extent = {std::ranges::max(setting.lines, {}, &Paragraphs::Line::width).width * size,
        size + setting.pitch * static_cast<float>(setting.lines.size() - 1)};
    return setting;
}

bool fits(const Setting& setting, const TextStyle& style, const Rect& area)
{
    const auto within = [](float length, float room) { return room <= 0 || length <= room + tolerance; };
    if (setting.size > style.size * wholeWordScale && std::ranges::any_of(setting.lines, &Paragraphs::Line::splitsWord))
        return false;
    return within(setting.extent.x, area.width()) && within(setting.extent.y, area.height());
}

Setting bestSetting(const Paragraphs& paragraphs, const TextStyle& style, const TextFrame& frame)
{
    Setting setting = setAt(std::max(style.size, smallestSize), paragraphs, style, frame);
    while (frame.shrinks && setting.size > smallestSize && !fits(setting, style, frame.area))
        setting = setAt(std::ceil(setting.size) - 1, paragraphs, style, frame);
    return setting;
}

} // namespace

void TextStyle::read(const Attributes& attributes)
{
    attributes.read("size", size);
    attributes.read("bold", bold);
    if (attributes.read("color", topColor))
        bottomColor = topColor;
    attributes.read("gradient", bottomColor);
    attributes.read("outline", outline);
    attributes.read("outlineColor", outlineColor);
    attributes.read("spacing", spacing);
}

std::shared_ptr<const TextBlock> layOutText(Typeface& typeface, std::u32string_view text, const TextStyle& style,
    const TextFrame& frame, std::vector<Vec2>* carets)
{
    const Paragraphs paragraphs(typeface, text);
    const Setting setting = bestSetting(paragraphs, style, frame);
    TextBlock block{{}, alignedIn(frame.area, setting.extent, frame.alignment), setting.size, style.bold,
        style.topColor, style.bottomColor, style.outline, style.outlineColor};

    if (carets)
        carets->resize(text.size() + 1);
    float y = block.bounds.top - setting.size / 2;
    for (const Paragraphs::Line& line : setting.lines) {
        const float left = block.bounds.left + (setting.extent.x - line.width * setting.size) * frame.alignment.x;
        for (std::size_t i = line.begin; i <= line.end; ++i) {
            const Vec2 pen{left + paragraphs.width(line.begin, i) * setting.size, y};
            if (carets)
                (*carets)[i] = pen;
            if (i < line.end && !isBlank(text[i]))
                block.glyphs.push_back({text[i], pen});
        }
        y -= setting.pitch;
    }
    return std::make_shared<const TextBlock>(std::move(block));
}

} // namespace annals
