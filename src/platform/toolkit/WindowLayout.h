// Layout and labels: a window's font and dialog units, its controls in pixels, its client size.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/toolkit/Control.h"
#include "platform/toolkit/DialogUnits.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

class Font;
class ToolkitContext;

class WindowLayout {
 public:
  // Fonts, pictures and the device scale come from `toolkit`.
  WindowLayout(ToolkitContext& toolkit, const WindowDef& def);

  // The controls, to read: only the layout changes them, through the operations below.
  const Control* Find(int number) const;
  std::span<const Control> Controls() const { return controls_; }
  // The topmost visible control under a client pixel, 0 for none.
  int ControlAt(int x, int y) const;

  // Adds a control laid out from its definition: units to pixels, natural sizes, its label.
  const Control& Add(int number, const ControlDef& def);
  // Each changes control `number`; false when the window has no such control.
  bool SetPicture(int number, std::string_view name, std::shared_ptr<const Image> picture);
  bool SetCursor(int number, std::string_view name, std::shared_ptr<const CursorImage> cursor);
  bool SetBounds(int number, const Box& box);
  bool SetHidden(int number, bool hidden);
  bool SetMouseReporting(int number, bool on);

  // Everything above is in layout pixels, the classic ones; the window shows each as a block of
  // DeviceScale() by DeviceScale() screen pixels, chosen with the client size so the window fits.
  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  void SetClientSize(int width, int height);
  int DeviceScale() const { return scale_; }
  // Our own dialog frame around the client area of a window without a title bar.
  int Frame() const { return frame_; }
  Font* TextFont() const { return font_; }
  // The window's font at the device scale.
  Font* DeviceFont() const;

 private:
  Control* Changeable(int number) { return const_cast<Control*>(Find(number)); }

  ToolkitContext& toolkit_;
  FontSpec font_spec_;
  Font* font_;
  DialogUnits units_{0, 0};
  int frame_;
  int client_width_ = 0;
  int client_height_ = 0;
  int scale_ = 1;
  std::vector<Control> controls_;
};

// Device pixels at a scale as layout pixels, rounded up: the room a text drawn at that scale takes.
int LayoutPixels(int device_pixels, int scale);

// True when the client pixel (x, y) lies in `box`.
bool Contains(const Box& box, int x, int y);

}  // namespace tilebloom::platform
