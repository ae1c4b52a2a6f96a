// A window of the toolkit, built from a definition. The program sees one face of it, what a
// window's runner uses; only the event pump reaches the other (PumpedWindow).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/services/Image.h"
#include "platform/toolkit/Box.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/WindowDefinition.h"
#include "platform/toolkit/WindowInspector.h"

namespace tilebloom::platform {

// Event numbers handed to a window's runner.
enum EventNumber : int {
  kAccepted = 1,        // a button pressed, a check control clicked, a press on a reporting region
  kMouseReleased = 10,  // a mouse button released after a press on a reporting region
  kCloseWindow = 513,   // close asked for by a close-action button, Escape or the window manager
  kCloseDown = 514,     // the program is asked to end (SIGTERM, SIGINT): every window closes, top first
  kOpenWindow = 515,    // the window is about to be shown for the first time
  kGainFocus = 518,
  kSized = 561,
};

struct Event {
  int number = 0;
  int control = 0;  // 0 when the event concerns the window as a whole
};

class ToolkitContext;
struct WindowParts;

class Window final : private PumpedWindow {
 public:
  // Builds the window in the program's toolkit context, which outlives it; bound controls read
  // and write `bound_bytes[def.binding]`. Nothing is on the screen until the window is opened
  // and first redisplayed.
  Window(ToolkitContext& toolkit, const WindowDef& def, std::span<std::uint8_t> bound_bytes = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the system window in front of the program's other windows, which take
  // no input until this one closes.
  void Open();
  bool IsOpen() const override;
  void Close();

  // Waits for the next event for the runner; the low-level input (hover, pressed looks,
  // focus moves, tooltips, capture) is handled inside.
  Event WaitEvent();
  // The toolkit's own handling of an event once the runner let it through: a close
  // event closes the window.
  void DefaultHandling(const Event& event);
  // Called after every event: redraws the bound controls when the definition asks.
  void AfterEvent();
  // Queues an event for the runner as if the window's own input had made it.
  void PostEvent(const Event& event);

  // Paints every control from its state and presents it before returning.
  void Redisplay();

  // The context the window was built in, for the windows and message boxes it opens.
  ToolkitContext& Toolkit() const;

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

  // For windows laid out in pixels rather than units, such as message boxes.
  void SetClientSize(int width, int height);
  void SetPictureImage(int control, std::shared_ptr<const Image> picture);
  // Neither Escape nor the window manager asks to close: only a button ends the window.
  void IgnoreCloseRequests();
  // Shows the focus mark from the start, not only once the keyboard has been used.
  void ShowFocusCues();

  // Client size in layout pixels, the classic ones that ControlBox also uses; the screen shows
  // each as a block of DeviceScale() by DeviceScale() pixels.
  Box ClientBox() const;
  int DeviceScale() const;
  // What the canvas shows now, in screen pixels, for tests and benchmarks.
  Image Snapshot() const;
  // What the pointer, the keys and the delays have done to the window, for tests.
  WindowInspector Inspect() const { return WindowInspector(*parts_); }

 private:
  // The event pump's face: what it feeds the window and asks it.
  Window& RunnerFace() override { return *this; }
  std::uint32_t SystemId() const override;
  bool IsShown() const override;
  bool HasEvent() const override;
  void OnMouseMotion(int x, int y) override;
  void OnMouseButton(int x, int y, MouseButton button, bool down) override;
  void OnMouseLeave() override;
  void OnKey(int key, bool shift) override;
  void OnCloseRequest() override;
  void OnEndProgram() override;
  void OnExposed() override;
  void OnSized() override;
  void OnFocusGained() override;
  void OnCovered() override;
  void OnUncovered() override;
  void Raise(bool keyboard) override;
  int RunTimers() override;
  void RepaintIfDirty() override;
  bool LatchFlipWaits() const override;

  // Paints what changed, in place in the system window's pixels where it can.
  void Paint() const;
  void Present();
  // A system window coordinate as a layout coordinate of the client area.
  int ToLayout(int system) const;

  std::unique_ptr<WindowParts> parts_;
};

}  // namespace tilebloom::platform
