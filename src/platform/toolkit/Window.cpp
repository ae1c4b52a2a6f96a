// The window class the runner drives and the event pump feeds: its operations, over the rooms that hold its state.
#include "platform/toolkit/Window.h"

#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/WindowParts.h"

namespace tilebloom::platform {

Window::Window(ToolkitContext& toolkit, const WindowDef& def, std::span<std::uint8_t> bound_bytes)
    : parts_(std::make_unique<WindowParts>(toolkit, def, bound_bytes)) {}

Window::~Window() { Close(); }

// The system window's size in pixels counts the frame on each side and scales it with the client
// area: a client of 200 by 100 layout pixels, a frame of 2 and a scale of 2 give (200 + 4) * 2 =
// 408 by (100 + 4) * 2 = 208 pixels.
void Window::Open() {
  if (IsOpen()) return;
  const int frame = parts_->layout.Frame();
  const int scale = parts_->layout.DeviceScale();
  const int width = (parts_->layout.ClientWidth() + 2 * frame) * scale;
  const int height = (parts_->layout.ClientHeight() + 2 * frame) * scale;
  // The pump's top window is read before this one is registered, so it is the window below, which
  // becomes the owner; with no window open there is no owner.
  const Window* below = parts_->toolkit.Pump().Top();
  const std::string* caption = parts_->definition.caption ? &*parts_->definition.caption : nullptr;
  const SystemWindow* owner = below != nullptr ? &below->parts_->system : nullptr;
  // When the system window cannot be made, the window stays unregistered and IsOpen stays false,
  // so a second Open tries again.
  if (!parts_->system.Create(caption, parts_->definition.name, width, height, owner, parts_->toolkit.Pictures())) {
    return;
  }
  // Registration makes this window the pump's top one; the invalidated painting forces a full
  // first paint, and the queued kOpenWindow is what the runner's first WaitEvent returns.
  parts_->toolkit.Pump().Register(this);
  parts_->input.SetTakesInput(true);
  parts_->painting.Invalidate();
  parts_->input.Queue(kOpenWindow, 0);
}

bool Window::IsOpen() const { return parts_->system.Exists(); }

// The tooltip and the input are wound down while the system window still exists, and the painting
// lets go of its pixels before that window is destroyed; the top window is activated last, once
// this one is off the pump, so the window below takes input again.
void Window::Close() {
  if (!IsOpen()) return;
  parts_->tooltips.Hide();
  parts_->input.OnClosed();
  parts_->toolkit.Pump().Unregister(this);
  parts_->input.SetTakesInput(false);
  parts_->painting.SetTarget(std::nullopt);  // the window's pixels go with it
  parts_->system.Destroy();
  parts_->toolkit.Pump().ActivateTop();
}

Event Window::WaitEvent() {
  // Each pass pumps system events with this window as the one waiting, until one of them queues an
  // event for it or it closes.
  while (!parts_->input.HasEvent()) {
    if (!IsOpen()) return parts_->input.TakeEvent();  // no event: the loop has nothing left to wait for
    // A window comes on the screen at the latest when its loop first waits.
    if (!IsShown()) Redisplay();
    parts_->toolkit.Pump().Pump(this, true);
  }
  return parts_->input.TakeEvent();
}

void Window::DefaultHandling(const Event& event) {
  // Only a close aimed at the window as a whole closes it; an event with these numbers for a
  // control does not.
  if (event.control == 0 && (event.number == kCloseWindow || event.number == kCloseDown)) Close();
}

void Window::AfterEvent() {
  if (!IsOpen()) return;
  if (parts_->definition.auto_redisplay) {
    Redisplay();
  } else {
    RepaintIfDirty();
  }
}

void Window::PostEvent(const Event& event) { parts_->input.Queue(event.number, event.control); }

// Paint comes before Show so the window's first sight already has its controls; Present runs only
// where the paint has not already put the pixels on the screen.
void Window::Redisplay() {
  if (!IsOpen()) return;
  Paint();
  parts_->system.Show();
  if (!parts_->painting.Presented()) Present();
}

ToolkitContext& Window::Toolkit() const { return parts_->toolkit; }

void Window::Present() {
  // Nothing reaches a hidden window; Redisplay calls Show before this, so its own Present is not
  // lost.
  if (!IsOpen() || !IsShown()) return;
  if (!parts_->painting.Painted()) Paint();
  parts_->system.Present(parts_->painting.Pixels(), parts_->layout.Frame(), parts_->layout.DeviceScale());
  parts_->painting.MarkPresented();
}

void Window::Paint() const {
  const WindowLayout& layout = parts_->layout;
  if (IsOpen()) {
    // The target is fetched again from the system window on every paint, at the current frame and
    // scale, so a change of size or scale is painted into the right pixels.
    parts_->painting.SetTarget(parts_->system.Client(layout.Frame(), layout.DeviceScale(),
                                                     layout.ClientWidth() * layout.DeviceScale(),
                                                     layout.ClientHeight() * layout.DeviceScale()));
  } else {
    parts_->painting.SetTarget(std::nullopt);
  }
  parts_->painting.Paint();
}

void Window::RepaintIfDirty() {
  // A hidden window keeps its dirty flag, so the paint waits until it shows.
  if (parts_->painting.Dirty() && IsShown()) {
    Paint();
    if (!parts_->painting.Presented()) Present();
  }
}

const Event& Window::CurrentEvent() const { return parts_->input.Current(); }

void Window::SetFocus(int control) { parts_->input.SetFocus(control); }

int Window::Focus() const { return parts_->input.Focus(); }

void Window::SetPicture(int control, std::string_view name) {
  // Unknown controls are ignored; an empty name, or no picture source, keeps the name with no
  // picture.
  if (parts_->layout.Find(control) == nullptr) return;
  PictureSource* source = parts_->toolkit.Pictures();
  parts_->layout.SetPicture(control, name,
                            source != nullptr && !name.empty() ? source->ControlPicture(name, false) : nullptr);
  parts_->painting.Invalidate();
}

void Window::SetPictureImage(int control, std::shared_ptr<const Image> picture) {
  const Control* state = parts_->layout.Find(control);
  if (state == nullptr) return;
  parts_->layout.SetPicture(control, std::string(state->PictureName()), std::move(picture));
  parts_->painting.Invalidate();
}

void Window::SetCursor(int control, std::string_view name) {
  if (parts_->layout.Find(control) == nullptr) return;
  PictureSource* source = parts_->toolkit.Pictures();
  parts_->layout.SetCursor(control, name, source != nullptr && !name.empty() ? source->Cursor(name, false) : nullptr);
  // The new cursor shows at once only while the pointer is over that control.
  if (parts_->input.Hovered() == control) parts_->input.ApplyCursor();
}

Box Window::ControlBox(int control) const {
  const Control* state = parts_->layout.Find(control);
  return state != nullptr ? state->Bounds() : Box{};
}

void Window::SetControlBox(int control, const Box& box) {
  if (parts_->layout.SetBounds(control, box)) parts_->painting.Invalidate();
}

void Window::SetHidden(int control, bool hidden) {
  if (!parts_->layout.SetHidden(control, hidden)) return;
  // A hidden control gives up the hover, so it does not keep its hovered look while out of sight.
  if (hidden && parts_->input.Hovered() == control) parts_->input.SetHover(0);
  parts_->painting.Invalidate();
}

void Window::SetMouseReporting(int control, bool on) { parts_->layout.SetMouseReporting(control, on); }

void Window::CreateRegion(int control) {
  if (parts_->layout.Find(control) != nullptr) return;
  parts_->layout.Add(control, ControlDef{.kind = ControlKind::Region});
  parts_->painting.Invalidate();
}

void Window::SetClientSize(int width, int height) {
  parts_->layout.SetClientSize(width, height);
  parts_->painting.Resized();
}

void Window::IgnoreCloseRequests() { parts_->input.IgnoreCloseRequests(); }

void Window::ShowFocusCues() { parts_->input.ShowFocusCues(); }

Box Window::ClientBox() const { return {0, 0, parts_->layout.ClientWidth(), parts_->layout.ClientHeight()}; }

Image Window::Snapshot() const {
  // Painted first when never painted or when dirty, so the copy matches the controls' state.
  if (!parts_->painting.Painted() || parts_->painting.Dirty()) Paint();
  return parts_->painting.Copy();
}

int Window::DeviceScale() const { return parts_->layout.DeviceScale(); }

std::uint32_t Window::SystemId() const { return parts_->system.Id(); }

bool Window::IsShown() const { return parts_->system.Shown(); }

bool Window::HasEvent() const { return parts_->input.HasEvent(); }

bool Window::LatchFlipWaits() const { return parts_->input.LatchFlipWaits(); }

int Window::ToLayout(int system) const {
  // Rounded down, also left of and above the client area, so every screen pixel of a block
  // lands on the layout pixel it shows.
  const int scale = parts_->layout.DeviceScale();
  const int client = system - parts_->layout.Frame() * scale;
  // With a scale of 2 and a frame of 3, system pixel 5 gives client -1 and layout -((1 + 1) / 2) =
  // -1, where plain division would give 0; pixels 6 and 7 give layout 0 and pixel 9 gives 1.
  return client >= 0 ? client / scale : -((-client + scale - 1) / scale);
}

void Window::OnMouseMotion(int x, int y) {
  // Mouse positions come in points; they become system pixels before ToLayout takes off the frame
  // and the scale.
  const int points = parts_->system.PixelsPerPoint();
  parts_->input.OnMouseMotion(ToLayout(x * points), ToLayout(y * points));
}

void Window::OnMouseButton(int x, int y, MouseButton button, bool down) {
  const int points = parts_->system.PixelsPerPoint();
  x *= points;
  y *= points;
  if (down) {
    parts_->input.OnMouseDown(ToLayout(x), ToLayout(y), button);
  } else {
    parts_->input.OnMouseUp(ToLayout(x), ToLayout(y), button);
  }
}

void Window::OnMouseLeave() { parts_->input.OnMouseLeave(); }

void Window::OnKey(int key, bool shift) { parts_->input.OnKey(key, shift); }

void Window::OnCloseRequest() { parts_->input.OnCloseRequest(); }

void Window::OnEndProgram() { parts_->input.Queue(kCloseDown, 0); }

void Window::OnExposed() {
  // Disabled windows repaint too: only their input is taken away. The window's pixels are painted
  // afresh, not trusted to hold the last picture still.
  parts_->painting.Discard();
  RepaintIfDirty();
}

void Window::OnSized() { parts_->input.Queue(kSized, 0); }

void Window::OnFocusGained() { parts_->input.Queue(kGainFocus, 0); }

void Window::OnCovered() {
  // The input is told of the cover before it stops taking input.
  parts_->input.OnCovered();
  parts_->input.SetTakesInput(false);
}

void Window::OnUncovered() {
  parts_->input.SetTakesInput(true);
  // The window is repainted in full once it is no longer covered.
  parts_->painting.Invalidate();
}

void Window::Raise(bool keyboard) { parts_->system.Raise(keyboard); }

int Window::RunTimers() {
  // Returns -1 when no tooltip waits, the window is closed or it takes no input. The pointer goes
  // back from layout pixels to system window pixels, frame included: a pointer at (10, 5) with a
  // frame of 2 and a scale of 2 is at (24, 14).
  if (!parts_->tooltips.Waiting() || !IsOpen() || !parts_->input.TakesInput()) return -1;
  const int scale = parts_->layout.DeviceScale();
  const int frame = parts_->layout.Frame();
  return parts_->tooltips.Run(parts_->system.Handle(), (frame + parts_->input.PointerX()) * scale,
                              (frame + parts_->input.PointerY()) * scale, scale);
}

}  // namespace tilebloom::platform
