// Plain pixel painting: fills, bevel edges, dither, dotted focus marks and alpha blending.
#include "platform/toolkit/Canvas.h"

#include <algorithm>

namespace tilebloom::platform {
namespace {

Box Intersect(const Box& a, const Box& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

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

}  // namespace

void Canvas::Resize(int width, int height) {
  image_.width = width;
  image_.height = height;
  image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
  ResetClip();
}

void Canvas::SetClip(const Box& clip) { clip_ = Intersect(clip, {0, 0, image_.width, image_.height}); }
void Canvas::ResetClip() { clip_ = {0, 0, image_.width, image_.height}; }

void Canvas::Put(int x, int y, std::uint32_t colour) {
  if (x < clip_.x || y < clip_.y || x >= clip_.x + clip_.width || y >= clip_.y + clip_.height) return;
  image_.pixels[static_cast<std::size_t>(y * image_.width + x)] = colour;
}

void Canvas::Fill(const Box& box, std::uint32_t colour) {
  const Box area = Intersect(box, clip_);
  for (int y = area.y; y < area.y + area.height; ++y) {
    auto row = image_.pixels.begin() + y * image_.width;
    std::fill(row + area.x, row + area.x + area.width, colour);
  }
}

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
  const Box area = Intersect(box, clip_);
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      image_.pixels[static_cast<std::size_t>(y * image_.width + x)] = ((x + y) & 1) == 0 ? even : odd;
    }
  }
}

void Canvas::DottedRect(const Box& box, std::uint32_t colour) {
  if (box.width <= 0 || box.height <= 0) return;
  const int right = box.x + box.width - 1;
  const int bottom = box.y + box.height - 1;
  // Walk the outline once round and mark every second step, so the dots never double up.
  int step = 0;
  auto dot = [&](int x, int y) {
    if ((step++ & 1) == 0) Put(x, y, colour);
  };
  for (int x = box.x; x < right; ++x) dot(x, box.y);
  for (int y = box.y; y < bottom; ++y) dot(right, y);
  for (int x = right; x > box.x; --x) dot(x, bottom);
  for (int y = bottom; y > box.y; --y) dot(box.x, y);
}

void Canvas::Blend(const Image& picture, int x, int y) {
  const Box area = Intersect({x, y, picture.width, picture.height}, clip_);
  for (int row = area.y; row < area.y + area.height; ++row) {
    const std::uint32_t* source = &picture.pixels[static_cast<std::size_t>((row - y) * picture.width + (area.x - x))];
    std::uint32_t* target = &image_.pixels[static_cast<std::size_t>(row * image_.width + area.x)];
    for (int column = 0; column < area.width; ++column) target[column] = Mix(source[column], target[column]);
  }
}

}  // namespace tilebloom::platform
