// Painting: the window's canvas, painted from its controls' looks whenever it is out of date.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/ControlLook.h"

namespace tilebloom::platform {

class WindowInput;
class WindowLayout;

class WindowPainting {
 public:
  WindowPainting(const WindowLayout& layout, const WindowInput& input, std::uint32_t background,
                 std::span<const std::uint8_t> bound);

  // The client size changed: what the canvas shows, and where, is out of date.
  void Resized();
  // Where to paint: the window's own pixels when the system offers them (no second copy of the
  // window, no conversion at each present), else memory of the canvas's own. A new target holds
  // nothing of ours yet, so it is painted afresh.
  void SetTarget(const std::optional<PixelView>& target);
  // Something the canvas shows may have changed: paint again at the next chance.
  void Invalidate() { dirty_ = true; }
  // The canvas's pixels may have been lost: the next paint draws everything afresh.
  void Discard() { dirty_ = discarded_ = true; }
  bool Dirty() const { return dirty_; }
  bool Painted() const { return painted_; }

  // Paints every visible control from its state into the canvas, unless the canvas already shows
  // exactly these looks: a window redisplays after every event, and most events change nothing.
  void Paint();
  // Whether the screen shows the canvas as last painted; the window says when it presented it.
  bool Presented() const { return presented_; }
  void MarkPresented() { presented_ = true; }
  const PixelView& Pixels() const { return canvas_.View(); }
  Image Copy() const { return canvas_.Copy(); }

 private:
  // Every visible control's look, bottom first.
  std::vector<ControlLook> Looks() const;

  const WindowLayout& layout_;
  const WindowInput& input_;
  std::uint32_t background_;
  std::span<const std::uint8_t> bound_;
  Canvas canvas_;
  std::optional<PixelView> target_;  // none: the canvas's own memory
  std::vector<ControlLook> looks_;   // what the canvas shows
  // The pictures `looks_` point to, kept alive so that no new picture can take an address there.
  std::vector<std::shared_ptr<const Image>> pictures_;
  bool dirty_ = true;
  bool discarded_ = true;
  bool painted_ = false;
  bool presented_ = false;
};

}  // namespace tilebloom::platform
