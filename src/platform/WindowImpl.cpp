// A toolkit window's behaviour: layout from units, input handling, focus, tooltips and painting.
#include "platform/WindowImpl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/ControlPainter.h"
#include "platform/EventPump.h"
#include "platform/FontCache.h"
#include "platform/PictureSource.h"
#include "platform/ToolkitClock.h"
#include "platform/ToolkitState.h"
#include "platform/WindowSurface.h"
#include "platform/X11WindowHints.h"

namespace tilebloom::platform {
namespace {

// All 52 letters: their total width and the font height are what DialogUnits gets to turn
// definition units into pixels.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// How long the pointer must rest on a control with a tooltip before RunTimers shows it.
constexpr std::uint64_t kTooltipDelayMs = 500;
// Border in pixels around the client area of a window without a caption; Open adds it on each
// side.
constexpr int kFrameWidth = 3;

std::uint32_t ToColour(const Rgb& rgb) { return Colour(rgb.r, rgb.g, rgb.b); }

// Right and bottom edges are excluded: a box at x 10 with width 5 holds x 10 to 14.
bool Contains(const Box& box, int x, int y) {
  return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

// Boxes that only touch at an edge do not overlap, and a box of zero width or height overlaps
// nothing.
bool Overlaps(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The surface wraps the image's pixels with a pitch of width times four, matching Image's unpadded
// rows; it is freed once the cursor is made. Null for an empty image or when SDL fails.
SDL_Cursor* MakeCursor(const CursorImage& cursor) {
  const Image& image = cursor.image;
  if (image.width <= 0 || image.height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_Cursor* made = SDL_CreateColorCursor(surface, cursor.hotspot_x, cursor.hotspot_y);
  SDL_FreeSurface(surface);
  return made;
}

// One flag for all windows, because SDL's mouse capture is itself program-wide.
bool mouse_captured = false;

// Made on first use and kept for the rest of the run.
SDL_Cursor* ArrowCursor() {
  static SDL_Cursor* arrow = nullptr;
  if (arrow == nullptr) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return arrow;
}

}  // namespace

// The lower-cased letter at the marked position, or 0 when the label has no access key; "&Open"
// gives label "Open", index 0, key 'o'.
char ControlState::AccessKey() const {
  if (access_index < 0 || access_index >= static_cast<int>(label.size())) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(label[static_cast<std::size_t>(access_index)])));
}

// Controls are numbered from 1 in definition order; the reserve leaves room for four more beyond
// those defined before the vector has to grow.
Window::Impl::Impl(const WindowDef& definition, std::span<std::uint8_t> bytes) : def(definition), bound(bytes) {
  font = FontCache::Get(def.font, DisplayDpi());
  if (font != nullptr) {
    units = DialogUnits(font->TextWidth(kAlphabet), font->Height());
  } else {
    units = DialogUnits(312, 13);  // no font at all: the metrics of the usual 8-point face
  }
  // Only captionless windows get the drawn frame; captioned ones rely on the window manager's
  // decoration.
  frame = def.caption ? 0 : kFrameWidth;
  background = ToColour(def.background);
  SetClientPixels(units.ToPixelsX(def.width), units.ToPixelsY(def.height));
  controls.reserve(def.controls.size() + 4);
  for (std::size_t i = 0; i < def.controls.size(); ++i) AddControl(static_cast<int>(i) + 1, def.controls[i]);
}

// Close runs first so the window leaves the event pump before the cursors it may be showing are
// freed; the cursors were made lazily by ApplyCursor.
Window::Impl::~Impl() {
  Close();
  for (ControlState& control : controls) {
    if (control.cursor != nullptr) SDL_FreeCursor(control.cursor);
  }
}

// Sizes below 1 become 1, so a zero-sized definition still gets a canvas.
void Window::Impl::SetClientPixels(int width, int height) {
  client_width = std::max(width, 1);
  client_height = std::max(height, 1);
  canvas.Resize(client_width, client_height);
  dirty = true;
}

// Linear search by number; 0 or an unknown number gives null, which callers treat as "no control".
ControlState* Window::Impl::Find(int number) {
  for (ControlState& control : controls) {
    if (control.number == number) return &control;
  }
  return nullptr;
}

const ControlState* Window::Impl::Find(int number) const {
  return const_cast<Window::Impl*>(this)->Find(number);
}

// Traced: "Save && &Quit" becomes label "Save & Quit" with access_index 7, the 'Q'. Only the first
// marked letter counts, and a lone trailing "&" is kept as text. The cached rendering is dropped
// so the new label gets drawn.
void Window::Impl::PrepareLabel(ControlState& control) {
  // "&" marks the access key, "&&" is a plain "&".
  control.label.clear();
  control.access_index = -1;
  const std::string& text = control.def.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && control.access_index < 0) control.access_index = static_cast<int>(control.label.size());
    }
    control.label.push_back(text[i]);
  }
  control.rendered_label.reset();
}

