// A window as the event pump sees it: the system input routed to it and the pump's questions.
// Only the toolkit reaches this face: a window hands it to the pump when it opens.
#pragma once

#include <cstdint>

namespace tilebloom::platform {

class Window;

enum class MouseButton { Left, Middle, Right };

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

}  // namespace tilebloom::platform
