/*
 * Runs the SDL window: `poll` turns queued events into calls on the input, `present` draws a list
 * if the window is visible, and `waitForNextFrame` paces the loop. Events that change the output
 * lead to `followOutput`, which renews the renderer's viewport. Pointer positions and the text
 * field's rectangle are both converted through that viewport, so it must be current before either
 * is used. Whether a text field is active and whether an input method is composing decide where
 * key presses go.
 */
#include "Host/Platform/Window.h"

#include "Host/Platform/Renderer.h"
#include "Host/Scene/Input.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace annals {

namespace {

using namespace std::literals;

// About 60 frames a second while visible and 10 while hidden, which still polls often enough to
// notice the return.
constexpr auto frameLength = 16'667us;
constexpr auto hiddenFrameLength = 100'000us;
constexpr float smallestScale = 0.25f;

constexpr std::pair<SDL_Keycode, EditKey> editKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
};

class Video {
public:
    Video()
    {
        // The hints come before the subsystem starts, since SDL chooses its driver at that moment.
        // With extended text on, long compositions arrive as SDL_TEXTEDITING_EXT, whose text
        // `handle` has to free.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // the first finger is the pointer
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
        // Default priority lets a driver named in the environment win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            sdl::fail("There is no display to open a window on (is DISPLAY set?)");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// An emulated graphics card starts later, takes more memory and draws no faster than plain software does.
bool lacksGraphicsCard()
{
    // Needs a running video subsystem, as there is no current driver before. A path that cannot be
    // examined counts as absent instead of throwing.
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    const auto present = [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    };
    return SDL_GetCurrentVideoDriver() == "x11"sv && std::ranges::none_of(devices, present);
}

PixelSize fitToDesktop(Vec2 screen)
{
    constexpr float shareOfDesktop = 0.9f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return PixelSize::holding(screen);
    // The tighter axis decides: a 640 by 1138 screen on a usable 1920 by 1040 gets 0.9 * min(3,
    // 0.914), about 0.82 pixels per unit. If the bounds are unknown, one unit becomes one pixel.
    const float scale = shareOfDesktop * std::min(float(desktop.w) / screen.x, float(desktop.h) / screen.y);
    return PixelSize::holding(screen * scale);
}

sdl::Handle<SDL_Window> openWindow(const std::string& title, PixelSize size)
{
    // The driver hints have to be in place before the window and its renderer are created.
    if (lacksGraphicsCard()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return sdl::require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "Cannot open a window");
}

sdl::Handle<SDL_Renderer> openRenderer(SDL_Window* window)
{
    // Without a card no vsync is requested, and `waitForNextFrame` alone sets the pace.
    const Uint32 flags = lacksGraphicsCard() ? 0 : SDL_RENDERER_PRESENTVSYNC;
    return sdl::require(SDL_CreateRenderer(window, -1, flags), "Cannot draw in the window");
}

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
        || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0) || key.sym == SDLK_PASTE;
}

void handleKey(const SDL_KeyboardEvent& event, Input& input)
{
    const SDL_Keycode code = event.keysym.sym;
    // A held key goes back only once, whereas the editing keys below do repeat.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat)
        input.pressBack();
    if (isPaste(event.keysym))
        if (const sdl::Handle<char> text{SDL_GetClipboardText()})
            input.text(text.get());
    for (const auto& [candidate, key] : editKeys)
        if (candidate == code)
            input.key(key);
}

} // namespace

// The order of the members matters: video starts before the window opens, the window exists before
// its renderer, and they are torn down in reverse. The renderer's callback captures `this`, so a
// device must stay at one address, which the window's `unique_ptr` ensures.
struct Window::Device {
    Device(Font& font, Log& log, const std::string& title, Vec2 screen, std::optional<PixelSize> size)
        : window(openWindow(title, size ? *size : fitToDesktop(screen)))
        , renderer(openRenderer(window.get()), font, log, SDL_GetWindowPixelFormat(window.get()),
              [this] { return SDL_GetWindowSurface(window.get()); })
    {
    }

    Video video;
    sdl::Handle<SDL_Window> window;
    Renderer renderer;
};

Window::Window(Font& font, Log& log, const std::string& title, Vec2 screen, std::optional<PixelSize> size)
    : device_(std::make_unique<Device>(font, log, title, screen, size))
    , screen_(screen)
{
    const PixelSize smallest = PixelSize::holding(screen * smallestScale);
    SDL_SetWindowMinimumSize(device_->window.get(), smallest.width, smallest.height);
    // SDL may start with text input on; stopping it matches the empty `textField_`, from which
    // `followTextField` works out whether to start it.
    SDL_StopTextInput();
    followOutput();
}

Window::~Window() = default;