// The returned reference points into controls and goes stale if a later AddControl makes the
// vector grow.
ControlState& Window::Impl::AddControl(int number, const ControlDef& control_def) {
  ControlState control;
  control.number = number;
  control.def = control_def;
  // A control without its own font, or whose font cannot be opened, uses the window's font.
  control.font = control_def.font ? FontCache::Get(*control_def.font, DisplayDpi()) : font;
  if (control.font == nullptr) control.font = font;
  PrepareLabel(control);
  PictureSource* source = CurrentPictureSource();
  if (!control_def.picture.empty()) {
    control.picture_name = control_def.picture;
    if (source != nullptr) control.picture = source->ControlPicture(control_def.picture, true);
  }
  control.cursor_name = control_def.cursor;
  if (!control_def.cursor.empty() && source != nullptr) control.cursor_image = source->Cursor(control_def.cursor, true);

  control.box = {units.ToPixelsX(control_def.x), units.ToPixelsY(control_def.y), units.ToPixelsX(control_def.width),
                 units.ToPixelsY(control_def.height)};
  const bool text_sized = control_def.kind == ControlKind::Text;
  // Without any font a text keeps about the box it would have, so a link over it stays clickable.
  const int label_width = control.font ? control.font->TextWidth(control.label)
                                       : static_cast<int>(control.label.size()) * units.AverageCharWidth();
  const int line_height = control.font ? control.font->Height() : units.CharHeight();
  // Natural size: a text takes its label's width and one line's height, and other controls take
  // their picture's size, or 0 when they have no picture.
  if (control_def.width == kNatural) {
    control.box.width = text_sized ? label_width : (control.picture ? control.picture->width : 0);
  }
  if (control_def.height == kNatural) {
    control.box.height = text_sized ? line_height : (control.picture ? control.picture->height : 0);
  }
  // Regions made while running stay hidden until the program shows them.
  control.hidden = control_def.kind == ControlKind::Region;
  // A control added later lies above earlier ones for hit-testing and painting.
  controls.push_back(std::move(control));
  dirty = true;
  return controls.back();
}

// Only the topmost window is enabled: it alone hovers, shows tooltips and sets the cursor.
bool Window::Impl::IsTop() const { return EventPump::Top() == this; }

// The outer size is the client size plus the frame on both sides; client 300 by 200 with frame 3
// gives 306 by 206, and on a usable width of 1920 starting at 0 that puts x at 807. The window is
// created hidden and appears only with Show.
void Window::Impl::Open() {
  if (open) return;
  const int width = client_width + 2 * frame;
  const int height = client_height + 2 * frame;
  SDL_Rect bounds{0, 0, 1024, 768};
  // Usable bounds leave out panels; the full display bounds are the fallback.
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
  // A window larger than the screen is pinned to its left and top edges instead of going negative.
  const int x = bounds.x + std::max(0, (bounds.w - width) / 2);
  const int y = bounds.y + std::max(0, (bounds.h - height) / 2);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!def.caption) flags |= SDL_WINDOW_BORDERLESS;
  sdl = SDL_CreateWindow(def.caption ? def.caption->c_str() : "", x, y, width, height, flags);
  if (sdl == nullptr) return;
  sdl_id = SDL_GetWindowID(sdl);
  // The window below is looked up before Register makes this one the top.
  if (Window::Impl* below = EventPump::Top(); below != nullptr && below->sdl != nullptr) {
    SDL_SetWindowModalFor(sdl, below->sdl);  // only a hint to the window manager; we enforce it ourselves
  }
  ApplyWindowHints(sdl, EventPump::Top() ? EventPump::Top()->sdl : nullptr, def.caption.has_value(),
                   def.caption.value_or(def.name));
  EventPump::Register(this);
  open = true;
  dirty = true;
  // The runner learns of the opening through the same queue as clicks.
  Queue(kOpenWindow, 0);
}

