// The inner state of a toolkit window: its controls, the input state and the SDL window behind it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/DialogUnits.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/Tooltip.h"
#include "platform/toolkit/Window.h"

struct SDL_Window;
struct SDL_Cursor;

namespace tilebloom::platform {

enum class MouseButton { Left, Middle, Right };

struct ControlState {
  int number = 0;
  ControlDef def;
  Box box;
  bool hidden = false;
  bool mouse_reporting = false;
  std::string picture_name;
  std::shared_ptr<const Image> picture;
  std::string cursor_name;
  std::shared_ptr<const CursorImage> cursor_image;  // null: the standard arrow
  SDL_Cursor* cursor = nullptr;
  Font* font = nullptr;
  std::string label;      // the text without its "&" marks
  int access_index = -1;  // position in `label` of the access key, -1 for none
  std::optional<Image> rendered_label;

  bool IsButtonLike() const { return def.kind == ControlKind::PushButton || def.kind == ControlKind::CheckPicture; }
  char AccessKey() const;
};

// An event waiting for the window's loop. A check control's click flips its latch only when the
// loop takes it: the program may reset the latches while the click waits, as a turn's end does.
struct QueuedEvent {
  Event event;
  bool flips_latch = false;
};

struct Window::Impl {
  Impl(const WindowDef& definition, std::span<std::uint8_t> bytes);
  ~Impl();

  // Building and layout.
  ControlState* Find(int number);
  const ControlState* Find(int number) const;
  ControlState& AddControl(int number, const ControlDef& control_def);
  void PrepareLabel(ControlState& control);
  void SetClientPixels(int width, int height);

  // Lifetime of the system window.
  void Open();
  void Show();
  void Close();
  bool IsTop() const;
  void OnDisabled();
  // Forgets a press or region capture the window can no longer see released, and lets the mouse go.
  void DropHeldPress();

  // Input, already in client pixels; each may queue events for the runner.
  void OnMouseMotion(int x, int y);
  void OnMouseDown(int x, int y, MouseButton button);
  void OnMouseUp(int x, int y, MouseButton button);
  void OnMouseLeave();
  void OnKey(int key, bool shift, bool alt);
  void OnCloseRequest();
  // Runs due delays (tooltips); returns the milliseconds until the next one, or -1 for none.
  int RunTimers();

  // Painting.
  void Paint();
  void Present();
  void RepaintIfDirty();

  int ControlAt(int x, int y) const;
  void SetHover(int control);
  void Activate(int control);
  void MoveFocus(bool backward);
  void ApplyCursor();
  void HideTooltip();
  // SDL keeps the mouse for whichever window has the keyboard until the wish is withdrawn, so
  // every capture taken for a press goes through here and is given back the same way.
  static void CaptureMouse(bool on);
  static bool MouseCaptured();
  void Queue(int number, int control, bool flips_latch = false) {
    queue.push_back({{number, control}, flips_latch});
  }
  // The next queued event, its latch flipped now; the queue must not be empty.
  Event TakeQueued();
  bool LatchFlipWaits() const;

  Window* owner = nullptr;
  WindowDef def;
  std::span<std::uint8_t> bound;
  DialogUnits units{0, 0};
  Font* font = nullptr;
  int client_width = 0;
  int client_height = 0;
  int frame = 0;  // our own dialog frame around the client area of a window without a title bar
  std::uint32_t background = 0;
  std::vector<ControlState> controls;

  SDL_Window* sdl = nullptr;
  std::uint32_t sdl_id = 0;
  bool open = false;
  bool shown = false;
  bool dirty = true;
  bool painted = false;
  bool close_ignored = false;  // message boxes without a way out but their buttons
  Canvas canvas;
  std::deque<QueuedEvent> queue;
  Event current;

  int hovered = 0;
  int pressed = 0;          // push button or check control held with the left button
  bool pressed_inside = false;
  int captured_region = 0;  // region that reported a press and waits for the release
  int focus = 0;
  bool focus_cues = false;  // the focus mark shows once the keyboard has been used
  int mouse_x = 0;
  int mouse_y = 0;

  int tip_control = 0;
  std::uint64_t tip_due = 0;
  std::unique_ptr<Tooltip> tooltip;
  std::string tip_text;  // what the tooltip shows now; empty when none
};

struct WindowAccess {
  static Window::Impl& Of(Window& window) { return *window.impl_; }
  static const Window::Impl& Of(const Window& window) { return *window.impl_; }
};

}  // namespace tilebloom::platform
