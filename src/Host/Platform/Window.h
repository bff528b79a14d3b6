#pragma once

#include "Host/Platform/Pixels.h"
#include "Host/Scene/Canvas.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace annals {

class Font;
class Input;
class Log;

/// The game's screen on the desktop: resizable, letterboxed and as sharp as the display allows. Without a display the
/// constructor throws a `std::runtime_error` that says so.
class Window {
public:
    /// What has happened to the application as a whole.
    struct Events {
        bool quit = false;
        bool returned = false; ///< back from being minimised or in the background
    };

    /// The screen is in UI units. Without a size the window is fitted to the desktop.
    Window(Font& font, Log& log, const std::string& title, Vec2 screen, std::optional<PixelSize> size);
    ~Window();

    /// Hands everything that the user has done since the last call to the input.
    Events poll(Input& input);
    /// False while minimised or in the background, when there is no point in drawing.
    bool visible() const { return visible_; }
    /// Does nothing when neither the list nor the window has changed.
    void present(const DisplayList& list);
    /// Sleeps until the next frame is due.
    void waitForNextFrame();

private:
    struct Device;

    void handle(const SDL_Event& event, Input& input, Events& events);
    void handleWindow(int change, Input& input, Events& events);
    void handlePointer(const SDL_Event& event, Input& input) const;
    void setVisible(bool visible, Input& input, Events& events);
    void followOutput();
    void followTextField(std::optional<Rect> field);
    float pixelsPerPoint() const;
    Vec2 toScreen(int x, int y) const;

    std::unique_ptr<Device> device_;
    Vec2 screen_;
    std::optional<Rect> textField_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool visible_ = true;
    bool composing_ = false;
};

} // namespace annals