// Does nothing until Open has succeeded, and only the first call shows and raises the window.
void Window::Impl::Show() {
  if (!open || shown) return;
  shown = true;
  SDL_ShowWindow(sdl);
  SDL_RaiseWindow(sdl);
}

// Does nothing when not open, so the destructor can call it after an explicit Close. ActivateTop
// hands control back to whichever window is now on top.
void Window::Impl::Close() {
  if (!open) return;
  HideTooltip();
  if (hovered != 0) SDL_SetCursor(ArrowCursor());
  DropHeldPress();
  open = false;
  shown = false;
  EventPump::Unregister(this);
  SDL_DestroyWindow(sdl);
  sdl = nullptr;
  sdl_id = 0;
  hovered = 0;
  EventPump::ActivateTop();
}

// Called when another window covers this one: any press, hover and tooltip are dropped, and the
// repaint shows the controls unhovered.
void Window::Impl::OnDisabled() {
  DropHeldPress();
  SetHover(0);
  HideTooltip();
  dirty = true;
}

void Window::Impl::DropHeldPress() {
  // Capture is released only when this window took it, for a held button or a region.
  if (pressed != 0 || captured_region != 0) CaptureMouse(false);
  pressed = 0;
  pressed_inside = false;
  captured_region = 0;
}

// Searched from the back, so a later control placed over an earlier one wins; hidden controls are
// skipped and 0 means none.
int Window::Impl::ControlAt(int x, int y) const {
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if (!control->hidden && Contains(control->box, x, y)) return control->number;
  }
  return 0;
}

// Only flat controls change look on hover, so only they force a repaint. A tooltip is scheduled
// only while no button is held.
void Window::Impl::SetHover(int control) {
  if (control == hovered) {
    // Moving over the same button restarts the wait: the tooltip needs a resting pointer.
    if (tip_control != 0 && tip_text.empty()) tip_due = ToolkitClock::NowMs() + kTooltipDelayMs;
    return;
  }
  const ControlState* old_control = Find(hovered);
  const ControlState* new_control = Find(control);
  if ((old_control && old_control->def.flat) || (new_control && new_control->def.flat)) dirty = true;
  hovered = control;
  HideTooltip();
  tip_control = 0;
  if (new_control != nullptr && !new_control->def.tooltip.empty() && pressed == 0) {
    tip_control = control;
    tip_due = ToolkitClock::NowMs() + kTooltipDelayMs;
  }
  ApplyCursor();
}

// Each control's cursor is built on first hover and kept until the destructor.
void Window::Impl::ApplyCursor() {
  if (!IsTop()) return;
  ControlState* control = Find(hovered);
  SDL_Cursor* cursor = nullptr;
  if (control != nullptr && control->cursor_image) {
    if (control->cursor == nullptr) control->cursor = MakeCursor(*control->cursor_image);
    cursor = control->cursor;
  }
  // Drivers without colour cursors (the dummy one) give null: the arrow stands in.
  SDL_SetCursor(cursor != nullptr ? cursor : ArrowCursor());
}

