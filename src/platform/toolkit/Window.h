// A window of the toolkit, built from a definition: the one face the rest of the program sees.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/services/Image.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

// Event numbers handed to a window's runner.
enum EventNumber : int {
  kAccepted = 1,        // a button pressed, a check control clicked, a press on a reporting region
  kMouseReleased = 10,  // a mouse button released after a press on a reporting region
  kCloseWindow = 513,   // close asked for by a close-action button, Escape or the window manager
  kCloseDown = 514,
  kOpenWindow = 515,    // the window is about to be shown for the first time
  kGainFocus = 518,
  kSized = 561,
};

struct Event {
  int number = 0;
  int control = 0;  // 0 when the event concerns the window as a whole
};

// A control's box in client-area pixels.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

class Window {
 public:
  // Builds the window; bound controls read and write `bound_bytes[def.binding]`.
  // Nothing is on the screen until the window is opened and first redisplayed.
  explicit Window(const WindowDef& def, std::span<std::uint8_t> bound_bytes = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the system window in front of the program's other windows, which take
  // no input until this one closes.
  void Open();
  bool IsOpen() const;

  // Waits for the next event for the runner; the low-level input (hover, pressed looks,
  // focus moves, tooltips, capture) is handled inside.
  Event WaitEvent();
  // The toolkit's own handling of an event once the runner let it through: a close
  // event closes the window.
  void DefaultHandling(const Event& event);
  // Called after every event: redraws the bound controls when the definition asks.
  void AfterEvent();

  // Paints every control from its state and presents it before returning.
  void Redisplay();
  // Paints into an off-screen canvas copied to the screen in one step.
  void SetBufferedPainting(bool on);

  const Event& CurrentEvent() const;
  void SetFocus(int control);
  int Focus() const;

  // Control properties, by control number.
  void SetPicture(int control, std::string_view name);  // a name set while running
  void SetCursor(int control, std::string_view name);
  Box ControlBox(int control) const;
  void SetControlBox(int control, const Box& box);
  void SetHidden(int control, bool hidden);
  void SetMouseReporting(int control, bool on);
  void CreateRegion(int control);

  // The system's handle for the window, for services that act for it.
  std::uintptr_t SystemHandle() const;
  // Client size in pixels and what the canvas shows now, for tests and benchmarks.
  Box ClientBox() const;
  Image Snapshot() const;

  struct Impl;

 private:
  friend struct WindowAccess;  // the layer's own message boxes and test support reach the inner state
  std::unique_ptr<Impl> impl_;
};

}  // namespace tilebloom::platform
