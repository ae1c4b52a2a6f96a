// The open windows of a program, as the pump sees them (PumpedWindow), and the routing of system
// events to them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;
struct SDL_WindowEvent;

namespace tilebloom::platform {

class PumpedWindow;

class EventPump {
 public:
  // The open windows, the top one last: only the top one takes input.
  const std::vector<PumpedWindow*>& Windows() const { return windows_; }
  PumpedWindow* Top() const { return windows_.empty() ? nullptr : windows_.back(); }

  // A newly opened window goes on top; the one below it takes no input until it closes.
  void Register(PumpedWindow* window);
  void Unregister(PumpedWindow* window);
  // Brings the window that now takes input to the front, with the keyboard focus.
  void ActivateTop() const;

  // Hands every pending system event to its window and runs due delays. With `block`, waits
  // until `waiter` has an event of its own (or the wait times out for a delay).
  void Pump(PumpedWindow* waiter, bool block);

  // Runs whenever a window loop is about to wait with nothing queued for it; empty for none.
  void SetIdleHook(std::function<void()> hook) { idle_hook_ = std::move(hook); }

 private:
  PumpedWindow* ById(std::uint32_t id) const;
  void Route(const SDL_Event& event);
  void RouteWindowEvent(const SDL_WindowEvent& event);
  int DrainPending();
  int RunTimers();
  void RepaintAll();

  std::vector<PumpedWindow*> windows_;
  std::function<void()> idle_hook_;
};

}  // namespace tilebloom::platform
