/*
 * Translates single SDL events into the engine's input events, or into nothing when the engine has
 * no use for them. Pointer positions pass through the window, which turns them into coordinates of
 * the view. Typed characters arrive as SDL's text events, so the key handler deals only with keys
 * that act as commands, and pasting joins the same path as typed text.
 */
#include "host/desktop/input_events.h"

#include <algorithm>

namespace host {
namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

InputEvent pasted() {
    const std::unique_ptr<char, ReleasedBy<SDL_free>> clipboard(SDL_GetClipboardText());
    std::string text = clipboard ? clipboard.get() : "";
    // Drops control characters such as tabs and line breaks, so "a", tab, "b" becomes "ab". The
    // byte is taken as unsigned because the bytes of UTF-8 letters beyond ASCII would be negative
    // as signed characters and be dropped too.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    return {.kind = Kind::Text, .text = std::move(text)};
}

std::optional<InputEvent> fromKey(const SDL_KeyboardEvent& key) {
    // Comes before the test for repeats, so holding the key down goes on deleting, while the other
    // keys act once per press.
    if (key.keysym.sym == SDLK_BACKSPACE)
        return InputEvent{.kind = Kind::Backspace};
    if (key.repeat)
        return std::nullopt;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return InputEvent{.kind = Kind::Back};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputEvent{.kind = Kind::Enter};
    case SDLK_v: return key.keysym.mod & KMOD_CTRL ? std::optional(pasted()) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<InputEvent> fromButton(const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    return InputEvent{button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                      window.toView(button.x, button.y)};
}

} // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return fromButton(event.button, window);
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, window.toView(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return InputEvent{Kind::Wheel, window.toView(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_KEYDOWN: return fromKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
    }
}

} // namespace host
