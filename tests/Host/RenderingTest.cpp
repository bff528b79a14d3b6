#include "Host/Assets/Picture.h"
#include "Host/Platform/Cache.h"
#include "Host/Platform/Font.h"
#include "Host/Platform/Mask.h"
#include "Host/Platform/Offscreen.h"
#include "Host/Platform/PicturePainter.h"
#include "Host/Platform/Placement.h"
#include "Host/Platform/Renderer.h"
#include "Host/Platform/SvgLayout.h"
#include "Host/Services/Log.h"

#include <gmock/gmock.h>

#include <numbers>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace annals {
namespace {

constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t blue = 0x0000ff;
constexpr std::uint32_t white = 0xffffff;
constexpr std::uint32_t black = 0x000000;

Picture svg(std::string_view body, Insets slice = {})
{
    return {"test", fmt::format(R"(<svg width="20" height="20">{}</svg>)", body), {20, 20}, slice};
}

MATCHER_P(IsNear, wanted, "")
{
    for (const int shift : {0, 8, 16})
        if (std::abs(int(arg >> shift & 0xff) - int(wanted >> shift & 0xff)) > 8)
            return *result_listener << fmt::format("#{:06x}", arg), false;
    return true;
}

class Rendering : public testing::Test {
protected:
    Canvas canvas(const Affine& transform = {}, float alpha = 1)
    {
        return {list, transform, Rect::everything(), alpha};
    }

    void startWith(std::uint32_t ground)
    {
        list.clear();
        canvas().fill(Rect::around({}, size), Color::rgb(ground));
    }

    static std::vector<std::uint32_t> pixelsOf(const Offscreen& offscreen)
    {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < offscreen.size().height; ++y)
            for (int x = 0; x < offscreen.size().width; ++x)
                pixels.push_back(offscreen.pixel(x, y));
        return pixels;
    }

    /// Two looks of the screen, as `pixelsOf` gives them, alike everywhere but in the square that reaches `reach`
    /// pixels from the pixel at `middleX`, `middleY`.
    void expectAlikeBeyond(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>& second,
        int middleX, int middleY, int reach, const std::string& what) const
    {
        for (int y = 0; y < screen.size().height; ++y) {
            for (int x = 0; x < screen.size().width; ++x) {
                const auto index = (std::size_t(y) * std::size_t(screen.size().width)) + std::size_t(x);
                if (std::abs(x - middleX) > reach || std::abs(y - middleY) > reach) {
                    ASSERT_THAT(first[index], IsNear(second[index])) << what << " at " << x << "," << y;
                }
            }
        }
    }

    /// Two strokes that overlap in the middle of the screen, each through the middle of its em square.
    static std::shared_ptr<TextBlock> strokes()
    {
        return std::make_shared<TextBlock>(TextBlock{.glyphs = {{U'一', {-70, 0}}, {U'一', {-20, 0}}},
            .bounds = {-70, -40, 60, 40},
            .size = 80,
            .bold = true,
            .outline = 4,
            .outlineColor = Color::rgb(red)});
    }

    static constexpr Vec2 size{200, 200};
    const Rect square = Rect::around({}, {80, 80});
    /// Blue, with a red top left quarter.
    const Picture marked =
        svg(R"(<rect width="20" height="20" fill="#00f"/><rect width="10" height="10" fill="#f00"/>)");
    Log log;
    Font font;
    DisplayList list;
    Offscreen screen{font, log, size};
};

TEST_F(Rendering, PicturesFollowTheirTransform)
{
    const std::pair<Affine, Vec2> cases[] = {
        {{}, {-20, 20}},
        {Affine::place({}, 0, {-1, 1}), {20, 20}},
        {Affine::place({}, 0, {1, -1}), {-20, -20}},
        {Affine::place({}, 180), {20, -20}},
        {Affine::place({}, 90), {-20, -20}},
        {Affine::place({}, 45), {-28, 0}},
        {Affine::place({}, 45, {-1, 1}), {0, 28}},
        {Affine::place({}, 0, {2, 0.5f}), {-70, 10}},
    };
    for (const auto& [transform, mark] : cases) {
        startWith(black);
        canvas(transform).draw({&marked, square});
        screen.draw(list);
        EXPECT_THAT(screen.colorAt(mark), IsNear(red)) << mark.x << ' ' << mark.y;
        EXPECT_THAT(screen.colorAt(-mark), IsNear(blue)) << mark.x << ' ' << mark.y;
    }
}

TEST_F(Rendering, TintGreyAdditiveAndClipChangeTheLook)
{
    const auto look = [&](PictureShape shape, Color tint, Rect clip = Rect::everything()) {
        startWith(0x004000);
        canvas().clipped(clip).draw(shape, tint);
        screen.draw(list);
        return screen.colorAt({-20, 20});
    };
    EXPECT_THAT(look({&marked, square}, Color::rgb(0x808080)), IsNear(0x800000u));
    EXPECT_THAT(look({&marked, square}, Color{}.withAlpha(0.5f)), IsNear(0x802000u));
    EXPECT_THAT(look({&marked, square, Blend::Additive}, {}), IsNear(0xff4000u));
    EXPECT_THAT(look({&marked, square, Blend::Normal, true}, {}), IsNear(0x4c4c4cu));
    EXPECT_THAT(look({&marked, square}, {}, {-20, -50, 50, 50}), IsNear(red));
    EXPECT_THAT(look({&marked, square}, {}, {-19, -50, 50, 50}), testing::Not(IsNear(red)));
}

TEST_F(Rendering, NineSlicesKeepTheirBorderAndHaveNoSeamsAtOddScales)
{
    const Picture frame =
        svg(R"(<rect width="20" height="20" fill="#f00"/><rect x="4" y="4" width="12" height="12" fill="#00f"/>)",
            {6, 6, 6, 6});
    Offscreen odd(font, log, size, 1.37f);
    startWith(0x00ff00);
    canvas(Affine::place({0.3f, 0.6f})).draw({&frame, Rect::around({}, {151, 77})});
    odd.draw(list);

    EXPECT_THAT(odd.colorAt({-73.5f, 0}), IsNear(red));
    EXPECT_THAT(odd.colorAt({-69, 0}), IsNear(blue));
    for (int column = -148; column < 150; ++column)
        for (int row = -74; row < 76; ++row) {
            const float x = static_cast<float>(column) / 2;
            const float y = static_cast<float>(row) / 2;
            ASSERT_LT(odd.colorAt({x, y}) & 0xff00, 0x0400u) << "the ground shows at " << x << ' ' << y;
        }
}

TEST_F(Rendering, APictureKeptInOneTintLooksAsItDidInTheFirstFrame)
{
    // An opaque picture, a glow and a text, in a tint that stays while they move: from the second frame on they are
    // drawn from copies made in that tint, which must look as tinting them afresh does, and so when they are shown
    // again after some frames without them.
    const auto text = strokes();
    const Picture glow = svg(R"(<circle cx="10" cy="10" r="9" fill="#fff" fill-opacity="0.6"/>
        <rect width="10" height="10" fill="#f80" fill-opacity="0.9"/>)");
    struct Case {
        Color tint;
        Blend blend;
        const Picture* picture;
    };
    for (const auto& [tint, blend, picture] :
        {Case{Color{}.withAlpha(0.5f), Blend::Normal, &marked}, Case{Color::rgb(0x80c040), Blend::Normal, &marked},
            Case{Color::rgb(0xffd98a).withAlpha(0.8f), Blend::Additive, &marked},
            Case{Color::rgb(0xffe9a0).withAlpha(0.7f), Blend::Additive, &glow}}) {
        for (int frame = 0; frame < 9; ++frame) {
            startWith(0x203040);
            if (frame < 4 || frame > 6) {
                canvas(Affine::place({float(frame) * 7 - 10, 0})).draw({picture, square, blend}, tint);
                canvas({}, tint.a).draw(text);
            }
            screen.drawFrame(list);
            Offscreen fresh(font, log, size);
            fresh.draw(list);
            const auto shown = pixelsOf(screen);
            const auto afresh = pixelsOf(fresh);
            for (std::size_t index = 0; index < shown.size(); ++index)
                ASSERT_THAT(shown[index], IsNear(afresh[index])) << "frame " << frame << " pixel " << index;
        }
    }
}

TEST_F(Rendering, APictureThatATweenScalesAndFadesShowsWhereAndHowItWouldAtRest)
{
    // While it zooms in and fades in, as a title does, it is shown through a stand-in of a nearby size: flipped or
    // not, blended or added as light, each quarter must be where it belongs and in the tint over the ground.
    const auto over = [](std::uint32_t ground, std::uint32_t ink, float alpha, Blend blend) {
        std::uint32_t mixed = 0;
        for (const int shift : {0, 8, 16}) {
            const auto under = float(ground >> shift & 0xff);
            const auto colour = float(ink >> shift & 0xff);
            const float sum =
                blend == Blend::Additive ? std::min(255.f, under + colour * alpha) : under + (colour - under) * alpha;
            mixed |= std::uint32_t(std::lround(sum)) << shift;
        }
        return mixed;
    };
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
        for (const float flip : {1.f, -1.f}) {
            for (int frame = 0; frame < 6; ++frame) {
                const float zoom = 2 - 0.2f * float(frame);
                const float alpha = 0.2f + 0.15f * float(frame);
                startWith(0x203040);
                canvas(Affine::place({10, 0}, 0, {zoom * flip, zoom}))
                    .draw({&marked, square, blend}, Color::rgb(0x80ff80).withAlpha(alpha));
                screen.drawFrame(list);
                const Vec2 red{10 - 20 * zoom * flip, 20 * zoom};
                const auto where = [&] { return ::testing::Message() << int(blend) << " " << flip << " " << frame; };
                EXPECT_THAT(screen.colorAt(red), IsNear(over(0x203040, 0x800000, alpha, blend))) << where();
                EXPECT_THAT(screen.colorAt({red.x, -red.y}), IsNear(over(0x203040, 0x000080, alpha, blend))) << where();
                EXPECT_EQ(screen.colorAt({10 + 45 * zoom, 0}), 0x203040u) << where();
            }
        }
    }
}