void Window::Impl::CaptureMouse(bool on) {
  mouse_captured = on;
  SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

bool Window::Impl::MouseCaptured() { return mouse_captured; }

// An empty tip_text is how RunTimers and SetHover tell that no tooltip is on screen.
void Window::Impl::HideTooltip() {
  if (tooltip) tooltip->Hide();
  tip_text.clear();
}

// Returns the milliseconds left until the tooltip is due, or -1 when nothing waits; due at 1500
// with now 1200 gives 300. Once shown, tip_text is set, so later calls return -1 until the tooltip
// is hidden.
int Window::Impl::RunTimers() {
  if (tip_control == 0 || !tip_text.empty() || !open || !IsTop()) return -1;
  const std::uint64_t now = ToolkitClock::NowMs();
  if (now < tip_due) return static_cast<int>(tip_due - now);
  const ControlState* control = Find(tip_control);
  if (control == nullptr || control->hidden) {
    tip_control = 0;
    return -1;
  }
  int window_x = 0;
  int window_y = 0;
  SDL_GetWindowPosition(sdl, &window_x, &window_y);
  if (!tooltip) tooltip = std::make_unique<Tooltip>();
  tip_text = control->def.tooltip;
  // Client coordinates become screen ones by adding the window position and the frame; the tip
  // sits 20 pixels below the pointer.
  tooltip->Show(tip_text, font, window_x + frame + mouse_x, window_y + frame + mouse_y + 20);
  return -1;
}

// The held look follows the pointer: leaving or re-entering the pressed control's box flips
// pressed_inside and forces a repaint.
void Window::Impl::OnMouseMotion(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  if (pressed != 0) {
    const ControlState* control = Find(pressed);
    const bool inside = control != nullptr && Contains(control->box, x, y);
    if (inside != pressed_inside) dirty = true;
    pressed_inside = inside;
  }
  SetHover(ControlAt(x, y));
}

// Hover is brought to the press point first. A reporting region is told at the press and keeps the
// mouse until release; a left press on a button-like control takes the focus and the mouse. Other
// buttons and controls do nothing.
void Window::Impl::OnMouseDown(int x, int y, MouseButton button) {
  OnMouseMotion(x, y);
  HideTooltip();
  tip_control = 0;
  ControlState* control = Find(hovered);
  if (control == nullptr) return;
  if (control->def.kind == ControlKind::Region && control->mouse_reporting) {
    Queue(kAccepted, control->number);
    captured_region = control->number;
    CaptureMouse(true);
    return;
  }
  if (button == MouseButton::Left && control->IsButtonLike()) {
    pressed = control->number;
    pressed_inside = true;
    focus = control->number;
    dirty = true;
    CaptureMouse(true);
  }
}

// A captured region's release is reported whatever the button. A button fires only when released
// inside its own box, so pressing, dragging out and releasing does nothing. The final motion call
// refreshes hover now that nothing is held.
void Window::Impl::OnMouseUp(int x, int y, MouseButton button) {
  mouse_x = x;
  mouse_y = y;
  if (captured_region != 0) {
    Queue(kMouseReleased, captured_region);
    captured_region = 0;
    CaptureMouse(false);
    return;
  }
  if (button != MouseButton::Left || pressed == 0) return;
  const int released = pressed;
  const ControlState* control = Find(released);
  const bool inside = control != nullptr && Contains(control->box, x, y);
  pressed = 0;
  pressed_inside = false;
  dirty = true;
  CaptureMouse(false);
  if (inside) Activate(released);
  OnMouseMotion(x, y);
}

void Window::Impl::OnMouseLeave() {
  SetHover(0);
  HideTooltip();
  tip_control = 0;
}

// With close_ignored set, the title bar, Escape and closing buttons all do nothing.
void Window::Impl::OnCloseRequest() {
  if (!close_ignored) Queue(kCloseWindow, 0);
}

// Push buttons either request the close or queue a click; check pictures queue a click that will
// flip their byte; other kinds queue nothing.
void Window::Impl::Activate(int number) {
  ControlState* control = Find(number);
  if (control == nullptr) return;
  if (control->def.kind == ControlKind::PushButton) {
    if (control->def.close_action) {
      OnCloseRequest();
    } else {
      Queue(kAccepted, number);
    }
  } else if (control->def.kind == ControlKind::CheckPicture) {
    Queue(kAccepted, number, true);
  }
}

// The queue must not be empty. A flip turns 0 into 1 and any nonzero value, 2 for example, into 0;
// a binding outside the bound bytes flips nothing.
Event Window::Impl::TakeQueued() {
  const QueuedEvent next = queue.front();
  queue.pop_front();
  if (next.flips_latch) {
    // The look flips first; the runner sees the click with the byte already changed.
    const ControlState* control = Find(next.event.control);
    if (control != nullptr && control->def.binding >= 0 && static_cast<std::size_t>(control->def.binding) < bound.size()) {
      std::uint8_t& byte = bound[static_cast<std::size_t>(control->def.binding)];
      byte = byte != 0 ? 0 : 1;
    }
    dirty = true;
  }
  return next.event;
}

// True while a queued click has yet to flip its byte, so the bound bytes do not show it yet.
bool Window::Impl::LatchFlipWaits() const {
  return std::any_of(queue.begin(), queue.end(), [](const QueuedEvent& queued) { return queued.flips_latch; });
}

// Traced with visible numbers {2, 5, 9}: from focus 5 forward gives 9 and backward 2; from 9
// forward wraps to 2; with no focus (0) forward gives 2 and backward 9.
void Window::Impl::MoveFocus(bool backward) {
  // Only buttons and tiles the user can see take the focus: not hidden ones, and not one placed
  // wholly outside the window, such as an invisible default button.
  const Box client{0, 0, client_width, client_height};
  std::vector<int> order;
  for (const ControlState& control : controls) {
    if (control.IsButtonLike() && !control.hidden && Overlaps(control.box, client)) order.push_back(control.number);
  }
  if (order.empty()) return;
  std::sort(order.begin(), order.end());
  int next = 0;
  if (!backward) {
    auto after = std::upper_bound(order.begin(), order.end(), focus);
    next = after == order.end() ? order.front() : *after;
  } else {
    auto before = std::lower_bound(order.begin(), order.end(), focus);
    next = before == order.begin() ? order.back() : *(before - 1);
  }
  focus = next;
  dirty = true;
}

// Return fires the focused push button, else the first default button in definition order; Space
// fires any focused button-like control; Escape requests the close.
void Window::Impl::OnKey(int key, bool shift, bool alt) {
  const ControlState* focused = Find(focus);
  const bool focused_usable = focused != nullptr && !focused->hidden;
  switch (key) {
    case SDLK_TAB:
      focus_cues = true;
      MoveFocus(shift);
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
      if (focused_usable && focused->def.kind == ControlKind::PushButton) {
        Activate(focus);
        return;
      }
      for (const ControlState& control : controls) {
        if (control.def.kind == ControlKind::PushButton && control.def.default_button) {
          Activate(control.number);
          return;
        }
      }
      return;
    }
    case SDLK_SPACE:
      if (focused_usable && focused->IsButtonLike()) Activate(focus);
      return;
    case SDLK_ESCAPE:
      OnCloseRequest();
      return;
    default:
      break;
  }
  (void)alt;  // a plain letter and Alt with the letter both press the button
  // Restricted to ASCII before isalnum, which takes only character values. The first visible push
  // button whose access key matches, ignoring case, gets the focus and fires.
  if (key > 0 && key < 128 && std::isalnum(key) != 0) {
    const char wanted = static_cast<char>(std::tolower(key));
    for (const ControlState& control : controls) {
      if (control.def.kind == ControlKind::PushButton && !control.hidden && control.AccessKey() == wanted) {
        focus = control.number;
        focus_cues = true;
        Activate(control.number);
        return;
      }
    }
  }
}