Window::Events Window::poll(Input& input)
{
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, input, events);
    // Comes after the queue is drained, so that a resize handled just now also moves the text
    // input rectangle in the same call.
    followTextField(input.textField());
    return events;
}

void Window::present(const DisplayList& list)
{
    if (visible_ && device_->renderer.draw(list))
        SDL_RenderPresent(device_->renderer.sdl());
}

void Window::waitForNextFrame()
{
    // Counting from the previous deadline keeps the rate even. After a frame that ran late the
    // deadline becomes now, so lost frames are not made up in a burst.
    nextFrame_ = std::max(nextFrame_ + (visible_ ? frameLength : hiddenFrameLength), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void Window::handle(const SDL_Event& event, Input& input, Events& events)
{
    const auto compose = [&](std::string_view text) {
        // An empty text means that the composition has ended, and the keys go to the input again.
        composing_ = !text.empty();
        input.composition(text);
    };
    switch (event.type) {
    case SDL_QUIT: events.quit = true; break;
    case SDL_APP_DIDENTERBACKGROUND: setVisible(false, input, events); break;
    case SDL_APP_DIDENTERFOREGROUND: setVisible(true, input, events); break;
    case SDL_WINDOWEVENT: handleWindow(event.window.event, input, events); break;
    case SDL_RENDER_DEVICE_RESET: device_->renderer.reset(); break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    // This event's text belongs to the receiver; the temporary handle frees it once `compose` has
    // returned.
    case SDL_TEXTEDITING_EXT: compose(sdl::Handle<char>(event.editExt.text).get()); break;
    case SDL_TEXTINPUT:
        // The committed text replaces the composition, so that is cleared first.
        if (composing_)
            compose("");
        input.text(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (!composing_) // until then the keys belong to the input method
            handleKey(event.key, input);
        break;
    default: handlePointer(event, input);
    }
}

void Window::handleWindow(int change, Input& input, Events& events)
{
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setVisible(false, input, events);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setVisible(true, input, events);
    // The release may go to another window, so a press under way is given up.
    case SDL_WINDOWEVENT_FOCUS_LOST: return input.cancelPointer();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return followOutput();
    default: return;
    }
}

void Window::handlePointer(const SDL_Event& event, Input& input) const
{
    if (event.type == SDL_MOUSEMOTION)
        input.pointerMove(toScreen(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input.wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input.pointerUp(toScreen(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        if (const Vec2 place = toScreen(event.button.x, event.button.y); Rect::around({}, screen_).contains(place))
            input.pointerDown(place);
}

void Window::setVisible(bool visible, Input& input, Events& events)
{
    // Several events can report one change, such as minimised and then hidden; only the first
    // acts, so `returned` is set by a real return alone.
    if (std::exchange(visible_, visible) == visible)
        return;
    events.returned |= visible;
    if (visible)
        followOutput();
    else
        input.cancelPointer();
}

void Window::followOutput()
{
    Renderer& renderer = device_->renderer;
    PixelSize output;
    SDL_GetRendererOutputSize(renderer.sdl(), &output.width, &output.height);
    // An output without an area would give no usable scale, so the former viewport stays.
    if (output.width > 0 && output.height > 0)
        renderer.setViewport({screen_, output});
    // Makes the next `present` draw even if the list is the same.
    renderer.invalidate();
    if (textField_)
        textField_ = Rect{}; // the candidate window must follow too
}

void Window::followTextField(std::optional<Rect> field)
{
    if (field == textField_)
        return;
    const bool wasTyping = std::exchange(textField_, field).has_value();
    if (!field) {
        composing_ = false;
        return SDL_StopTextInput();
    }
    // SDL expects the rectangle in window points, while the viewport yields pixels: at 2 pixels
    // per point, pixel 200 becomes point 100.
    const Affine toPoints = Affine::place({}, 0, Vec2{1, 1} / pixelsPerPoint());
    const auto [x, y, width, height] =
        PixelRect::nearest((toPoints * device_->renderer.viewport().toPixels()).bounds(*field));
    const SDL_Rect place{x, y, width, height};
    SDL_SetTextInputRect(&place);
    if (!wasTyping)
        SDL_StartTextInput();
}

float Window::pixelsPerPoint() const
{
    int points = 0;
    SDL_GetWindowSize(device_->window.get(), &points, nullptr);
    // A window 800 points wide with an output of 1600 pixels gives 2; the lower bound of 1 avoids
    // dividing by zero.
    return float(device_->renderer.viewport().whole().width) / float(std::max(points, 1));
}

Vec2 Window::toScreen(int x, int y) const
{
    // Aims at the middle of the point: at 2 pixels per point, x = 10 covers pixels 20 to 22 and
    // maps from 21.
    return device_->renderer.viewport().toScreen(Vec2{float(x) + 0.5f, float(y) + 0.5f} * pixelsPerPoint());
}

} // namespace annals
