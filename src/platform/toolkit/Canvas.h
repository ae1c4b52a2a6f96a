// The pixels controls paint into: a window's own pixels, or memory of the canvas's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/services/Image.h"
#include "platform/toolkit/Box.h"

namespace tilebloom::platform {

// Opaque 0xFFRRGGBB colour from its parts.
constexpr std::uint32_t Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

inline constexpr std::uint32_t kButtonFace = Colour(192, 192, 192);
inline constexpr std::uint32_t kHighlight = Colour(255, 255, 255);
inline constexpr std::uint32_t kShadow = Colour(128, 128, 128);
inline constexpr std::uint32_t kDarkShadow = Colour(0, 0, 0);
inline constexpr std::uint32_t kWindowText = Colour(0, 0, 0);

// Device pixels as 0xAARRGGBB words, `stride` words from the start of one row to the next.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  friend bool operator==(const PixelView&, const PixelView&) = default;
};

// Drawing calls take layout pixels; with a device scale N each becomes an N x N block of the
// picture, so lines are N pixels thick and pictures are enlarged by pixel replication. Only
// text, rendered from a font at N times its size, is placed in device pixels.
class Canvas {
 public:
  // Paints into memory of its own: `width` by `height` layout pixels, each `scale` by `scale`
  // device pixels. Memory of the same size is kept as it is.
  void Resize(int width, int height, int scale = 1);
  // Paints into memory someone else owns and keeps alive, such as a window's own pixels.
  void Borrow(const PixelView& target, int scale);
  // The device pixels.
  const PixelView& View() const { return view_; }
  // A copy of the device pixels.
  Image Copy() const;
  int Scale() const { return scale_; }

  // Every drawing call is limited to the clip box, in layout pixels (the whole canvas by default).
  void SetClip(const Box& clip);
  void ResetClip();

  void Fill(const Box& box, std::uint32_t colour);
  // A one-pixel rectangle: top and left edges in one colour, bottom and right in the other.
  void Edge(const Box& box, std::uint32_t top_left, std::uint32_t bottom_right);
  // Alternating pixels of two colours, anchored to the canvas so neighbours line up.
  void Dither(const Box& box, std::uint32_t even, std::uint32_t odd);
  // Every other pixel of a rectangle's outline inverted: the keyboard focus mark, which shows on
  // any background because it turns each pixel it covers into its opposite.
  void InvertedDottedRect(const Box& box);
  // Draws a picture with its alpha at (x, y), each of its pixels a block of the scale.
  void Blend(const Image& picture, int x, int y);

  // The same in device pixels, for text drawn at the device scale.
  void FillDevice(const Box& box, std::uint32_t colour);
  void BlendDevice(const Image& picture, int x, int y);

 private:
  // Each pixel of a box (layout pixels) turned into its opposite colour.
  void Invert(const Box& box);
  Box ToDevice(const Box& box) const;
  std::uint32_t* Row(int y) const { return view_.pixels + (static_cast<std::ptrdiff_t>(y) * view_.stride); }

  std::vector<std::uint32_t> own_;
  PixelView view_;
  int scale_ = 1;
  Box clip_;  // in device pixels
};

}  // namespace tilebloom::platform