TEST_F(Rendering, TurnedPicturesLookAsIfRasterisedTurned)
{
    // A picture turned and flipped, blended or adding light, in a tint or none, against the same drawing turned in the
    // picture itself; the second drawing shows only a corner of its picture. Turned in a frame stretched more one way
    // than the other, it is skewed.
    struct Case {
        float degrees;
        Vec2 flips;
        Blend blend;
        Color tint;
        Vec2 frame{1, 1};
    };
    const Case cases[] = {{30, {1, 1}, Blend::Normal, {}},
        {-100, {-1, 1}, Blend::Additive, Color::rgb(0xffd98a).withAlpha(0.8f)},
        {45, {1, -1}, Blend::Normal, Color::rgb(0x80c040).withAlpha(0.7f)}, {200, {1, 1}, Blend::Additive, {}},
        {30, {1, 1}, Blend::Normal, {}, {1.4f, 0.7f}},
        {-100, {-1, 1}, Blend::Additive, Color::rgb(0xffd98a).withAlpha(0.8f), {0.7f, 1.4f}},
        {60, {1, -1}, Blend::Normal, Color::rgb(0x80c040).withAlpha(0.7f), {1.3f, 0.8f}}};
    const std::string_view drawings[] = {R"(<rect width="20" height="20" fill="#00f" fill-opacity="0.5"/>
        <rect width="10" height="10" fill="#f80"/><circle cx="14" cy="14" r="4" fill="#fff"/>)",
        R"(<circle cx="14" cy="5" r="4" fill="#f80"/>)"};
    std::vector<Picture> pictures; // all kept apart, since a picture is known by its address
    pictures.reserve(std::size(drawings) * (std::size(cases) + 1));
    for (const std::string_view drawing : drawings) {
        const Picture& lit = pictures.emplace_back(svg(drawing));
        const std::size_t turnedInThePicture = pictures.size();
        for (const auto& [degrees, flips, blend, tint, frame] : cases)
            pictures.push_back({"turned",
                fmt::format(R"svg(<svg width="40" height="40"><g transform="translate(20 20) scale({} {}) rotate({})
                scale({} {}) translate(-10 -10)">{}</g></svg>)svg",
                    frame.x, frame.y, -degrees, flips.x, flips.y, drawing),
                {40, 40}});
        for (std::size_t number = 0; number < std::size(cases); ++number) {
            const auto& [degrees, flips, blend, tint, frame] = cases[number];
            const Picture& turned = pictures[turnedInThePicture + number];
            std::vector<std::uint32_t> looks[2];
            for (const bool inThePicture : {false, true}) {
                startWith(black);
                if (inThePicture)
                    canvas(Affine::place({9, -7})).draw({&turned, Rect::around({}, {160, 160}), blend}, tint);
                else
                    canvas(Affine::place({9, -7}, 0, frame) * Affine::place({}, degrees, flips))
                        .draw({&lit, square, blend}, tint);
                screen.draw(list);
                looks[inThePicture] = pixelsOf(screen);
            }
            double total = 0;
            for (std::size_t index = 0; index < looks[0].size(); ++index)
                for (const int shift : {0, 8, 16})
                    total += std::abs(int(looks[0][index] >> shift & 0xff) - int(looks[1][index] >> shift & 0xff));
            EXPECT_LT(total / double(looks[0].size() * 3), 1.5) << degrees;
        }
    }
}

