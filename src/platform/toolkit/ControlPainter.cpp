// The grey three-dimensional dialog look: bevels, flat buttons, latched picture buttons, text.
#include "platform/toolkit/ControlPainter.h"

namespace tilebloom::platform {
namespace {

Box Inset(const Box& box, int by) { return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by}; }

void Raised(Canvas& canvas, const Box& box) {
  canvas.Edge(box, kHighlight, kDarkShadow);
  canvas.Edge(Inset(box, 1), kButtonFace, kShadow);
}

void Sunken(Canvas& canvas, const Box& box) {
  canvas.Edge(box, kShadow, kHighlight);
  canvas.Edge(Inset(box, 1), kDarkShadow, kButtonFace);
}

}  // namespace

void ControlPainter::Paint(ControlState& control, const ControlLook& look) {
  switch (control.def.kind) {
    case ControlKind::Panel:
      Panel(control);
      break;
    case ControlKind::PushButton:
      PushButton(control, look);
      break;
    case ControlKind::CheckPicture:
      CheckPicture(control, look);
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
  canvas_.ResetClip();
}

void ControlPainter::Panel(const ControlState& control) {
  const Box& box = control.box;
  if (control.def.fill) {
    canvas_.Fill(box, Colour(control.def.fill->r, control.def.fill->g, control.def.fill->b));
  }
  if (control.def.sunken_edge) Sunken(canvas_, box);
}

void ControlPainter::PushButton(ControlState& control, const ControlLook& look) {
  Box box = control.box;
  int shift = 0;
  Box inside;
  if (control.def.flat) {
    // The window shows through; the border appears only under the pointer.
    if (look.held) {
      canvas_.Edge(box, kShadow, kHighlight);
      shift = 1;
    } else if (look.hovered) {
      canvas_.Edge(box, kHighlight, kShadow);
    }
    inside = Inset(box, 1);
  } else {
    if (look.default_look) {
      canvas_.Edge(box, kDarkShadow, kDarkShadow);
      box = Inset(box, 1);
    }
    canvas_.Fill(Inset(box, 1), kButtonFace);
    if (look.held) {
      canvas_.Edge(box, kShadow, kShadow);
      shift = 1;
    } else {
      Raised(canvas_, box);
    }
    inside = Inset(box, 2);
  }
  Content(control, inside, shift);
  if (look.focus_mark) canvas_.DottedRect(Inset(box, 2), kWindowText);
}

void ControlPainter::CheckPicture(ControlState& control, const ControlLook& look) {
  const Box& box = control.box;
  const bool in = look.on || look.held;
  const Box inside = Inset(box, 2);
  if (in) {
    Sunken(canvas_, box);
    // The latched look: a light dither behind the picture.
    if (look.on) {
      canvas_.Dither(inside, kHighlight, kButtonFace);
    } else {
      canvas_.Fill(inside, kButtonFace);
    }
  } else {
    canvas_.Fill(inside, kButtonFace);
    Raised(canvas_, box);
  }
  Content(control, inside, in ? 1 : 0);
  if (look.focus_mark) canvas_.DottedRect(Inset(box, 3), kWindowText);
}

void ControlPainter::Content(ControlState& control, const Box& inside, int shift) {
  const Box& box = control.box;
  canvas_.SetClip(inside);
  if (control.picture) {
    const Image& picture = *control.picture;
    canvas_.Blend(picture, box.x + (box.width - picture.width) / 2 + shift,
                  box.y + (box.height - picture.height) / 2 + shift);
  }
  if (!control.label.empty() && control.font != nullptr) {
    if (!control.rendered_label) control.rendered_label = control.font->Render(control.label, kWindowText, false);
    const Image& label = *control.rendered_label;
    const int x = box.x + (box.width - label.width) / 2 + shift;
    const int y = box.y + (box.height - label.height) / 2 + shift;
    canvas_.Blend(label, x, y);
    if (control.access_index >= 0) {
      // The access key's letter is underlined.
      const std::string before = control.label.substr(0, static_cast<std::size_t>(control.access_index));
      const int start = control.font->TextWidth(before);
      const int width = control.font->TextWidth(control.label.substr(0, before.size() + 1)) - start;
      canvas_.Fill({x + start, y + control.font->Ascent() + 1, width, 1}, kWindowText);
    }
  }
  canvas_.ResetClip();
}

void ControlPainter::Text(ControlState& control) {
  if (control.label.empty() || control.font == nullptr) return;
  if (!control.def.transparent) canvas_.Fill(control.box, background_);
  if (!control.rendered_label) {
    const std::uint32_t colour =
        control.def.text_colour ? Colour(control.def.text_colour->r, control.def.text_colour->g, control.def.text_colour->b)
                                : kWindowText;
    const bool underline = control.def.font && control.def.font->underline;
    control.rendered_label = control.font->Render(control.label, colour, underline);
  }
  canvas_.SetClip(control.box);
  canvas_.Blend(*control.rendered_label, control.box.x, control.box.y);
}

void ControlPainter::Picture(const ControlState& control) {
  if (control.picture) canvas_.Blend(*control.picture, control.box.x, control.box.y);
}

}  // namespace tilebloom::platform
