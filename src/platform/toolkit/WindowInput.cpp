// Input, focus and activation: what the mouse and the keys do to a window's controls.
#include "platform/toolkit/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/toolkit/FocusNavigation.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowLayout.h"
#include "platform/toolkit/WindowPainting.h"
#include "platform/toolkit/WindowTooltips.h"

namespace tilebloom::platform {
namespace {

// Boxes are half-open, so two that only share an edge do not overlap: a at x 0 width 10 and b at x
// 10 gives 10 < 10 false. A box of zero width or height overlaps nothing.
bool Overlaps(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Holds references only. `bound` is the window's bytes that `TakeEvent` flips for check controls.
WindowInput::WindowInput(ToolkitContext& toolkit, const WindowLayout& layout, WindowTooltips& tooltips,
                         WindowPainting& painting, std::span<std::uint8_t> bound)
    : toolkit_(toolkit), layout_(layout), tooltips_(tooltips), painting_(painting), bound_(bound) {}

void WindowInput::SetHover(int control) {
  if (control == hovered_) {
    // Moving over the same button restarts the wait: the tooltip needs a resting pointer.
    tooltips_.Restart();
    return;
  }
  const Control* old_control = layout_.Find(hovered_);
  const Control* new_control = layout_.Find(control);
  // Flat push buttons draw their border only under the pointer, so entering or leaving one needs a
  // repaint; other controls look the same either way.
  if ((old_control && old_control->Def().flat) || (new_control && new_control->Def().flat)) painting_.Invalidate();
  hovered_ = control;
  tooltips_.Hide();
  // While a button is held, no control is handed to the tooltip wait.
  tooltips_.WaitFor(pressed_ == 0 ? new_control : nullptr);
  ApplyCursor();
}

void WindowInput::ApplyCursor() {
  // Only the top window sets the pointer, so a covered window cannot replace the one the top
  // window chose.
  if (!takes_input_) return;
  const Control* control = layout_.Find(hovered_);
  SDL_Cursor* cursor = control != nullptr ? control->SystemCursor(layout_.DeviceScale()) : nullptr;
  // Drivers without colour cursors (the dummy one) give null: the arrow stands in.
  SDL_SetCursor(cursor != nullptr ? cursor : toolkit_.ArrowCursor());
}

void WindowInput::OnCovered() {
  // The held press goes first so its mouse capture is given back before the hover is cleared.
  DropHeldPress();
  SetHover(0);
  tooltips_.Hide();
  painting_.Invalidate();
}

void WindowInput::OnClosed() {
  // The arrow is restored only if a control was hovered, since only then may that control's
  // pointer be on screen. `hovered_` is cleared directly, not through `SetHover`, so no repaint or
  // tooltip wait starts.
  if (hovered_ != 0) SDL_SetCursor(toolkit_.ArrowCursor());
  DropHeldPress();
  hovered_ = 0;
}

void WindowInput::DropHeldPress() {
  // Capture was taken exactly when `pressed_` or `captured_region_` was set, so it is given back
  // only then, keeping each `CaptureMouse(true)` paired with one release.
  if (pressed_ != 0 || captured_region_ != 0) toolkit_.CaptureMouse(false);
  pressed_ = 0;
  pressed_inside_ = false;
  captured_region_ = 0;
}

void WindowInput::OnMouseMotion(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  // During a press, the pressed look (`HeldInside`) follows whether the pointer is still on the
  // pressed control; a repaint is needed only when it crosses the edge.
  if (pressed_ != 0) {
    const Control* control = layout_.Find(pressed_);
    const bool inside = control != nullptr && Contains(control->Bounds(), x, y);
    if (inside != pressed_inside_) painting_.Invalidate();
    pressed_inside_ = inside;
  }
  SetHover(layout_.ControlAt(x, y));
}

void WindowInput::OnMouseDown(int x, int y, MouseButton button) {
  // Motion runs first so `hovered_` names the control under the press.
  OnMouseMotion(x, y);
  tooltips_.Cancel();
  const Control* control = layout_.Find(hovered_);
  if (control == nullptr) return;
  // A mouse-reporting region takes any button, reports the press at once and captures the mouse so
  // its release arrives even outside the window.
  if (control->Kind() == ControlKind::Region && control->MouseReporting()) {
    Queue(kAccepted, control->Number());
    captured_region_ = control->Number();
    toolkit_.CaptureMouse(true);
    return;
  }
  // Only a left press on a push button or check control starts a press. It takes the focus, and
  // nothing is queued until the release.
  if (button == MouseButton::Left && control->IsButtonLike()) {
    pressed_ = control->Number();
    pressed_inside_ = true;
    focus_ = control->Number();
    painting_.Invalidate();
    toolkit_.CaptureMouse(true);
  }
}

void WindowInput::OnMouseUp(int x, int y, MouseButton button) {
  mouse_x_ = x;
  mouse_y_ = y;
  // A region's capture ends on the release of any button.
  if (captured_region_ != 0) {
    Queue(kMouseReleased, captured_region_);
    captured_region_ = 0;
    toolkit_.CaptureMouse(false);
    return;
  }
  // While a left press is held, releases of other buttons are ignored.
  if (button != MouseButton::Left || pressed_ == 0) return;
  const int released = pressed_;
  const Control* control = layout_.Find(released);
  // Releasing off the pressed control cancels it. The press state is cleared before `Activate`,
  // and the motion at the end recomputes the hover with `pressed_` at 0 so the tooltip wait can
  // start again.
  const bool inside = control != nullptr && Contains(control->Bounds(), x, y);
  pressed_ = 0;
  pressed_inside_ = false;
  painting_.Invalidate();
  toolkit_.CaptureMouse(false);
  if (inside) Activate(released);
  OnMouseMotion(x, y);
}

void WindowInput::OnMouseLeave() {
  SetHover(0);
  tooltips_.Cancel();
}

void WindowInput::OnCloseRequest() {
  // This serves Escape, the window manager and close-action buttons alike. Control 0 means no
  // control.
  if (!close_ignored_) Queue(kCloseWindow, 0);
}

void WindowInput::Activate(int number) {
  const Control* control = layout_.Find(number);
  if (control == nullptr) return;
  // A close-action button queues a close request, which may be ignored, instead of `kAccepted`. A
  // check control queues `kAccepted` with its latch flip deferred to `TakeEvent`. Other kinds
  // queue nothing.
  if (control->Kind() == ControlKind::PushButton) {
    if (control->Def().close_action) {
      OnCloseRequest();
    } else {
      Queue(kAccepted, number);
    }
  } else if (control->Kind() == ControlKind::CheckPicture) {
    Queue(kAccepted, number, true);
  }
}

const Event& WindowInput::TakeEvent() {
  // With an empty queue the current event becomes a default `Event`.
  if (queue_.empty()) {
    current_ = {};
    return current_;
  }
  const QueuedEvent next = queue_.front();
  queue_.pop_front();
  if (next.flips_latch) {
    // The look flips first; the runner sees the click with the byte already changed.
    const Control* control = layout_.Find(next.event.control);
    const int binding = control != nullptr ? control->Def().binding : kUnbound;
    // `kUnbound` (-1) and indexes past the span change no byte, though the window is still
    // repainted. A byte of 0 becomes 1; any nonzero byte, such as 5, becomes 0.
    if (binding >= 0 && static_cast<std::size_t>(binding) < bound_.size()) {
      std::uint8_t& byte = bound_[static_cast<std::size_t>(binding)];
      byte = byte != 0 ? 0 : 1;
    }
    painting_.Invalidate();
  }
  current_ = next.event;
  return current_;
}

bool WindowInput::LatchFlipWaits() const {
  return std::any_of(queue_.begin(), queue_.end(), [](const QueuedEvent& queued) { return queued.flips_latch; });
}

void WindowInput::SetFocus(int control) {
  // Unknown numbers are ignored. The focus is not checked for being button-like or visible.
  if (layout_.Find(control) == nullptr) return;
  focus_ = control;
  painting_.Invalidate();
}

std::vector<const Control*> WindowInput::Focusable() const {
  // Only buttons and tiles the user can see take the focus: not hidden ones, and not one placed
  // wholly outside the window, such as an invisible default button.
  const Box client{0, 0, layout_.ClientWidth(), layout_.ClientHeight()};
  std::vector<const Control*> focusable;
  for (const Control& control : layout_.Controls()) {
    if (control.IsButtonLike() && !control.Hidden() && Overlaps(control.Bounds(), client)) {
      focusable.push_back(&control);
    }
  }
  return focusable;
}

void WindowInput::MoveFocus(bool backward) {
  std::vector<int> order;
  for (const Control* control : Focusable()) order.push_back(control->Number());
  if (order.empty()) return;
  // `upper_bound` and `lower_bound` need the numbers sorted. Layout order need not be number
  // order.
  std::sort(order.begin(), order.end());
  int next = 0;
  if (!backward) {
    // With order {2, 5, 9}: focus 5 goes to 9 forward and 2 backward, and focus 9 wraps forward to
    // 2. Focus 0, or a number not in the list such as 6, still works: 0 gives 2 forward and 9
    // backward, while 6 gives 9 forward and 5 backward.
    auto after = std::upper_bound(order.begin(), order.end(), focus_);
    next = after == order.end() ? order.front() : *after;
  } else {
    auto before = std::lower_bound(order.begin(), order.end(), focus_);
    next = before == order.begin() ? order.back() : *(before - 1);
  }
  focus_ = next;
  painting_.Invalidate();
}

void WindowInput::MoveFocus(ArrowDirection direction) {
  std::vector<FocusTarget> targets;
  for (const Control* control : Focusable()) {
    const Box& box = control->Bounds();
    targets.push_back({control->Number(), box.x, box.y, box.width, box.height});
  }
  const bool known = std::any_of(targets.begin(), targets.end(),
                                 [this](const FocusTarget& target) { return target.control == focus_; });
  // The focus is 0, hidden or outside the window, so it is not a target.
  if (!known) {
    // Nothing focused yet: the first arrow lands where Tab would.
    MoveFocus(false);
    return;
  }
  focus_ = NextFocus(targets, focus_, direction);
  painting_.Invalidate();
}

void WindowInput::OnKey(int key, bool shift) {
  const Control* focused = layout_.Find(focus_);
  const bool focused_usable = focused != nullptr && !focused->Hidden();
  // Tab and the arrows turn on focus cues; Enter and Space do not. Space activates a focused push
  // button or check control. Enter activates only a focused push button, else it falls back to the
  // default button.
  switch (key) {
    case SDLK_TAB:
      focus_cues_ = true;
      MoveFocus(shift);
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      OnEnter(focused_usable && focused->Kind() == ControlKind::PushButton);
      return;
    case SDLK_SPACE:
      if (focused_usable && focused->IsButtonLike()) Activate(focus_);
      return;
    case SDLK_ESCAPE:
      OnCloseRequest();
      return;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
      focus_cues_ = true;
      MoveFocus(key == SDLK_LEFT    ? ArrowDirection::Left
                : key == SDLK_RIGHT ? ArrowDirection::Right
                : key == SDLK_UP    ? ArrowDirection::Up
                                    : ArrowDirection::Down);
      return;
    // Other keys go to the access-key lookup. Only ASCII letters and digits reach it, lowered
    // before being compared with each control's `AccessKey()`.
    default:
      break;
  }
  // A plain letter and Alt with the letter both press the button.
  if (key > 0 && key < 128 && std::isalnum(key) != 0) OnAccessKey(static_cast<char>(std::tolower(key)));
}

void WindowInput::OnEnter(bool push_button_focused) {
  if (push_button_focused) {
    Activate(focus_);
    return;
  }
  // The first default push button in layout order wins. A hidden one, or one placed outside the
  // window, still answers Enter.
  for (const Control& control : layout_.Controls()) {
    if (control.Kind() == ControlKind::PushButton && control.Def().default_button) {
      Activate(control.Number());
      return;
    }
  }
}

void WindowInput::OnAccessKey(char wanted) {
  // Only visible push buttons answer, the first match in layout order. Check controls are never
  // pressed this way. With no match, nothing changes.
  for (const Control& control : layout_.Controls()) {
    if (control.Kind() == ControlKind::PushButton && !control.Hidden() && control.AccessKey() == wanted) {
      focus_ = control.Number();
      focus_cues_ = true;
      Activate(control.Number());
      return;
    }
  }
}

}  // namespace tilebloom::platform
