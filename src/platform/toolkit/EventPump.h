// Routes system events to the open windows (the window stack itself lives in the toolkit context).
#pragma once

namespace tilebloom::platform {

class Window;

class EventPump {
 public:
  // A newly opened window goes on top; the one below it takes no input until it closes.
  static void Register(Window* window);
  static void Unregister(Window* window);
  // Brings the window that now takes input to the front, with the keyboard focus.
  static void ActivateTop();

  // Hands every pending system event to its window and runs due delays. With `block`, waits
  // until `waiter` has an event of its own (or the wait times out for a delay).
  static void Pump(Window* waiter, bool block);
};

}  // namespace tilebloom::platform
