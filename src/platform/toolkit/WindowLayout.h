// Layout and labels: a window's font and dialog units, its controls in pixels, its client size.
#pragma once

#include <span>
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

  Control* Find(int number);
  const Control* Find(int number) const;
  // Adds a control laid out from its definition: units to pixels, natural sizes, its label.
  Control& Add(int number, const ControlDef& def);
  // The topmost visible control under a client pixel, 0 for none.
  int ControlAt(int x, int y) const;
  std::span<Control> Controls() { return controls_; }
  std::span<const Control> Controls() const { return controls_; }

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
