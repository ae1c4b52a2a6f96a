// Input injection through SDL's own event queue, so it takes exactly the path real input takes.
#include "platform/testing/ToolkitDriver.h"

#include <SDL.h>

#include <cctype>

#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform::testing {
namespace {

// Left is the fallback: the switch lists every Button, and Left breaks out to the same return as
// any other value.
Uint8 SdlButton(Button button) {
  switch (button) {
    case Button::Middle:
      return SDL_BUTTON_MIDDLE;
    case Button::Right:
      return SDL_BUTTON_RIGHT;
    case Button::Left:
      break;
  }
  return SDL_BUTTON_LEFT;
}

// The event carries the window's system id, the same id that real window events carry.
void PushWindowEvent(const Window& window, Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window.Inspect().SystemId();
  event.window.event = what;
  SDL_PushEvent(&event);
}

// Pushes a full press: one key-down, then `repeats` copies marked as repeats, then the key-up with
// the repeat flag cleared. The scancode is derived from the keycode, so handlers that read either
// one see the same key.
void PushKey(SDL_Keycode code, Uint16 mod, int repeats = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
  event.key.repeat = 1;
  for (int i = 0; i < repeats; ++i) SDL_PushEvent(&event);
  event.key.repeat = 0;
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

SDL_Keycode CodeOf(Key key) {
  switch (key) {
    case Key::Tab:
      return SDLK_TAB;
    case Key::Enter:
      return SDLK_RETURN;
    case Key::Space:
      return SDLK_SPACE;
    case Key::Escape:
      return SDLK_ESCAPE;
    case Key::Left:
      return SDLK_LEFT;
    case Key::Right:
      return SDLK_RIGHT;
    case Key::Up:
      return SDLK_UP;
    case Key::Down:
      break;
  }
  return SDLK_DOWN;
}

}  // namespace

// Coordinates come in client-area pixels and are shifted by the frame. With a frame of 2, a press
// at (10, 20) arrives at (12, 22). Each press counts as a single click.
void ToolkitDriver::PushButtonEvent(const Window& window, int x, int y, Button button, bool down) {
  const WindowInspector inspector = window.Inspect();
  const int frame = inspector.FramePixels();
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = inspector.SystemId();
  event.button.button = SdlButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x + frame;
  event.button.y = y + frame;
  SDL_PushEvent(&event);
}

void ToolkitDriver::MouseMove(const Window& window, int x, int y) {
  const WindowInspector inspector = window.Inspect();
  const int frame = inspector.FramePixels();
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = inspector.SystemId();
  event.motion.x = x + frame;
  event.motion.y = y + frame;
  SDL_PushEvent(&event);
}

// The move comes first, so the press arrives with the pointer already over its point, as it would
// with a real mouse.
void ToolkitDriver::MouseDown(const Window& window, int x, int y, Button button) {
  MouseMove(window, x, y);
  PushButtonEvent(window, x, y, button, true);
}

void ToolkitDriver::MouseUp(const Window& window, int x, int y, Button button) {
  MouseMove(window, x, y);
  PushButtonEvent(window, x, y, button, false);
}

// A move, a press and a release at one point; the release needs no second move.
void ToolkitDriver::Click(const Window& window, int x, int y, Button button) {
  MouseDown(window, x, y, button);
  PushButtonEvent(window, x, y, button, false);
}

void ToolkitDriver::MouseLeave(const Window& window) { PushWindowEvent(window, SDL_WINDOWEVENT_LEAVE); }

void ToolkitDriver::Expose(const Window& window) {
  // What the system does to a covered window's pixels, done here to the pixels the system keeps.
  SDL_Window* sdl = SDL_GetWindowFromID(window.Inspect().SystemId());
  // When SDL has no window or surface for the id, only the expose event is pushed.
  if (SDL_Surface* surface = sdl != nullptr ? SDL_GetWindowSurface(sdl) : nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  PushWindowEvent(window, SDL_WINDOWEVENT_EXPOSED);
}

void ToolkitDriver::MoveWindow(const Window& window, int x, int y) {
  // The position is set directly, with no event pushed; an unknown id does nothing.
  if (SDL_Window* sdl = SDL_GetWindowFromID(window.Inspect().SystemId())) SDL_SetWindowPosition(sdl, x, y);
}

void ToolkitDriver::CloseFromWindowManager(const Window& window) { PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }

void ToolkitDriver::EndProgram() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void ToolkitDriver::PressKey(Key key, bool shift, bool alt) {
  // The modifiers are the left Shift and left Alt keys, and both may be set together.
  PushKey(CodeOf(key), static_cast<Uint16>((shift ? KMOD_LSHIFT : 0) | (alt ? KMOD_LALT : 0)));
}

void ToolkitDriver::HoldKey(Key key, int repeats) { PushKey(CodeOf(key), 0, repeats); }

void ToolkitDriver::PressLetter(char letter, bool alt) {
  // Lowered because SDL's keycodes for letters are the lowercase characters; digits pass through
  // unchanged.
  const auto code = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(letter)));
  PushKey(code, static_cast<Uint16>(alt ? KMOD_LALT : 0));
}

void ToolkitDriver::Pump(ToolkitContext& toolkit) { toolkit.Pump().Pump(nullptr, false); }

std::optional<Event> ToolkitDriver::TakeEvent(Window& window) {
  // Pumps first so input pushed since the last pump reaches the window. The HasEvent check means
  // WaitEvent is called only when an event is already there, so the call does not wait.
  Pump(window.Toolkit());
  if (!window.Inspect().HasEvent()) return std::nullopt;
  // Through WaitEvent, so the window's current event is set as the runner would see it.
  return window.WaitEvent();
}

void ToolkitDriver::AdvanceClock(ToolkitContext& toolkit, std::uint64_t ms) { toolkit.AdvanceClock(ms); }

}  // namespace tilebloom::platform::testing
