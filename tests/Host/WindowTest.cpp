/*
 * Pushes made-up SDL events through a window and checks what reaches the scene's input and what
 * poll reports. The helpers queue one event and poll at once, so it takes effect before the next
 * is sent. A test's events share one window and scene, so their order counts: the field is focused
 * before text and keys are sent to it.
 */
#include "Host/Platform/Window.h"
#include "Host/Platform/Font.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/TextInput.h"
#include "support/Stage.h"

#include <SDL2/SDL.h>

namespace annals {
namespace {

/// A window on SDL's driver that shows nothing: twice as wide as the screen needs, at half the scale.
class Windowed : public Stage {
protected:
    Window::Events send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        return window.poll(scene.input);
    }

    void click(int x, int y)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    void key(SDL_Keycode code, Uint16 modifiers = 0)
    {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }

    // Stands before the window because members are built in order and SDL reads the driver when
    // its video starts; the override priority beats one named in the environment.
    const bool headless = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Font font;
    Window window{font, log, "Test", {640, 1136}, PixelSize{640, 568}};
};

TEST_F(Windowed, ThePointerAndTheKeyboardReachAFieldInsideTheLetterbox)
{
    const Ref<Node> node = scene.create("Field");
    node->hangUnder(scene.uiRoot());
    node->setPosition({300, 400});
    node->setSize({200, 40});
    node->add<Collider>();
    const Ref<TextInput> field = node->add<TextInput>();

    // The screen's 640 units fill 320 pixels, from 160 to 480, so 490 lies in the bar although it
    // would map into the field. 470 maps to (470 - 160) * 2 - 320 = 300 and 84 to 568 - 84 * 2 =
    // 400, the field's middle.
    click(490, 84);
    EXPECT_FALSE(field->focused()) << "the letterbox takes no touches";
    click(470, 84);
    EXPECT_TRUE(SDL_IsTextInputActive());

    send({.text = {.type = SDL_TEXTINPUT, .text = "ab"}});
    send({.edit = {.type = SDL_TEXTEDITING, .text = "qing"}});
    key(SDLK_ESCAPE);
    EXPECT_FALSE(scene.input.takeBackKey()) << "the key was the input method's";
    // The x is there for the backspace to take.
    send({.text = {.type = SDL_TEXTINPUT, .text = "青x"}});
    key(SDLK_BACKSPACE);
    SDL_SetClipboardText("史");
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field->shownText(), "ab青史");

    key(SDLK_RETURN);
    EXPECT_FALSE(SDL_IsTextInputActive());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(scene.input.takeBackKey());
}

TEST_F(Windowed, MinimisingReturningAndQuittingAreReported)
{
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_FALSE(window.visible());
    EXPECT_TRUE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}).returned);
    EXPECT_FALSE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MAXIMIZED}}).returned);
    EXPECT_TRUE(send({.type = SDL_QUIT}).quit);
}

} // namespace
} // namespace annals
