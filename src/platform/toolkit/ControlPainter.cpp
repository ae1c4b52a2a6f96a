// The grey three-dimensional dialog look: bevels, flat buttons, latched picture buttons, text.
#include "platform/toolkit/ControlPainter.h"

#include <string>

#include "platform/toolkit/Font.h"

namespace tilebloom::platform {
namespace {

// Each side moves in by `by`: {10, 10, 20, 8} inset by 2 is {12, 12, 16, 4}.
Box Inset(const Box& box, int by) { return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by}; }

// Two rings: outer white over black, inner face over grey, so the box reads as lit from the top
// left; Sunken swaps the shades.
void Raised(Canvas& canvas, const Box& box) {
  canvas.Edge(box, kHighlight, kDarkShadow);
  canvas.Edge(Inset(box, 1), kButtonFace, kShadow);
}

void Sunken(Canvas& canvas, const Box& box) {
  canvas.Edge(box, kShadow, kHighlight);
  canvas.Edge(Inset(box, 1), kDarkShadow, kButtonFace);
}

}  // namespace

void ControlPainter::Paint(const ControlLook& control) {
  switch (control.kind) {
    case ControlKind::Panel:
      Panel(control);
      break;
    case ControlKind::PushButton:
      PushButton(control);
      break;
    case ControlKind::CheckPicture:
      CheckPicture(control);
      break;
    case ControlKind::Text:
      Text(control);
      break;
    case ControlKind::Image:
      Picture(control);
      break;
    case ControlKind::Region:
      break;  // a region only listens
  }
  // Text sets a clip and leaves it, so resetting here keeps one control's clip from limiting the
  // next.
  canvas_.ResetClip();
}

void ControlPainter::Panel(const ControlLook& control) {
  const Box& box = control.box;
  if (control.fill) canvas_.Fill(box, Colour(control.fill->r, control.fill->g, control.fill->b));
  if (control.sunken_edge) Sunken(canvas_, box);
}

void ControlPainter::PushButton(const ControlLook& control) {
  Box box = control.box;
  int shift = 0;
  Box inside;
  if (control.flat) {
    // The window shows through; the border appears only under the pointer.
    if (control.held) {
      canvas_.Edge(box, kShadow, kHighlight);
      shift = 1;
    } else if (control.hovered) {
      canvas_.Edge(box, kHighlight, kShadow);
    }
    inside = Inset(box, 1);
  } else {
    // The black outline takes the outer pixel; everything after is drawn one pixel further in.
    if (control.default_look) {
      canvas_.Edge(box, kDarkShadow, kDarkShadow);
      box = Inset(box, 1);
    }
    // The fill covers the inner ring too and is painted first, so the rings drawn next land on top
    // of it.
    canvas_.Fill(Inset(box, 1), kButtonFace);
    if (control.held) {
      // Pressed: a single grey ring, and the content moves one pixel down and right.
      canvas_.Edge(box, kShadow, kShadow);
      shift = 1;
    } else {
      Raised(canvas_, box);
    }
    inside = Inset(box, 2);
  }
  Content(control, inside, shift);
  // Drawn last so it inverts the finished content; for a default button `box` is already inset by
  // the outline.
  if (control.focus_mark) canvas_.InvertedDottedRect(Inset(box, 2));
}

void ControlPainter::CheckPicture(const ControlLook& control) {
  const Box& box = control.box;
  // Held over an unchecked control looks pressed but plain; only a checked one gets the dither.
  const bool in = control.on || control.held;
  const Box inside = Inset(box, 2);
  if (in) {
    Sunken(canvas_, box);
    // The latched look: a light dither behind the picture.
    if (control.on) {
      canvas_.Dither(inside, kHighlight, kButtonFace);
    } else {
      canvas_.Fill(inside, kButtonFace);
    }
  } else {
    canvas_.Fill(inside, kButtonFace);
    Raised(canvas_, box);
  }
  Content(control, inside, in ? 1 : 0);
  if (control.focus_mark) canvas_.InvertedDottedRect(Inset(box, 3));
}

void ControlPainter::Content(const ControlLook& control, const Box& inside, int shift) {
  const Box& box = control.box;
  // Clipping to `inside` keeps a large picture or label off the bevel rings.
  canvas_.SetClip(inside);
  if (control.picture != nullptr) {
    const Image& picture = *control.picture;
    // Centred on the whole box rather than `inside`: box x 10, width 24 and a 16-wide picture give
    // x = 14, or 15 when shifted.
    canvas_.Blend(picture, box.x + (box.width - picture.width) / 2 + shift,
                  box.y + (box.height - picture.height) / 2 + shift);
  }
  if (control.label_image != nullptr) {
    // The label is rendered at the device scale: it is centred in device pixels.
    const int n = canvas_.Scale();
    const Image& label = *control.label_image;
    // In device pixels: at n = 2, box x 10, width 40 and a 50-wide label give 20 + (80 - 50) / 2 =
    // 35, plus 2 when shifted.
    const int x = n * box.x + (n * box.width - label.width) / 2 + n * shift;
    const int y = n * box.y + (n * box.height - label.height) / 2 + n * shift;
    canvas_.BlendDevice(label, x, y);
    if (control.access_index >= 0 && control.font != nullptr) {
      // The access key's letter is underlined, one layout pixel thick.
      const std::string_view before = control.label.substr(0, static_cast<std::size_t>(control.access_index));
      // The font is the device font, so widths are device pixels; the letter's width is the prefix
      // with it minus the prefix without it.
      const int start = control.font->TextWidth(before);
      const int width = control.font->TextWidth(control.label.substr(0, before.size() + 1)) - start;
      // The bar sits one layout pixel below the baseline and is n device pixels tall.
      canvas_.FillDevice({x + start, y + control.font->Ascent() + n, width, n}, kWindowText);
    }
  }
  canvas_.ResetClip();
}

void ControlPainter::Text(const ControlLook& control) {
  if (control.label_image == nullptr) return;
  // An opaque text clears its box first; its clip stays set until Paint resets it.
  if (!control.transparent) canvas_.Fill(control.box, background_);
  canvas_.SetClip(control.box);
  canvas_.BlendDevice(*control.label_image, canvas_.Scale() * control.box.x, canvas_.Scale() * control.box.y);
}

void ControlPainter::Picture(const ControlLook& control) {
  // Unlike button content, the picture sits at the box's top left and is not clipped to the box.
  if (control.picture != nullptr) canvas_.Blend(*control.picture, control.box.x, control.box.y);
}

}  // namespace tilebloom::platform
