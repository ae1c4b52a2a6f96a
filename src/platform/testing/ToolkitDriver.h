// Test support: drives toolkit windows with input injected where the system's own arrives, and a
// hand-moved clock.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/toolkit/Window.h"

namespace tilebloom::platform::testing {

enum class Button { Left, Middle, Right };
enum class Key { Tab, Enter, Space, Escape, Left, Right, Up, Down };

class ToolkitDriver {
 public:
  // Mouse input at client-area screen pixels of `window` (layout pixels times its device scale),
  // as the system would send it.
  static void MouseMove(const Window& window, int x, int y);
  static void MouseDown(const Window& window, int x, int y, Button button = Button::Left);
  static void MouseUp(const Window& window, int x, int y, Button button = Button::Left);
  static void Click(const Window& window, int x, int y, Button button = Button::Left);
  static void MouseLeave(const Window& window);
  // The system's word that the window was uncovered: what it showed is lost (the test sees
  // black) until the window paints again.
  static void Expose(const Window& window);
  // The window manager moves the window's top left corner to the screen position (x, y).
  static void MoveWindow(const Window& window, int x, int y);
  // The window manager's close command (the title bar's close box).
  static void CloseFromWindowManager(const Window& window);
  // What SIGTERM or SIGINT becomes: the system's request that the program end.
  static void EndProgram();
  // Keys go to the program's top window, as keyboard focus does.
  static void PressKey(Key key, bool shift = false, bool alt = false);
  // A letter or digit key, for access keys.
  static void PressLetter(char letter, bool alt = false);
  // A key held down: its key-down, then `repeats` more that the system marks as repeats.
  static void HoldKey(Key key, int repeats);

  // Hands injected input to `toolkit`'s windows without waiting; runs due tooltips.
  static void Pump(ToolkitContext& toolkit);
  // The next event for `window` without waiting, after a Pump.
  static std::optional<Event> TakeEvent(Window& window);

  // Moves the toolkit's clock, once it follows the hand-moved one (UseHandMovedClock).
  static void AdvanceClock(ToolkitContext& toolkit, std::uint64_t ms);

 private:
  static void PushButtonEvent(const Window& window, int x, int y, Button button, bool down);
};

}  // namespace tilebloom::platform::testing
