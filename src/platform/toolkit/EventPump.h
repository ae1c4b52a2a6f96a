// The program's open windows, top one last, and the routing of system events to them.
#pragma once

#include <functional>
#include <vector>

#include "platform/toolkit/Window.h"

namespace tilebloom::platform {

class EventPump {
 public:
  // A newly opened window goes on top; the one below it takes no input until it closes.
  static void Register(Window::Impl* window);
  static void Unregister(Window::Impl* window);
  // Brings the window that now takes input to the front, with the keyboard focus.
  static void ActivateTop();
  static Window::Impl* Top();
  static const std::vector<Window::Impl*>& Stack();

  // Hands every pending system event to its window and runs due delays. With `block`, waits
  // until `waiter` has an event of its own (or the wait times out for a delay).
  static void Pump(Window::Impl* waiter, bool block);

  // Test support: runs whenever a loop is about to wait with nothing queued for it.
  static void SetIdleHook(std::function<void()> hook);
};

}  // namespace tilebloom::platform
