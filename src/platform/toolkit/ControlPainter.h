// Draws each control kind into the canvas from its look: paint only draws, input decides the look.
#pragma once

#include <cstdint>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/ControlLook.h"

namespace tilebloom::platform {

class ControlPainter {
 public:
  ControlPainter(Canvas& canvas, std::uint32_t background) : canvas_(canvas), background_(background) {}

  void Paint(const ControlLook& control);

 private:
  void Panel(const ControlLook& control);
  void PushButton(const ControlLook& control);
  void CheckPicture(const ControlLook& control);
  void Text(const ControlLook& control);
  void Picture(const ControlLook& control);
  // Picture and label centred in the box, moved by `shift`, clipped to `inside`.
  void Content(const ControlLook& control, const Box& inside, int shift);

  Canvas& canvas_;
  std::uint32_t background_;
};

}  // namespace tilebloom::platform
