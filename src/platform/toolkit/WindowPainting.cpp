// Painting: each visible control's look, from its state and the input state, through the painter.
#include "platform/toolkit/WindowPainting.h"

#include "platform/toolkit/ControlPainter.h"
#include "platform/toolkit/WindowInput.h"
#include "platform/toolkit/WindowLayout.h"

namespace tilebloom::platform {

WindowPainting::WindowPainting(const WindowLayout& layout, const WindowInput& input, std::uint32_t background,
                               std::span<const std::uint8_t> bound)
    : layout_(layout), input_(input), background_(background), bound_(bound) {}

void WindowPainting::Resized() {
  // A borrowed target has the old size; the window hands over the right one before it paints.
  target_.reset();
  Discard();
}

void WindowPainting::SetTarget(const std::optional<PixelView>& target) {
  if (target == target_) return;
  target_ = target;
  Discard();
}

void WindowPainting::Paint() {
  std::vector<ControlLook> looks = Looks();
  dirty_ = false;
  if (painted_ && !discarded_ && looks == looks_) return;
  looks_ = std::move(looks);
  pictures_.clear();
  for (const Control& control : layout_.Controls()) {
    if (control.Picture() != nullptr) pictures_.push_back(control.Picture());
  }
  if (target_) {
    canvas_.Borrow(*target_, layout_.DeviceScale());
  } else {
    canvas_.Resize(layout_.ClientWidth(), layout_.ClientHeight(), layout_.DeviceScale());
  }
  canvas_.Fill({0, 0, layout_.ClientWidth(), layout_.ClientHeight()}, background_);
  ControlPainter painter(canvas_, background_);
  for (const ControlLook& look : looks_) painter.Paint(look);
  painted_ = true;
  presented_ = false;
  discarded_ = false;
}

std::vector<ControlLook> WindowPainting::Looks() const {
  const bool enabled = input_.TakesInput();
  const int focus = input_.Focus();
  // The default button gives up its outline while another push button has the focus.
  const Control* focused = layout_.Find(focus);
  const bool push_focused = focused != nullptr && focused->Kind() == ControlKind::PushButton && !focused->Hidden();
  const int scale = layout_.DeviceScale();
  std::vector<ControlLook> looks;
  looks.reserve(layout_.Controls().size());
  for (const Control& control : layout_.Controls()) {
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
    // Only a flat button shows the pointer over it; leaving the others alone spares a repaint.
    look.hovered = def.flat && enabled && input_.Hovered() == control.Number();
    look.held = input_.HeldInside() == control.Number() && control.Number() != 0;
    if (def.kind == ControlKind::CheckPicture && def.binding >= 0 &&
        static_cast<std::size_t>(def.binding) < bound_.size()) {
      look.on = bound_[static_cast<std::size_t>(def.binding)] != 0;
    }
    look.focus_mark = input_.FocusCues() && focus == control.Number() && control.IsButtonLike();
    look.default_look =
        def.kind == ControlKind::PushButton && (push_focused ? focus == control.Number() : def.default_button);
    looks.push_back(look);
  }
  return looks;
}

}  // namespace tilebloom::platform
