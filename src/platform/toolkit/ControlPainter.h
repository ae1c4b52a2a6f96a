// Draws each control kind into the canvas from its state: paint only draws, input decides the look.
#pragma once

#include <cstdint>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/WindowImpl.h"

namespace tilebloom::platform {

// What input and bound values make of a control at this moment.
struct ControlLook {
  bool hovered = false;
  bool held = false;          // pressed with the pointer still over it
  bool on = false;            // a check control whose byte is non-zero
  bool focus_mark = false;
  bool default_look = false;  // the extra dark outline of the default button
};

class ControlPainter {
 public:
  ControlPainter(Canvas& canvas, std::uint32_t background) : canvas_(canvas), background_(background) {}

  void Paint(ControlState& control, const ControlLook& look);

 private:
  void Panel(const ControlState& control);
  void PushButton(ControlState& control, const ControlLook& look);
  void CheckPicture(ControlState& control, const ControlLook& look);
  void Text(ControlState& control);
  void Picture(const ControlState& control);
  // Picture and label centred in the box, moved by `shift`, clipped to `inside`.
  void Content(ControlState& control, const Box& inside, int shift);

  Canvas& canvas_;
  std::uint32_t background_;
};

}  // namespace tilebloom::platform
