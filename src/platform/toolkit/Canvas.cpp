// Plain pixel painting: fills, bevel edges, dither, inverted focus marks and alpha blending.
#include "platform/toolkit/Canvas.h"

#include <algorithm>

namespace tilebloom::platform {
namespace {

// Boxes that do not overlap give a zero width or height, so loops over the result run no times.
// For example, (0,0,4,4) and (6,0,4,4) give left 6 and right 4, so the width is 0.
Box Intersect(const Box& a, const Box& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Blends each colour channel with rounding and returns an opaque pixel. Red at alpha 128 over
// black gives (255*128 + 127) / 255 = 128.
std::uint32_t Mix(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t alpha = over >> 24;
  if (alpha == 255) return over;
  if (alpha == 0) return under;
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t top = (over >> shift) & 0xFF;
    const std::uint32_t bottom = (under >> shift) & 0xFF;
    result |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

// Calls `paint(block, from, to)` for each run of device pixels from `from` to `to` that lies in
// one block of `scale` pixels, `block` counting the blocks from 0 at `origin`.
template <typename Paint>
void ForEachBlock(int origin, int from, int to, int scale, Paint paint) {
  // The first block is found by division, and `from` is at or past `origin` in every caller. With
  // origin 0, from 5, to 11 and scale 4, it paints block 1 over 5..8, then block 2 over 8..11.
  for (int block = (from - origin) / scale; from < to; ++block) {
    const int end = std::min(to, origin + ((block + 1) * scale));
    paint(block, from, end);
    from = end;
  }
}

}  // namespace

// A scale below 1 is taken as 1. The buffer is reallocated and filled opaque black only when the
// pixel count changes, so a resize to the same size keeps the old pixels.
void Canvas::Resize(int width, int height, int scale) {
  scale_ = std::max(scale, 1);
  const PixelView own{nullptr, width * scale_, height * scale_, width * scale_};
  const std::size_t size = static_cast<std::size_t>(own.width) * static_cast<std::size_t>(own.height);
  if (own_.size() != size) own_.assign(size, 0xFF000000u);
  view_ = own;
  view_.pixels = own_.data();
  ResetClip();
}

// The own buffer is released and drawing goes into the target's pixels, which must stay alive
// while the canvas uses them.
void Canvas::Borrow(const PixelView& target, int scale) {
  scale_ = std::max(scale, 1);
  own_ = {};
  view_ = target;
  ResetClip();
}

Image Canvas::Copy() const {
  Image copy{view_.width, view_.height, {}};
  copy.pixels.reserve(static_cast<std::size_t>(view_.width) * static_cast<std::size_t>(view_.height));
  // Copies row by row through Row, giving a packed image view_.width wide whatever the spacing of
  // the rows.
  for (int y = 0; y < view_.height; ++y) copy.pixels.insert(copy.pixels.end(), Row(y), Row(y) + view_.width);
  return copy;
}

Box Canvas::ToDevice(const Box& box) const {
  return {box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_};
}

// The clip is given in layout units and kept in device pixels, cut to the view.
void Canvas::SetClip(const Box& clip) { clip_ = Intersect(ToDevice(clip), {0, 0, view_.width, view_.height}); }
void Canvas::ResetClip() { clip_ = {0, 0, view_.width, view_.height}; }

void Canvas::Invert(const Box& box) {
  const Box area = Intersect(ToDevice(box), clip_);
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::uint32_t* row = Row(y);
    // Only the colour bits flip while alpha stays, so inverting the same box twice restores it.
    for (int x = area.x; x < area.x + area.width; ++x) row[x] ^= 0x00FFFFFFu;
  }
}

void Canvas::Fill(const Box& box, std::uint32_t colour) { FillDevice(ToDevice(box), colour); }

void Canvas::FillDevice(const Box& box, std::uint32_t colour) {
  const Box area = Intersect(box, clip_);
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::fill_n(Row(y) + area.x, area.width, colour);
  }
}

// The box is in layout units. The top and left strips stop one short, so the bottom-right colour
// owns the two far corners: for 4 by 3, pixels (3,0) and (0,2) get bottom_right.
void Canvas::Edge(const Box& box, std::uint32_t top_left, std::uint32_t bottom_right) {
  if (box.width <= 0 || box.height <= 0) return;
  const int right = box.x + box.width - 1;
  const int bottom = box.y + box.height - 1;
  Fill({box.x, box.y, box.width - 1, 1}, top_left);
  Fill({box.x, box.y, 1, box.height - 1}, top_left);
  Fill({box.x, bottom, box.width, 1}, bottom_right);
  Fill({right, box.y, 1, box.height}, bottom_right);
}

void Canvas::Dither(const Box& box, std::uint32_t even, std::uint32_t odd) {
  // Each layout pixel of the pattern is one block, so the dither keeps its look at any scale.
  const Box area = Intersect(ToDevice(box), clip_);
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::uint32_t* row = Row(y);
    ForEachBlock(0, area.x, area.x + area.width, scale_, [&](int block, int from, int to) {
      // The colour follows the parity of the layout column plus the layout row. At scale 2, device
      // columns 0..1 of rows 0..1 take even and columns 2..3 take odd.
      std::fill(row + from, row + to, ((block + (y / scale_)) & 1) == 0 ? even : odd);
    });
  }
}

