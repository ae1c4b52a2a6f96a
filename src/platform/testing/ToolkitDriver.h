// Test support: drives toolkit windows with injected input, a hand-moved clock and an idle hook.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/toolkit/Window.h"

namespace tilebloom::platform::testing {

enum class Button { Left, Middle, Right };
enum class Key { Tab, Enter, Space, Escape };

class ToolkitDriver {
 public:
  // Mouse input at client-area pixels of `window`, as the system would send it.
  static void MouseMove(const Window& window, int x, int y);
  static void MouseDown(const Window& window, int x, int y, Button button = Button::Left);
  static void MouseUp(const Window& window, int x, int y, Button button = Button::Left);
  static void Click(const Window& window, int x, int y, Button button = Button::Left);
  static void MouseLeave(const Window& window);
  // The system's word that the window was uncovered: what it showed is lost (the test sees
  // black) until the window paints again.
  static void Expose(const Window& window);
  // The window manager's close command (the title bar's close box).
  static void CloseFromWindowManager(const Window& window);
  // What SIGTERM or SIGINT becomes: the system's request that the program end.
  static void EndProgram();
  // Keys go to the program's top window, as keyboard focus does.
  static void PressKey(Key key, bool shift = false, bool alt = false);
  // A letter or digit key, for access keys.
  static void PressLetter(char letter, bool alt = false);

  // Hands injected input to the windows without waiting; runs due tooltips.
  static void Pump();
  // The next event for `window` without waiting, after a Pump.
  static std::optional<Event> TakeEvent(Window& window);

  // Runs `hook` whenever a window loop is about to wait with nothing queued for it: a test
  // scripts what happens inside nested loops such as a message box. Empty to remove.
  static void SetIdleHook(std::function<void()> hook);

  // Tooltip delays follow a clock the test moves by hand.
  static void UseFakeClock(bool on);
  static void AdvanceClock(std::uint64_t ms);
};

}  // namespace tilebloom::platform::testing
