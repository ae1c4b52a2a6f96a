// A picture blended onto the canvas: opaque pixels replace, clear ones keep, the rest mix by alpha,
// whatever runs of each a row holds and wherever the clip cuts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/toolkit/Canvas.h"

namespace tilebloom::platform {
namespace {

constexpr std::uint32_t kUnder = Colour(10, 200, 90);

// Each channel as (over * alpha + under * (255 - alpha)) / 255, rounded; the result is opaque.
std::uint32_t Expected(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t alpha = over >> 24;
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t mixed =
        (((over >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * (255 - alpha) + 127) / 255;
    result |= mixed << shift;
  }
  return result;
}

// Rows of every kind: all opaque, all clear, and runs of opaque, half-seen and clear pixels in
// turn, starting and ending with either.
Image Picture() {
  const std::uint32_t o = 0xFF3060C0u;  // opaque
  const std::uint32_t h = 0x80F02010u;  // half seen
  const std::uint32_t c = 0x00FFFFFFu;  // clear
  const std::uint32_t q = 0x01000000u;  // all but clear
  return {7, 6, {o, o, o, o, o, o, o,   //
                 h, o, o, o, o, o, o,   //
                 c, c, c, c, c, c, c,   //
                 o, o, h, c, o, o, h,   //
                 h, o, o, o, c, q, o,   //
                 c, h, o, o, o, o, c}};
}

struct BlendCase {
  const char* what;
  Box clip;  // layout pixels
  int scale;
};

void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.what; }

class CanvasBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CanvasBlendTest, EachPixelReplacedKeptOrMixed) {
  const BlendCase& c = GetParam();
  const Image picture = Picture();
  constexpr int kX = 2;
  constexpr int kY = 1;
  Canvas canvas;
  canvas.Resize(11, 8, c.scale);
  canvas.Fill({0, 0, 11, 8}, kUnder);
  canvas.SetClip(c.clip);
  canvas.Blend(picture, kX, kY);

  const PixelView& view = canvas.View();
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const int lx = x / c.scale;
      const int ly = y / c.scale;
      const bool inside = lx >= kX && lx < kX + picture.width && ly >= kY && ly < kY + picture.height &&
                          lx >= c.clip.x && lx < c.clip.x + c.clip.width && ly >= c.clip.y &&
                          ly < c.clip.y + c.clip.height;
      const std::uint32_t want = inside ? Expected(picture.At(lx - kX, ly - kY), kUnder) : kUnder;
      ASSERT_EQ(view.pixels[y * view.stride + x], want) << c.what << ": device pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasBlendTest,
                         ::testing::Values(BlendCase{"whole picture", {0, 0, 11, 8}, 1},
                                           BlendCase{"clip through the runs", {4, 2, 4, 3}, 1},
                                           BlendCase{"clip leaving an opaque row's end", {6, 0, 5, 8}, 1},
                                           BlendCase{"scale 2", {0, 0, 11, 8}, 2},
                                           BlendCase{"scale 2, clipped", {4, 2, 4, 3}, 2}));

}  // namespace
}  // namespace tilebloom::platform