TEST_F(Rendering, ASquareTurnedInAStretchedFrameIsARhombusOfTheFramesShape)
{
    // Turned by 45 degrees, its corners lie 28 from its middle; the frame doubles what lies across, so they lie 57 to
    // each side and 28 above and below.
    const Picture opaque = svg(R"(<rect width="20" height="20" fill="#fff"/>)");
    for (const Affine& frame : {Affine::place({}, 0, {2, 1}), Affine::place({}, 0, {-2, 1})}) {
        startWith(black);
        canvas(frame * Affine::place({}, 45)).draw({&opaque, Rect::around({}, {40, 40})});
        screen.draw(list);
        for (const Vec2 inside : {Vec2{0, 0}, {52, 0}, {-52, 0}, {0, 25}, {0, -25}, {26, 12}, {-26, -12}, {-26, 12}})
            EXPECT_THAT(screen.colorAt(inside), IsNear(white)) << inside.x << ' ' << inside.y;
        for (const Vec2 outside : {Vec2{62, 0}, {-62, 0}, {0, 32}, {0, -32}, {34, 16}, {-34, -16}, {34, -16}})
            EXPECT_EQ(screen.colorAt(outside), black) << outside.x << ' ' << outside.y;
    }
}

TEST_F(Rendering, OnAGraphicsCardASkewedPictureKeepsItsFramesShapeAndTint)
{
    // A machine with a graphics card draws a skewed picture as two triangles: the rhombus above, and a tinted picture
    // whose red quarter stays where the frame puts it, through the hidden window's renderer and read back from it.
#ifdef __SANITIZE_ADDRESS__
    // The graphics library keeps what it makes for the window past its unloading, where no frame can be named.
    const __lsan::ScopedDisabler graphicsLibraryLeaks;
#endif
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << SDL_GetError();
    const PixelSize pixels = screen.size();
    const sdl::Handle<SDL_Window> window(
        SDL_CreateWindow("skew", 0, 0, pixels.width, pixels.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    SDL_Renderer* made = window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!made) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no graphics card: " << SDL_GetError();
    }
    {
        Renderer card(sdl::Handle<SDL_Renderer>(made), font, log);
        card.setViewport({size, pixels});
        const auto colorAt = [&](Vec2 place) {
            const Vec2 point = card.viewport().toPixels().apply(place);
            std::uint32_t pixel = 0;
            const SDL_Rect one{roundToPixel(point.x - 0.5f), roundToPixel(point.y - 0.5f), 1, 1};
            SDL_RenderReadPixels(card.sdl(), &one, SDL_PIXELFORMAT_XRGB8888, &pixel, 4);
            return pixel & 0xffffffu;
        };
        const auto show = [&] {
            card.invalidate();
            card.draw(list);
        };

        const Picture opaque = svg(R"(<rect width="20" height="20" fill="#fff"/>)");
        startWith(black);
        canvas(Affine::place({}, 0, {2, 1}) * Affine::place({}, 45)).draw({&opaque, Rect::around({}, {40, 40})});
        show();
        for (const Vec2 inside : {Vec2{0, 0}, {52, 0}, {-52, 0}, {0, 25}, {0, -25}, {26, 12}, {-26, -12}, {-26, 12}})
            EXPECT_THAT(colorAt(inside), IsNear(white)) << inside.x << ' ' << inside.y;
        for (const Vec2 outside : {Vec2{62, 0}, {-62, 0}, {0, 32}, {0, -32}, {34, 16}, {-34, -16}, {34, -16}})
            EXPECT_EQ(colorAt(outside), black) << outside.x << ' ' << outside.y;

        // Flipped across and turned by 30 degrees in a frame twice as wide: the middle of the red quarter, top left in
        // the picture, lands at (15, 27), at half its brightness in a grey tint; the blue across from it at (-15, -27).
        startWith(black);
        canvas(Affine::place({}, 0, {2, 1}) * Affine::place({}, 30, {-1, 1}))
            .draw({&marked, square}, Color::rgb(0x808080));
        show();
        EXPECT_THAT(colorAt({15, 27}), IsNear(0x800000u));
        EXPECT_THAT(colorAt({-15, -27}), IsNear(0x000080u));
        EXPECT_EQ(colorAt({0, 70}), black);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Placement, IsSkewedOnlyWhereItsSidesDoNotMeetSquare)
{
    const Rect area = Rect::around({}, {40, 20});
    struct Case {
        Affine toPixels;
        bool skewed;
        bool upright;
    };
    const Case cases[] = {
        {Affine::place({5, 5}, 0, {2, -1}), false, true},
        {Affine::place({5, 5}, 30, {2, -1}), false, false}, // stretched, then turned
        {Affine::place({}, 0, {1, -1}) * Affine::place({}, 90) * Affine::place({}, 0, {3, 0.5f}), false, false},
        {Affine::place({}, 0, {2, -1}) * Affine::place({}, 30), true, false},            // turned, then stretched
        {Affine::place({}, 0, {2, -1}) * Affine::place({}, 90.f + 1e-3f), false, false}, // off by far less than a pixel
    };
    for (const auto& [toPixels, skewed, upright] : cases) {
        const Placement placement(area, toPixels);
        EXPECT_EQ(placement.skewed, skewed) << toPixels.xAxis.x << ' ' << toPixels.xAxis.y;
        EXPECT_EQ(placement.upright(), upright) << toPixels.xAxis.x << ' ' << toPixels.xAxis.y;
    }
    // Skewed, it is rasterised at the frame's larger stretch, which does not change as it turns.
    for (const float degrees : {10.f, 45.f, 80.f}) {
        const Placement placement(area, Affine::place({}, 0, {2, -1}) * Affine::place({}, degrees));
        EXPECT_NEAR(placement.scale.x, 2, 1e-4f) << degrees;
        EXPECT_NEAR(placement.scale.y, 2, 1e-4f) << degrees;
    }
}

TEST_F(Rendering, ATurnedTextShowsItsGlyphsWhereTheyTurnTo)
{
    const auto text = strokes();
    startWith(black);
    canvas().draw(text);
    screen.draw(list);
    const std::uint32_t stroke = screen.colorAt({-60, 0});
    ASSERT_NE(stroke, black);
    for (const float degrees : {90.f, 33.f}) {
        startWith(black);
        canvas(Affine::place({}, degrees)).draw(text);
        screen.draw(list);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        EXPECT_THAT(screen.colorAt({-60 * std::cos(radians), -60 * std::sin(radians)}), IsNear(stroke)) << degrees;
        EXPECT_EQ(screen.colorAt({-60, 30}), black) << degrees;
    }
}

TEST_F(Rendering, PicturesTurnedAlikeInAFrameLookAsEachTurnedAlone)
{
    // Tiles that shake together: one turn serves them all, one half a pixel off, one in another tint and one that the
    // clip cuts among them, and each looks as it does alone.
    struct Item {
        Vec2 centre;
        Color tint;
        Rect clip = Rect::everything();
    };
    const Color half = Color{}.withAlpha(0.5f);
    const std::vector<Item> items{{{-60, 50}, {}}, {{0.5f, 50}, {}}, {{60, 50}, {}}, {{-60, -50}, half},
        {{60, -50}, {}}, {{0, -50}, {}, Rect::around({0, -40}, {60, 30})}};
    const auto draw = [&](DisplayList& into, const Item& item) {
        Canvas{into, Affine::place(item.centre, 10), item.clip, 1}.draw(
            {&marked, Rect::around({}, {40, 40})}, item.tint);
    };
    startWith(0x203040);
    for (const Item& item : items)
        draw(list, item);
    screen.draw(list);
    EXPECT_EQ(screen.turned(), 1);
    for (const Item& item : items) {
        DisplayList alone;
        Canvas{alone, {}, Rect::everything(), 1}.fill(Rect::around({}, size), Color::rgb(0x203040));
        draw(alone, item);
        Offscreen reference(font, log, size);
        reference.draw(alone);
        const int x = int(item.centre.x) + 100;
        const int y = 100 - int(item.centre.y);
        for (int row = y - 28; row < y + 28; ++row) {
            for (int column = x - 28; column < x + 28; ++column) {
                ASSERT_EQ(screen.pixel(column, row), reference.pixel(column, row))
                    << item.centre.x << "," << item.centre.y << " at " << column << "," << row;
            }
        }
    }
}

TEST_F(Rendering, APictureShownAgainAtAnAngleThatLooksTheSameIsTurnedOnce)
{
    // Copies anywhere, in any tint, at one angle or at angles too close to tell apart, come from one turn for each
    // way of blending; the first is cut by a clip about its left half, which must not cut the others. Each looks as it
    // does alone.
    const Picture lit = svg(R"(<rect width="20" height="20" fill="#00f" fill-opacity="0.6"/>
        <rect width="10" height="8" fill="#f80"/><circle cx="15" cy="14" r="3" fill="#fff"/>)");
    struct Copy {
        Vec2 at;
        float degrees;
        Blend blend;
        Color tint;
        Rect clip;
    };
    const Copy copies[] = {{{-50, 50}, 30, Blend::Normal, {}, Rect::around({-11, 0}, {22, 44})},
        {{50.5f, 49.25f}, 30.02f, Blend::Normal, Color::rgb(0xff8080).withAlpha(0.6f), Rect::everything()},
        {{-49.5f, -50}, 30, Blend::Additive, {}, Rect::everything()},
        {{50, -50.75f}, 29.98f, Blend::Additive, Color::rgb(0xffd98a).withAlpha(0.8f), Rect::everything()}};
    const auto draw = [&](Canvas canvas, const Copy& copy) {
        canvas.clipped(copy.clip).draw({&lit, Rect::around({}, {44, 44}), copy.blend}, copy.tint);
    };
    startWith(0x203040);
    for (const Copy& copy : copies)
        draw(canvas(Affine::place(copy.at, copy.degrees)), copy);
    screen.draw(list);
    EXPECT_EQ(screen.turned(), 2);
    const std::vector<std::uint32_t> together = pixelsOf(screen);
    for (const Copy& copy : copies) {
        Offscreen alone{font, log, size};
        startWith(0x203040);
        draw(canvas(Affine::place(copy.at, copy.degrees)), copy);
        alone.draw(list);
        const std::vector<std::uint32_t> looks = pixelsOf(alone);
        const int x = int(copy.at.x + size.x / 2);
        const int y = int(size.y / 2 - copy.at.y);
        for (int row = y - 35; row < y + 35; ++row)
            for (int column = x - 35; column < x + 35; ++column) {
                const auto index = (std::size_t(row) * std::size_t(size.x)) + std::size_t(column);
                ASSERT_THAT(together[index], IsNear(looks[index])) << copy.degrees << " at " << column << "," << row;
            }
    }

    // A turn that shows is another copy.
    startWith(0x203040);
    draw(canvas(Affine::place({}, 32)), copies[1]);
    screen.draw(list);
    EXPECT_EQ(screen.turned(), 3);
}

TEST_F(Rendering, ATurnedCopyGoesSoonAfterItIsLastShownOrOnceNothingIsTurned)
{
    // While something else turns in every frame, a copy unshown for 15 frames stays, and one unshown for 25 goes; when
    // nothing turns, not even drawn, all go within a few frames, and both are turned again.
    const Picture disc = svg(R"(<circle cx="10" cy="10" r="6" fill="#fff"/><rect width="5" height="20" fill="#f80"/>)");
    const Picture bar = svg(R"(<rect y="7" width="20" height="6" fill="#fff"/>)");
    const auto frame = [&](bool showsDisc, bool turning, int number) {
        startWith(black);
        if (showsDisc)
            canvas(Affine::place({float(number % 2) * 6 - 40, -40}, 30)).draw({&disc, square});
        if (turning)
            canvas(Affine::place({float(number % 2) * 6 + 40, 40}, 45)).draw({&bar, square});
        screen.drawFrame(list);
    };
    struct Case {
        int unshown;
        bool turning;
        int turnedAgain;
    };
    for (const auto& [unshown, turning, turnedAgain] : {Case{15, true, 0}, Case{25, true, 1}, Case{10, false, 2}}) {
        frame(true, true, 0);
        const int before = screen.turned();
        for (int number = 1; number <= unshown; ++number)
            frame(false, turning, number);
        frame(true, true, unshown + 1);
        EXPECT_EQ(screen.turned() - before, turnedAgain) << unshown << " " << turning;
    }
}

TEST_F(Rendering, AWheelThatAQuarterTurnKeepsTurnsAsAnyPicture)
{
    // Four arms that a quarter turn moves onto each other and a mirror does not, around a soft hub; the same wheel
    // with a faint mark beside the hub is no longer kept by a quarter turn, and is turned whole.
    constexpr std::string_view arms = R"(<rect x="10" y="1" width="8" height="4" fill="#f80"/>
        <rect x="15" y="10" width="4" height="8" fill="#f80"/><rect x="2" y="15" width="8" height="4" fill="#f80"/>
        <rect x="1" y="2" width="4" height="8" fill="#f80"/><circle cx="10" cy="10" r="3" fill="#fff" fill-opacity="0.6"/>)";
    const Picture wheel = svg(arms);
    const Picture marked = svg(fmt::format(R"({}<rect x="10" y="9" width="1" height="1" fill="#00f"/>)", arms));
    struct Case {
        float degrees;
        Blend blend;
        bool shaded; ///< under a translucent fill over the whole screen
    };
    for (const auto& [degrees, blend, shaded] :
        {Case{30, Blend::Additive, false}, Case{-75, Blend::Normal, true}, Case{200, Blend::Additive, true}}) {
        std::vector<std::uint32_t> looks[2];
        for (const Picture* picture : {&wheel, &marked}) {
            startWith(0x203040);
            if (shaded)
                canvas().fill(Rect::around({}, size), Color::rgb(0x802010).withAlpha(0.6f));
            canvas(Affine::place({9, -7}, degrees)).draw({picture, square, blend}, Color{}.withAlpha(0.9f));
            screen.draw(list);
            looks[picture == &marked] = pixelsOf(screen);
        }
        expectAlikeBeyond(looks[0], looks[1], 109, 107, 10, testing::PrintToString(degrees));
    }
}

TEST_F(Rendering, LightTurnedOverAPlainGroundAddsAsSoftwareDoes)
{
    // Over the ground, a shade over all of it, or a shade over a picture elsewhere, the light is added to their colour
    // as it is turned; a speck under it, which leaves the ground not plain, makes software add it instead.
    const Picture light = svg(R"(<circle cx="10" cy="10" r="8" fill="#ffd98a" fill-opacity="0.8"/>
        <rect x="9" y="1" width="2" height="18" fill="#fff"/>)");
    for (const int under : {0, 1, 2}) {
        std::vector<std::uint32_t> looks[2];
        for (const bool speck : {false, true}) {
            startWith(0x203040);
            if (under == 2)
                canvas().draw({&marked, Rect::around({-70, 70}, {30, 30})});
            if (under > 0)
                canvas().fill(Rect::around({}, size), Color::rgb(0x0d0a08).withAlpha(0.72f));
            if (speck)
                canvas().fill(Rect::around({-25, -25}, {2, 2}), Color::rgb(red));
            canvas(Affine::place({}, 33)).draw({&light, square, Blend::Additive}, Color{}.withAlpha(0.9f));
            screen.invalidate();
            screen.draw(list);
            looks[speck] = pixelsOf(screen);
        }
        expectAlikeBeyond(looks[0], looks[1], 75, 125, 3, testing::PrintToString(under));
    }
}

TEST_F(Rendering, TurnedLightAddsUpToFullAndNoFurther)
{
    startWith(0xc0c0c0);
    canvas(Affine::place({}, 90)).draw({&marked, square, Blend::Additive});
    screen.draw(list);
    EXPECT_THAT(screen.colorAt({-20, -20}), IsNear(0xffc0c0u));
    EXPECT_THAT(screen.colorAt({20, 20}), IsNear(0xc0c0ffu));
}

TEST_F(Rendering, TurnedPicturesHaveNoDarkFringe)
{
    const Picture disc = svg(R"(<circle cx="10" cy="10" r="6" fill="#fff"/><rect width="5" height="20" fill="#fff"/>)");
    startWith(white);
    canvas(Affine::place({}, 30)).draw({&disc, square});
    screen.draw(list);
    EXPECT_THAT(pixelsOf(screen), testing::Each(IsNear(white)));
}

TEST_F(Rendering, APictureThatStartsToTurnIsNotRasterisedAgain)
{
    const Picture disc = svg(R"(<circle cx="10" cy="10" r="6" fill="#fff"/>)");
    for (const float degrees : {0.f, 30.f, 0.f, 45.f}) {
        startWith(black);
        canvas(Affine::place({}, degrees)).draw({&disc, square});
        screen.drawFrame(list);
    }
    EXPECT_EQ(screen.rasterised(), 1);
    EXPECT_THAT(screen.colorAt({}), IsNear(white));
}

TEST_F(Rendering, WhatIsAskedForAheadDrawsNothingAndIsReadyAndSharpWhenShown)
{
    const Picture disc = svg(R"(<circle cx="10" cy="10" r="6" fill="#fff"/>)");
    // At a scale that a tween would start from, a picture seen for the first time gets a stand-in.
    const Affine small = Affine::place({-40, 0}, 0, {0.78f, 0.78f});
    const Affine turned = Affine::place({40, 0}, 30, {0.78f, -0.78f});
    startWith(black);
    canvas(small).prepare({&marked, square});
    canvas(small).prepare({&disc, square});
    EXPECT_TRUE(screen.drawFrame(list));
    EXPECT_EQ(screen.rasterised(), 2);
    EXPECT_THAT(pixelsOf(screen), testing::Each(black));

    startWith(black);
    canvas(small).draw({&marked, square});
    canvas(turned).draw({&disc, square}); // asked for upright, shown turned
    EXPECT_TRUE(screen.drawFrame(list));
    EXPECT_FALSE(screen.drawFrame(list));
    EXPECT_EQ(screen.rasterised(), 2);
    Offscreen still(font, log, size);
    still.draw(list);
    EXPECT_TRUE(pixelsOf(screen) == pixelsOf(still));
}

TEST_F(Rendering, WhatIsAskedForAheadIsPreparedAShareAFrameWithinAShareOfTheBudget)
{
    const auto squares = [](int count, int side) {
        std::vector<Picture> pictures;
        pictures.reserve(std::size_t(count));
        for (int index = 0; index < count; ++index)
            pictures.push_back({fmt::format("square {}", index),
                fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#0{1:02x}"/></svg>)",
                    side, index),
                {float(side), float(side)}});
        return pictures;
    };
    const auto askFor = [&](const std::vector<Picture>& pictures) {
        startWith(black);
        for (const Picture& picture : pictures)
            canvas().prepare({&picture, Rect::around({}, picture.size)});
    };

    const std::vector<Picture> few = squares(40, 64); // a sixteenth of a frame's share each
    askFor(few);
    std::vector<int> made;
    for (int frame = 0; frame < 4; ++frame) {
        screen.drawFrame(list);
        startWith(black); // asked once; then nothing changes
        made.push_back(screen.rasterised());
    }
    EXPECT_THAT(made, testing::ElementsAre(16, 32, 40, 40));

    const std::vector<Picture> large = squares(12, 512); // a mebibyte each, a frame's share and more
    askFor(large);
    screen.drawFrame(list);
    startWith(black);
    for (int frame = 0; frame < 14; ++frame)
        screen.drawFrame(list);
    // Those within a quarter of the budget of 27 MiB, and the one that goes beyond it; the rest is forgotten.
    EXPECT_EQ(screen.rasterised() - 40, 7);
}

TEST_F(Rendering, OutlinesLieBehindAllGlyphsAndATextFadesAsOne)
{
    const auto brightestAt = [&](float x) {
        std::uint32_t brightest = 0;
        for (int y = -12; y <= 12; ++y)
            brightest = std::max(brightest, screen.colorAt({x, static_cast<float>(y)}));
        return brightest;
    };
    startWith(black);
    canvas({}, 0.5f).draw(strokes());
    screen.draw(list);

    for (int x = -55; x < 45; ++x)
        ASSERT_THAT(brightestAt(static_cast<float>(x)), IsNear(0x808080u)) << x;
    EXPECT_THAT(pixelsOf(screen), testing::Contains(IsNear(0x800000u)));
}

TEST_F(Rendering, ATextShownAgainIsNotRasterisedAgainButEveryOtherLookIs)
{
    const auto show = [&](std::uint32_t colour) {
        startWith(black);
        const auto text = strokes(); // made anew, as a screen opened again makes its labels
        text->topColor = text->bottomColor = Color::rgb(colour);
        text->outline = 0;
        canvas().draw(std::shared_ptr<const TextBlock>(text));
        screen.drawFrame(list);
        return screen.colorAt({-40, 0});
    };
    for (int round = 0; round < 3; ++round)
        for (const std::uint32_t colour : {red, blue, white})
            ASSERT_THAT(show(colour), IsNear(colour)) << round;
    EXPECT_EQ(screen.rasterised(), 3);

    // Of the texts no longer shown, only the latest keep their textures.
    for (std::uint32_t colour = 0x000040; colour < 0x0000c0; ++colour)
        show(colour);
    const int before = screen.rasterised();
    show(0x0000bf);
    EXPECT_EQ(screen.rasterised(), before);
    show(red);
    EXPECT_EQ(screen.rasterised(), before + 1);
}

TEST_F(Rendering, ATweenRasterisesLittleAndEndsSharp)
{
    const auto text = strokes();
    for (const bool resizes : {false, true}) {
        const int before = screen.rasterised();
        for (int percent = 50; percent < 130; ++percent) {
            const float scale = static_cast<float>(percent) / 100;
            startWith(black);
            canvas(Affine::place({}, 0, resizes ? Vec2{1, 1} : Vec2{scale, scale}))
                .draw({&marked, resizes ? square.grown(20 * scale) : square});
            canvas(Affine::place({}, 0, {scale, scale})).draw(text);
            screen.drawFrame(list);
        }
        EXPECT_LE(screen.rasterised() - before, 4);
        EXPECT_TRUE(screen.drawFrame(list));
        EXPECT_FALSE(screen.drawFrame(list));

        Offscreen fresh(font, log, size);
        fresh.draw(list);
        EXPECT_TRUE(pixelsOf(screen) == pixelsOf(fresh));
    }
}

TEST_F(Rendering, RepaintingOnlyWhatChangedLooksLikeRepaintingAll)
{
    const auto text = strokes();
    // Round, and kept by a quarter turn: it reaches no further than its circle.
    const Picture wheel = svg(R"(<circle cx="10" cy="10" r="7" fill="#fc0" fill-opacity="0.7"/>
        <rect x="9" y="4" width="2" height="12" fill="#fff"/><rect x="4" y="9" width="12" height="2" fill="#fff"/>)");
    Offscreen whole(font, log, size);
    for (int frame = 0; frame < 40; ++frame) {
        const auto step = float(frame);
        startWith(0x203040);
        canvas().fill(Rect::around({}, size), Color::rgb(0x401008).withAlpha(0.5f));
        canvas(Affine::place({-40, -30}, step * 7)).draw({&wheel, Rect::around({}, {90, 90}), Blend::Additive});
        canvas(Affine::place({40, 40}, 20)).draw({&marked, square}, Color{}.withAlpha(0.5f));
        if (frame % 3 == 0)
            canvas().draw(text);
        canvas(Affine::place({step * 3.3f - 70, 30}, step * 11)).draw({&marked, Rect::around({}, {50, 20})});
        for (int dot = 0; dot < frame % 13; ++dot)
            canvas().fill(Rect::around({float(dot) * 15 - 90, step - 80}, {5.5f, 5.5f}), Color{}.withAlpha(0.5f));

        screen.draw(list);
        whole.invalidate();
        whole.draw(list);
        ASSERT_TRUE(pixelsOf(screen) == pixelsOf(whole)) << "frame " << frame;
    }
}

TEST_F(Rendering, WhatIsMixedStraightIntoTheOutputLooksAsWhatIsReadAndCopiedBack)
{
    // A renderer that cannot reach its output's pixels reads what lies beneath and copies it back, and leaves shades
    // and opaque pictures to software; the screen reaches them. An opaque picture with a shade over it, turned light
    // over them and over the shade alone, a turned picture in a tint, a turned text, and a stand-in that zooms in as it
    // fades, flipped, must look the same either way, pixel for pixel.
    Image pixels(screen.size());
    const sdl::Handle<SDL_Surface> surface =
        sdl::require(SDL_CreateRGBSurfaceWithFormatFrom(pixels.row(0), pixels.size().width, pixels.size().height, 32,
                         pixels.size().width * int(sizeof(Pixel)), SDL_PIXELFORMAT_XRGB8888),
            "Cannot make a picture");
    Renderer readingBack(
        sdl::require(SDL_CreateSoftwareRenderer(surface.get()), "Cannot draw"), font, log, SDL_PIXELFORMAT_XRGB8888);
    readingBack.setViewport({size, screen.size()});
    const auto text = strokes();
    for (int frame = 0; frame < 12; ++frame) {
        const auto step = float(frame);
        startWith(0x203040);
        canvas().draw({&marked, Rect::around({50, 50}, {60, 60})});
        canvas().fill(Rect::around({}, size), Color::rgb(0x0d0a08).withAlpha(0.6f));
        canvas(Affine::place({-40, -30}, step * 7)).draw({&marked, square, Blend::Additive}, Color{}.withAlpha(0.8f));
        canvas(Affine::place({40, 40}, 20 + step)).draw({&marked, square, Blend::Additive});
        canvas(Affine::place({-40, 40}, -step * 3)).draw({&marked, square}, Color::rgb(0x80c040).withAlpha(0.7f));
        canvas(Affine::place({30, -50}, step * 5)).draw(text);
        canvas(Affine::place({0, 0}, 0, {-(2 - step / 10), 2 - step / 10}))
            .draw({&marked, square}, Color{}.withAlpha(0.1f + step / 15));
        screen.drawFrame(list);
        readingBack.draw(list);
        for (int y = 0; y < pixels.size().height; ++y)
            for (int x = 0; x < pixels.size().width; ++x) {
                const Pixel read = pixels.row(y)[x];
                ASSERT_EQ(screen.pixel(x, y), std::uint32_t(read.r << 16 | read.g << 8 | read.b))
                    << "frame " << frame << " at " << x << "," << y;
            }
    }
}

TEST_F(Rendering, AShadeOverAllLooksTheSameWhereLittleLiesUnderIt)
{
    // A shade over the whole screen, over a bar at the bottom and beside a picture over it: the rows away from the bar
    // hold only the shade over the ground, every one of them, whatever the screen showed before.
    startWith(red);
    screen.draw(list);
    list.clear();
    canvas().draw({&marked, Rect::around({0, -85}, {200, 30})});
    canvas().clipped(Rect::around({0, -5}, {200, 190})).fill(Rect::around({}, size * 4), Color{}.withAlpha(0.5f));
    canvas().draw({&marked, Rect::around({40, 20}, {40, 40})});
    screen.invalidate();
    screen.draw(list);

    const std::uint32_t ground = screen.pixel(100, 2); // beyond the shade's clip
    const std::uint32_t shade = screen.pixel(100, 20);
    EXPECT_THAT(ground, IsNear(0x0d0b0au));
    EXPECT_THAT(shade, IsNear(0x868585u));                  // half white over the ground
    EXPECT_THAT(screen.pixel(50, 175), IsNear(0xff8080u));  // the bar's red under the shade
    EXPECT_THAT(screen.pixel(150, 195), IsNear(0x8080ffu)); // and its blue
    EXPECT_THAT(screen.pixel(125, 65), IsNear(red));
    for (int y = 0; y < 165; ++y) {
        for (int x = 0; x < screen.size().width; ++x) {
            if (x < 120 || x >= 160 || y < 60 || y >= 100) {
                ASSERT_EQ(screen.pixel(x, y), y < 10 ? ground : shade) << x << "," << y;
            }
        }
    }
}

TEST_F(Rendering, AFramedPanelLooksTheSameWhereverItsSolidMiddleIsCopied)
{
    // Translucent at its edge and opaque within, shown at its texture's size: its middle copied, its edge blended,
    // whole or in part, with a dot moving over it.
    const Picture panel = svg(R"(<rect width="20" height="20" fill="#00f" fill-opacity="0.5"/>
        <rect x="3" y="3" width="14" height="14" fill="#f00"/>)");
    Offscreen whole(font, log, size);
    for (int frame = 0; frame < 3; ++frame) {
        startWith(0x203040);
        canvas().draw({&panel, Rect::around({}, {160, 160})});
        canvas().fill(Rect::around({float(frame) * 20 - 20, 10}, {6, 6}), Color::rgb(white));
        screen.draw(list);
        whole.invalidate();
        whole.draw(list);
        ASSERT_TRUE(pixelsOf(screen) == pixelsOf(whole)) << "frame " << frame;
    }
    EXPECT_THAT(screen.pixel(25, 100), IsNear(0x1018a0u)); // half blue over the ground
    EXPECT_EQ(screen.pixel(5, 100), 0x203040u);
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 150; ++x) {
            if (std::abs(x - 120) > 4 || std::abs(y - 90) > 4) {
                ASSERT_EQ(screen.pixel(x, y), red) << x << "," << y;
            }
        }
    }
}

TEST_F(Rendering, WhatAnOpaqueBackdropHidesIsNotRasterisedAndAWideOutputIsLetterboxed)
{
    Offscreen wide(font, log, size, PixelSize{300, 100});
    canvas().draw(strokes());
    canvas().draw({&marked, Rect::around({}, size * 2)});
    wide.draw(list);

    EXPECT_EQ(wide.rasterised(), 1);
    EXPECT_THAT(wide.pixel(100, 0), IsNear(red));
    EXPECT_THAT(wide.pixel(199, 99), IsNear(blue));
    EXPECT_EQ(wide.pixel(99, 0), wide.pixel(200, 99));
}

TEST_F(Rendering, ALargePictureWhoseTextureIsMadeWhileItIsRasterisedShowsWhole)
{
    Offscreen large(font, log, size, PixelSize{600, 600});
    canvas().draw({&marked, Rect::around({}, size)});
    large.draw(list);

    EXPECT_EQ(large.rasterised(), 1);
    EXPECT_THAT(large.pixel(150, 150), IsNear(red));
    EXPECT_THAT(large.pixel(450, 150), IsNear(blue));
    EXPECT_THAT(large.pixel(599, 599), IsNear(blue));
}

TEST_F(Rendering, BadInputIsReportedAndHarmless)
{
    const Lifetime lifetime;
    std::vector<std::string> lines;
    log.listen(lifetime.owned([&](LogLevel, std::string_view line) { lines.emplace_back(line); }));
    const Picture broken{"broken", "\x89PNG and no more", {20, 20}};
    for (const float scale : {1.f, 2.f, 0.f, 1e9f, std::nanf("")}) {
        const Affine transform = Affine::place({}, 10, {scale, scale});
        list.push_back({PictureShape{&broken, square}, transform, {}, Rect::everything()});
        list.push_back({TextShape{strokes()}, transform, {}, Rect::everything()});
    }
    screen.draw(list);

    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THROW(screen.savePng("/no/such/folder/shot.png"), std::runtime_error);
    EXPECT_THAT([] { Font("/no/such/folder"); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-lxgw-wenkai")));
}

TEST_F(Rendering, TheFontMeasuresInFractionsOfItsSize)
{
    EXPECT_FLOAT_EQ(font.advance(U'青'), 1);
    EXPECT_LT(font.advance(U'i'), font.advance(U'W'));
    EXPECT_TRUE(font.hasGlyph(U'史'));
    EXPECT_FALSE(font.hasGlyph(0x10fffd));
}

/// Rasterises a picture in bands and whole, and expects the same but for the drift of long edges.
void expectBandsLookAsIfWhole(const Picture& picture, PixelSize size)
{
    Log log;
    PicturePainter banded(log, 3);
    PicturePainter whole(log, 0);
    const Image inBands = banded.paint(picture, size, {1, 1});
    const Image inOne = whole.paint(picture, size, {1, 1});
    ASSERT_EQ(inBands.size(), size);
    ASSERT_EQ(inOne.size(), size);
    int worst = 0;
    double total = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const Pixel a = inBands.row(y)[x];
            const Pixel b = inOne.row(y)[x];
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int difference = std::abs(int(a.*channel) - int(b.*channel));
                worst = std::max(worst, difference);
                total += difference;
            }
        }
    EXPECT_LE(worst, 64) << picture.name << " " << size.width << "x" << size.height;
    EXPECT_LT(total / (size.width * size.height * 4), 0.05) << picture.name << " " << size.width << "x" << size.height;
}

TEST(PicturePainter, ALargePictureRasterisedInBandsLooksAsIfWhole)
{
    // A view box away from the origin, a gradient, and curves across every seam between bands. A long edge drifts by
    // a fraction of a pixel as it is rasterised down the rows, less so in bands; a band out of place differs fully.
    const Picture tall{"tall", R"svg(<svg width="300" height="700" viewBox="-50 100 300 700">
        <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
        <stop offset="0" stop-color="#2c4257"/><stop offset="1" stop-color="#efe2c4"/></linearGradient></defs>
        <rect x="-50" y="100" width="300" height="700" fill="url(#sky)"/>
        <circle cx="100" cy="450" r="140" fill="#9c2f25" fill-opacity="0.6"/>
        <rect x="20" y="260" width="160" height="300" fill="none" stroke="#1d1a17" stroke-width="3.3"/>
        <path d="M-50 300 Q100 100 250 700" fill="none" stroke="#d2a955" stroke-width="7"/></svg>)svg",
        {300, 700}};
    // Small shapes at every height, each band holding only some: a band that left out one of its own would miss it.
    std::string scattered = R"(<svg width="300" height="700"><rect width="300" height="700" fill="#3f8a6e"/>)";
    for (int row = 0; row < 14; ++row) {
        const int y = row * 50 + 7;
        scattered += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale(1.5 0.75)">
            <path d="M-20 0a20 12 0 0 1 40 0q-10 25 -20 10t-20 -10z" fill="#efe2c4" stroke="#1d1a17" stroke-width="{}"/>
            </g><circle cx="{}" cy="{}" r="6" fill="#9c2f25"/>)svg",
            40 + row * 17, y, row * 29, row % 4, 280 - row * 13, y + 20);
    }
    const Picture many{"many", scattered + "</svg>", {300, 700}};
    for (const PixelSize size : {PixelSize{600, 1400}, PixelSize{901, 2003}})
        for (const Picture* picture : {&tall, &many})
            expectBandsLookAsIfWhole(*picture, size);
}

TEST(Image, KnowsHowFarItReachesAndWhetherAQuarterTurnKeepsIt)
{
    Log log;
    PicturePainter painter(log, 0);
    const auto painted = [&](std::string_view body) { return painter.paint(svg(body), {80, 80}, {4, 4}); };
    struct Case {
        std::string_view body;
        float reach;
        bool turnsIntoItself;
    };
    const Case cases[] = {
        {R"(<circle cx="10" cy="10" r="5" fill="#fff" fill-opacity="0.5"/>)", 0.5f, true},
        {R"(<rect width="20" height="20" fill="#00f"/>)", std::sqrt(2.f), true},
        {R"(<rect x="12" y="9" width="6" height="2" fill="#fff"/>)", 0.81f, false},
        {R"(<rect x="12" y="9" width="6" height="2" fill="#fff"/><rect x="9" y="12" width="2" height="6" fill="#fff"/>
            <rect x="2" y="9" width="6" height="2" fill="#fff"/><rect x="9" y="2" width="2" height="6" fill="#fff"/>)",
            0.81f, true},
        {"", 0, true},
        {R"(<rect x="10" y="1" width="8" height="4" fill="#f80"/>
        <rect x="15" y="10" width="4" height="8" fill="#f80"/><rect x="2" y="15" width="8" height="4" fill="#f80"/>
        <rect x="1" y="2" width="4" height="8" fill="#f80"/><circle cx="10" cy="10" r="3" fill="#fff" fill-opacity="0.6"/>)",
            1.2f, true},
    };
    for (const auto& [body, reach, turnsIntoItself] : cases) {
        const Image image = painted(body);
        EXPECT_NEAR(image.reach(), reach, 0.04f) << body;
        EXPECT_EQ(image.turnsIntoItself(), turnsIntoItself) << body;
    }
}

TEST(Mask, WidensAsIfEveryCoveredPixelReachedOut)
{
    // A solid block wider than the outline, a soft disc and a hole: every covered pixel stamping its reach, as the
    // plain rule says, must give the same.
    Mask shape({-30, -20, 70, 50});
    for (int y = -20; y < 30; ++y) {
        for (int x = -30; x < 40; ++x) {
            const float fromDisc = std::hypot(float(x - 22), float(y - 8));
            const bool block = x > -26 && x < 6 && y > -16 && y < 24 && !(x == -10 && y == 0);
            shape.at(x, y) = block ? 255 : std::uint8_t(std::clamp(int((12 - fromDisc) * 60), 0, 255));
        }
    }
    for (const float distance : {1.5f, 4.f}) {
        const int reach = int(std::ceil(distance));
        const Mask widened = shape.widened(distance);
        ASSERT_EQ(widened.area(), shape.area().grown(reach));
        Mask expected(widened.area());
        for (int y = -20; y < 30; ++y)
            for (int x = -30; x < 40; ++x)
                for (int down = -reach; shape.at(x, y) > 0 && down <= reach; ++down)
                    for (int right = -reach; right <= reach; ++right) {
                        const int gain = roundToPixel((distance - float(std::hypot(right, down))) * 255);
                        std::uint8_t& target = expected.at(x + right, y + down);
                        target = std::uint8_t(std::clamp(shape.at(x, y) + gain, int(target), 255));
                    }
        for (int y = widened.area().y; y < widened.area().y + widened.area().height; ++y)
            for (int x = widened.area().x; x < widened.area().x + widened.area().width; ++x)
                ASSERT_EQ(widened.at(x, y), expected.at(x, y)) << distance << " at " << x << "," << y;
    }
}

TEST(SvgLayout, LeavesOutOfABandOnlyWhatCannotPaintThere)
{
    // Shapes in rows of 100 units: a rect, a circle, a path of every kind of step, a turned and scaled group, a
    // stroke that reaches past its shape, and what is not understood, which may paint anywhere.
    constexpr std::string_view svg = R"svg(<svg width="200" height="800"><defs><linearGradient id="a"/></defs>
        <!-- a note -->
        <rect x="10" y="0" width="50" height="90"/>
        <circle cx="100" cy="150" r="40"/>
        <path d="M10 210h50v20l-10 10q5 5 10 10t10 10c5 5 10 5 10 10s5 5 5 10a10 10 0 0 1 0 20z"/>
        <g transform="translate(100 350) rotate(90) scale(0.5)"><rect x="-80" y="-20" width="160" height="40"/></g>
        <path d="M10 450H60" stroke="#000" stroke-width="30"/>
        <text x="10" y="550">?</text>
        <g transform="skewX(10)"><rect y="650" width="10" height="10"/></g>
        <ellipse cx="50" cy="750" rx="40" ry="20"/></svg>)svg";
    const SvgLayout layout(svg);
    struct Case {
        float top;
        float bottom;
        std::size_t kept; ///< of the ten elements: the definitions, the text and the skewed group everywhere
    };
    for (const auto& [top, bottom, kept] :
        {Case{0, 40, 4}, Case{95, 100, 3}, Case{105, 110, 4}, Case{255, 280, 4}, Case{315, 322, 5}, Case{395, 400, 4},
            Case{470, 480, 4}, Case{700, 720, 3}, Case{735, 740, 4}, Case{0, 800, 9}}) {
        EXPECT_EQ(layout.keptWithin(top, bottom), kept) << top << " to " << bottom;
        const std::string within = layout.within(svg, top, bottom);
        EXPECT_TRUE(within.starts_with("<svg width=\"200\"") && within.ends_with("</svg>")) << within;
    }
    // A file that it cannot follow is left whole.
    EXPECT_EQ(SvgLayout(R"(<svg><rect y="5" height="1"/>)").within(R"(<svg><rect y="5" height="1"/>)", 50, 60),
        R"(<svg><rect y="5" height="1"/>)");
}

TEST(Cache, EvictsTheLeastRecentlyUsedButNothingStillInUse)
{
    struct Item {
        std::size_t bytes() const { return 10; }
    };
    Cache<int, Item> cache(20);
    for (const int key : {1, 2, 3})
        cache.get(key, [] { return Item{}; });
    cache.trim();
    EXPECT_TRUE(cache.find(1));
    cache.trim();
    EXPECT_FALSE(cache.find(2));
    EXPECT_TRUE(cache.find(1) && cache.find(3));
    // What is kept beside it takes part of its budget: the least recently used goes at the next trim.
    cache.trim();
    cache.setBudget(10);
    cache.trim();
    EXPECT_FALSE(cache.find(1));
    EXPECT_TRUE(cache.find(3));
}

} // namespace
} // namespace annals
