// Tooltips and timers: a button's name shows after the pointer has rested on it for half a second.
#include "platform/toolkit/WindowTooltips.h"

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowLayout.h"

namespace tilebloom::platform {
namespace {

// A wait started at NowMs() 1000 falls due at 1500.
constexpr std::uint64_t kTooltipDelayMs = 500;

}  // namespace

void WindowTooltips::WaitFor(const Control* control) {
  // Number 0 means nothing waits, so a control without tooltip text, or null, ends any earlier
  // wait.
  tip_control_ = 0;
  if (control != nullptr && !control->Def().tooltip.empty()) {
    tip_control_ = control->Number();
    tip_due_ = toolkit_.NowMs() + kTooltipDelayMs;
  }
}

void WindowTooltips::Restart() {
  if (Waiting()) tip_due_ = toolkit_.NowMs() + kTooltipDelayMs;
}

void WindowTooltips::Hide() {
  // The keyboard goes back only when the tooltip's own Hide returns true.
  if (tooltip_ && tooltip_->Hide() && give_back_keyboard_) give_back_keyboard_();
  tip_text_.clear();
}

void WindowTooltips::Cancel() {
  Hide();
  tip_control_ = 0;
}

int WindowTooltips::Run(SDL_Window* over, int pointer_x, int pointer_y, int scale) {
  if (!Waiting()) return -1;
  const std::uint64_t now = toolkit_.NowMs();
  // With the tooltip due at 1500 and now at 1200, this returns 300, the milliseconds to wait
  // before asking again.
  if (now < tip_due_) return static_cast<int>(tip_due_ - now);
  const Control* control = layout_.Find(tip_control_);
  if (control == nullptr || control->Hidden()) {
    tip_control_ = 0;
    return -1;
  }
  if (!tooltip_) tooltip_ = std::make_unique<Tooltip>();
  // Setting tip_text_ below ends Waiting(), so Run stops until the text is cleared.
  Hide();
  tip_text_ = control->Def().tooltip;
  // The tooltip is placed 20 scaled pixels below the pointer.
  tooltip_->Show(tip_text_, layout_.DeviceFont(), over, pointer_x, pointer_y + 20 * scale, pointer_x, pointer_y, scale);
  return -1;
}

}  // namespace tilebloom::platform