void Canvas::InvertedDottedRect(const Box& box) {
  if (box.width <= 0 || box.height <= 0) return;
  const int right = box.x + box.width - 1;
  const int bottom = box.y + box.height - 1;
  // Walk the outline once round and mark every second step, so the dots never double up.
  int step = 0;
  auto dot = [&](int x, int y) {
    if ((step++ & 1) == 0) Invert({x, y, 1, 1});
  };
  // Each side stops one short of the next corner, so every outline pixel is visited once and
  // `step` carries on round the corners. A 3 by 3 box takes 8 steps and inverts its four corners.
  for (int x = box.x; x < right; ++x) dot(x, box.y);
  for (int y = box.y; y < bottom; ++y) dot(right, y);
  for (int x = right; x > box.x; --x) dot(x, bottom);
  for (int y = bottom; y > box.y; --y) dot(box.x, y);
}

void Canvas::Blend(const Image& picture, int x, int y) {
  if (scale_ == 1) {
    BlendDevice(picture, x, y);
    return;
  }
  const int left = x * scale_;
  const int top = y * scale_;
  // Each picture pixel covers a scale-by-scale block of device pixels, and the block index counted
  // from `left` is the source column. Opaque pixels fill their block, fully see-through ones leave
  // the target alone, and the rest are mixed per device pixel.
  const Box area = Intersect({left, top, picture.width * scale_, picture.height * scale_}, clip_);
  for (int row = area.y; row < area.y + area.height; ++row) {
    const std::uint32_t* source = &picture.pixels[static_cast<std::size_t>((row - top) / scale_) * picture.width];
    std::uint32_t* target = Row(row);
    ForEachBlock(left, area.x, area.x + area.width, scale_, [&](int column, int from, int to) {
      const std::uint32_t over = source[column];
      if ((over >> 24) == 255) {
        std::fill(target + from, target + to, over);
      } else if ((over >> 24) != 0) {
        for (int at = from; at < to; ++at) target[at] = Mix(over, target[at]);
      }
    });
  }
}

void Canvas::BlendDevice(const Image& picture, int x, int y) {
  // Here x and y are device pixels. When the picture is clipped on the left, the source starts
  // area.x - x columns in.
  const Box area = Intersect({x, y, picture.width, picture.height}, clip_);
  for (int row = area.y; row < area.y + area.height; ++row) {
    const std::uint32_t* source =
        &picture.pixels[(static_cast<std::size_t>(row - y) * picture.width) + static_cast<std::size_t>(area.x - x)];
    std::uint32_t* target = Row(row) + area.x;
    // Pictures are mostly opaque: an opaque row, or a run of opaque pixels, is copied whole.
    std::uint32_t all = 0xFF000000u;
    // `all` starts with zero colour bits, so only alpha survives the ANDs. It stays 0xFF only if
    // every pixel in the row is opaque.
    for (int column = 0; column < area.width; ++column) all &= source[column];
    if (all == 0xFF000000u) {
      std::copy(source, source + area.width, target);
      continue;
    }
    for (int column = 0; column < area.width;) {
      int end = column;
      while (end < area.width && (source[end] >> 24) == 255) ++end;
      std::copy(source + column, source + end, target + column);
      // After each opaque run is copied, the non-opaque run that follows is mixed; Mix returns
      // alpha-0 pixels unchanged.
      for (; end < area.width && (source[end] >> 24) != 255; ++end) target[end] = Mix(source[end], target[end]);
      column = end;
    }
  }
}

}  // namespace tilebloom::platform
