// Painting: each visible control's look, from its state and the input state, through the painter.
#include "platform/toolkit/WindowPainting.h"

#include "platform/toolkit/ControlPainter.h"
#include "platform/toolkit/WindowInput.h"
#include "platform/toolkit/WindowLayout.h"

namespace tilebloom::platform {

WindowPainting::WindowPainting(const Window& owner, WindowLayout& layout, const WindowInput& input,
                               std::uint32_t background, std::span<const std::uint8_t> bound)
    : owner_(owner), layout_(layout), input_(input), background_(background), bound_(bound) {
  Resize(layout.ClientWidth(), layout.ClientHeight());
}

void WindowPainting::Resize(int width, int height) {
  canvas_.Resize(width, height, layout_.DeviceScale());
  dirty_ = true;
}

void WindowPainting::Paint() {
  canvas_.ResetClip();
  canvas_.Fill({0, 0, layout_.ClientWidth(), layout_.ClientHeight()}, background_);
  const bool enabled = owner_.TakesInput();
  const int focus = input_.Focus();
  // The default button gives up its outline while another push button has the focus.
  const Control* focused = layout_.Find(focus);
  const bool push_focused = focused != nullptr && focused->Kind() == ControlKind::PushButton && !focused->Hidden();
  ControlPainter painter(canvas_, background_);
  const int scale = layout_.DeviceScale();
  for (Control& control : layout_.Controls()) {
    if (control.Hidden()) continue;
    const ControlDef& def = control.Def();
    ControlLook look{.kind = def.kind,
                     .box = control.Bounds(),
                     .picture = control.Picture().get(),
                     .label = control.Label(),
                     .label_image = control.LabelImage(scale),
                     .access_index = control.AccessIndex(),
                     .font = control.DeviceFont(scale),
                     .transparent = def.transparent,
                     .fill = def.fill,
                     .sunken_edge = def.sunken_edge,
                     .flat = def.flat};
    look.hovered = enabled && input_.Hovered() == control.Number();
    look.held = input_.HeldInside() == control.Number() && control.Number() != 0;
    if (def.kind == ControlKind::CheckPicture && def.binding >= 0 &&
        static_cast<std::size_t>(def.binding) < bound_.size()) {
      look.on = bound_[static_cast<std::size_t>(def.binding)] != 0;
    }
    look.focus_mark = input_.FocusCues() && focus == control.Number() && control.IsButtonLike();
    look.default_look =
        def.kind == ControlKind::PushButton && (push_focused ? focus == control.Number() : def.default_button);
    painter.Paint(look);
  }
  painted_ = true;
  dirty_ = false;
}

const Image& WindowPainting::UpToDate() {
  if (!painted_ || dirty_) Paint();
  return canvas_.Pixels();
}

}  // namespace tilebloom::platform
