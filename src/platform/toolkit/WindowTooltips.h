// Tooltips and timers: the wait for a resting pointer and the tooltip it brings up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/toolkit/Tooltip.h"

struct SDL_Window;

namespace tilebloom::platform {

class Control;
class Font;
class ToolkitContext;
class WindowLayout;

class WindowTooltips {
 public:
  // The wait follows `toolkit`'s clock; `give_back_keyboard` runs when a tooltip that took the
  // keyboard goes: it hands the keyboard back to the window that takes input.
  WindowTooltips(ToolkitContext& toolkit, const WindowLayout& layout, std::function<void()> give_back_keyboard)
      : toolkit_(toolkit), layout_(layout), give_back_keyboard_(std::move(give_back_keyboard)) {}

  // Starts the wait for the pointer to rest on `control`, when it has a tooltip; null waits for nothing.
  void WaitFor(const Control* control);
  // The pointer moved over the same control: the wait begins again, unless the tooltip already shows.
  void Restart();
  // Takes the tooltip off the screen; the wait, if any, goes on.
  void Hide();
  // Takes the tooltip off the screen and stops waiting.
  void Cancel();

  // Shows the tooltip once the wait is over, below the pointer at (pointer_x, pointer_y) in the
  // pixels of window `over` (its frame included), drawn at the window's device scale. Returns
  // the milliseconds until the wait ends, or -1 when nothing waits.
  int Run(SDL_Window* over, int pointer_x, int pointer_y, int scale = 1);
  // Whether a tooltip waits, so Run need only be asked then.
  bool Waiting() const { return tip_control_ != 0 && tip_text_.empty(); }
  // What the tooltip shows now; empty when none.
  const std::string& Text() const { return tip_text_; }
  // Where it shows on the screen; empty when none.
  Box ScreenBox() const { return tooltip_ ? tooltip_->ScreenBox() : Box{}; }

 private:
  ToolkitContext& toolkit_;
  const WindowLayout& layout_;
  std::function<void()> give_back_keyboard_;
  int tip_control_ = 0;
  std::uint64_t tip_due_ = 0;
  std::unique_ptr<Tooltip> tooltip_;
  std::string tip_text_;
};

}  // namespace tilebloom::platform
