// The open windows of a program, as the pump sees them (PumpedWindow), and the routing of system
// events to them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;
struct SDL_WindowEvent;

namespace tilebloom::platform {

class Window;

enum class MouseButton { Left, Middle, Right };

// A window as the pump sees it: the system input routed to it and the pump's questions. A window
// keeps this face private and hands it only to the pump when it opens, so a window's runner
// cannot feed it input.
class PumpedWindow {
 public:
  // The face the window's runner sees.
  virtual Window& RunnerFace() = 0;
  virtual std::uint32_t SystemId() const = 0;
  virtual bool IsOpen() const = 0;
  virtual bool IsShown() const = 0;
  // Whether an event waits for the window's runner.
  virtual bool HasEvent() const = 0;

  // Input in the system window's coordinates (our own frame included; points, where a compositor
  // scales them).
  virtual void OnMouseMotion(int x, int y) = 0;
  virtual void OnMouseButton(int x, int y, MouseButton button, bool down) = 0;
  virtual void OnMouseLeave() = 0;
  virtual void OnKey(int key, bool shift) = 0;
  virtual void OnCloseRequest() = 0;
  virtual void OnEndProgram() = 0;
  virtual void OnExposed() = 0;
  virtual void OnSized() = 0;
  virtual void OnFocusGained() = 0;
  // Another window opened over this one; or the windows over it closed, and it takes input again.
  virtual void OnCovered() = 0;
  virtual void OnUncovered() = 0;
  // Brings the window to the front; with `keyboard`, with the keyboard focus.
  virtual void Raise(bool keyboard) = 0;

  // Runs due delays (tooltips); returns the milliseconds until the next one, or -1 for none.
  virtual int RunTimers() = 0;
  // Paints and presents when something changed since the last paint.
  virtual void RepaintIfDirty() = 0;
  // Whether a check control's click waits in the queue to flip its latch.
  virtual bool LatchFlipWaits() const = 0;

 protected:
  PumpedWindow() = default;
  ~PumpedWindow() = default;
  PumpedWindow(const PumpedWindow&) = default;
  PumpedWindow& operator=(const PumpedWindow&) = default;
};

class EventPump {
 public:
  // The window on top, the only one that takes input; null when none is open.
  Window* Top() const { return windows_.empty() ? nullptr : &windows_.back()->RunnerFace(); }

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
  PumpedWindow* TopPumped() const { return windows_.empty() ? nullptr : windows_.back(); }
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