// Controls are painted in order over the background, so later ones cover earlier ones. A covered
// window shows no hover; the held look needs the pointer still inside. With push button 4 focused
// only 4 looks default; with a tile focused the defined default button does.
void Window::Impl::Paint() {
  canvas.ResetClip();
  canvas.Fill({0, 0, client_width, client_height}, background);
  const bool enabled = IsTop();
  // The default button gives up its outline while another push button has the focus.
  const ControlState* focused = Find(focus);
  const bool push_focused = focused != nullptr && focused->def.kind == ControlKind::PushButton && !focused->hidden;
  ControlPainter painter(canvas, background);
  for (ControlState& control : controls) {
    if (control.hidden) continue;
    ControlLook look;
    look.hovered = enabled && hovered == control.number;
    look.held = pressed == control.number && pressed_inside;
    if (control.def.kind == ControlKind::CheckPicture && control.def.binding >= 0 &&
        static_cast<std::size_t>(control.def.binding) < bound.size()) {
      look.on = bound[static_cast<std::size_t>(control.def.binding)] != 0;
    }
    look.focus_mark = focus_cues && focus == control.number && control.IsButtonLike();
    look.default_look = control.def.kind == ControlKind::PushButton &&
                        (push_focused ? focus == control.number : control.def.default_button);
    painter.Paint(control, look);
  }
  painted = true;
  dirty = false;
}

// A hidden window is not painted; dirty stays set so the first call after Show paints it.
void Window::Impl::RepaintIfDirty() {
  if (dirty && shown) {
    Paint();
    Present();
  }
}

// The frame is passed so the surface can draw the client area inside it.
void Window::Impl::Present() {
  if (sdl == nullptr || !shown) return;
  if (!painted) Paint();
  WindowSurface::Present(sdl, canvas.Pixels(), frame);
}

}  // namespace tilebloom::platform
