// Painting: the window's off-screen canvas, painted from its controls' looks whenever it is out of date.
#pragma once

#include <cstdint>
#include <span>

#include "platform/toolkit/Canvas.h"

namespace tilebloom::platform {

class Window;
class WindowInput;
class WindowLayout;

class WindowPainting {
 public:
  WindowPainting(const Window& owner, WindowLayout& layout, const WindowInput& input, std::uint32_t background,
                 std::span<const std::uint8_t> bound);

  // The canvas follows the client size and the device scale; what it shows is then out of date.
  void Resize(int width, int height);
  // Something the canvas shows has changed: paint again at the next chance.
  void Invalidate() { dirty_ = true; }
  bool Dirty() const { return dirty_; }
  bool Painted() const { return painted_; }

  // Paints every visible control from its state into the canvas.
  void Paint();
  // The canvas as last painted, in device pixels, painted first when it is out of date.
  const Image& UpToDate();
  const Image& Pixels() const { return canvas_.Pixels(); }

 private:
  const Window& owner_;
  WindowLayout& layout_;
  const WindowInput& input_;
  std::uint32_t background_;
  std::span<const std::uint8_t> bound_;
  Canvas canvas_;
  bool dirty_ = true;
  bool painted_ = false;
};

}  // namespace tilebloom::platform
