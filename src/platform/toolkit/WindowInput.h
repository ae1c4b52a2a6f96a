// Input, focus and activation: hover, presses, mouse capture, keys, focus moves and the event queue.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "platform/toolkit/FocusNavigation.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::platform {

class Control;
class ToolkitContext;
class WindowLayout;
class WindowPainting;
class WindowTooltips;

class WindowInput {
 public:
  // The mouse capture and the standard pointer are `toolkit`'s.
  WindowInput(ToolkitContext& toolkit, const WindowLayout& layout, WindowTooltips& tooltips, WindowPainting& painting,
              std::span<std::uint8_t> bound);

  // Whether the window is the top one, the only one that takes input; the window says so
  // whenever the stack of open windows changes.
  bool TakesInput() const { return takes_input_; }
  void SetTakesInput(bool takes_input) { takes_input_ = takes_input; }

  // Input in client pixels; each may queue events for the runner.
  void OnMouseMotion(int x, int y);
  void OnMouseDown(int x, int y, MouseButton button);
  void OnMouseUp(int x, int y, MouseButton button);
  void OnMouseLeave();
  void OnKey(int key, bool shift);
  void OnCloseRequest();
  // The window went under another: it forgets its hover and any held press.
  void OnCovered();
  // The window closes: the pointer it chose and any held press are given back.
  void OnClosed();

  void SetHover(int control);
  // Puts this window's pointer on the screen, if it takes input.
  void ApplyCursor();
  int Hovered() const { return hovered_; }
  // The push button or check control held down with the pointer still over it, 0 for none.
  int HeldInside() const { return pressed_inside_ ? pressed_ : 0; }
  int PointerX() const { return mouse_x_; }
  int PointerY() const { return mouse_y_; }

  int Focus() const { return focus_; }
  void SetFocus(int control);
  // The focus mark shows once the keyboard has been used, or from the start when asked.
  bool FocusCues() const { return focus_cues_; }
  void ShowFocusCues() { focus_cues_ = true; }
  // Neither Escape nor the window manager asks to close; only a button ends the window.
  void IgnoreCloseRequests() { close_ignored_ = true; }

  // The event queue. A check control's click flips its latch only when the loop takes it: the
  // program may reset the latches while the click waits, as a turn's end does.
  void Queue(int number, int control, bool flips_latch = false) { queue_.push_back({{number, control}, flips_latch}); }
  bool HasEvent() const { return !queue_.empty(); }
  // Makes the next queued event the current one, its latch flipped now; none leaves an empty event.
  const Event& TakeEvent();
  const Event& Current() const { return current_; }
  bool LatchFlipWaits() const;

 private:
  struct QueuedEvent {
    Event event;
    bool flips_latch = false;
  };

  void Activate(int number);
  // Enter presses the push button with the focus, else the default button.
  void OnEnter(bool push_button_focused);
  // A letter presses the visible push button whose access key it is.
  void OnAccessKey(char wanted);
  // The buttons and check controls that can take the focus now.
  std::vector<const Control*> Focusable() const;
  // Tab's order, by control number, round and round.
  void MoveFocus(bool backward);
  // An arrow key's move, by where the controls lie; it stops at the edges.
  void MoveFocus(ArrowDirection direction);
  // Forgets a press or region capture the window can no longer see released, and lets the mouse go.
  void DropHeldPress();

  ToolkitContext& toolkit_;
  const WindowLayout& layout_;
  WindowTooltips& tooltips_;
  WindowPainting& painting_;
  std::span<std::uint8_t> bound_;

  bool takes_input_ = false;
  int hovered_ = 0;
  int pressed_ = 0;  // push button or check control held with the left button
  bool pressed_inside_ = false;
  int captured_region_ = 0;  // region that reported a press and waits for the release
  int focus_ = 0;
  bool focus_cues_ = false;
  bool close_ignored_ = false;
  int mouse_x_ = 0;
  int mouse_y_ = 0;
  std::deque<QueuedEvent> queue_;
  Event current_;
};

}  // namespace tilebloom::platform
