// Layout and labels: dialog units to pixels, natural sizes, "&" access marks, hit testing.
#include "platform/toolkit/WindowLayout.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/Font.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kFrameWidth = 3;

// "&" marks the access key, "&&" is a plain "&"; text shown as it stands has no marks at all.
std::pair<std::string, int> LabelOf(const ControlDef& def) {
  std::pair<std::string, int> label{std::string(), -1};
  const std::string& text = def.text;
  if (!def.access_marks) return {text, -1};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && label.second < 0) label.second = static_cast<int>(label.first.size());
    }
    label.first.push_back(text[i]);
  }
  return label;
}

// Applies `change` to `control`, when there is one.
template <typename Changing>
bool Change(Control* control, Changing&& change) {
  if (control != nullptr) std::forward<Changing>(change)(*control);
  return control != nullptr;
}

}  // namespace

int LayoutPixels(int device_pixels, int scale) {
  return scale <= 1 ? device_pixels : (device_pixels + scale - 1) / scale;
}

bool Contains(const Box& box, int x, int y) {
  return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

WindowLayout::WindowLayout(ToolkitContext& toolkit, const WindowDef& def)
    : toolkit_(toolkit),
      font_spec_(def.font),
      font_(toolkit.Fonts().Get(def.font)),
      frame_(def.caption ? 0 : kFrameWidth) {
  if (font_ != nullptr) {
    units_ = DialogUnits(font_->TextWidth(kAlphabet), font_->Height());
  } else {
    units_ = DialogUnits(312, 13);  // no font at all: the metrics of the usual 8-point face
  }
  SetClientSize(units_.ToPixelsX(def.width), units_.ToPixelsY(def.height));
  controls_.reserve(def.controls.size() + 4);
  for (std::size_t i = 0; i < def.controls.size(); ++i) Add(static_cast<int>(i) + 1, def.controls[i]);
}

void WindowLayout::SetClientSize(int width, int height) {
  client_width_ = std::max(width, 1);
  client_height_ = std::max(height, 1);
  scale_ = toolkit_.ScaleFor({client_width_, client_height_}, frame_);
}

Font* WindowLayout::DeviceFont() const {
  if (scale_ <= 1 || font_ == nullptr) return font_;
  Font* large = toolkit_.Fonts().Get(font_spec_, scale_);
  return large != nullptr ? large : font_;
}

const Control* WindowLayout::Find(int number) const {
  for (const Control& control : controls_) {
    if (control.Number() == number) return &control;
  }
  return nullptr;
}

bool WindowLayout::SetPicture(int number, std::string_view name, std::shared_ptr<const Image> picture) {
  return Change(Changeable(number), [&](Control& control) { control.SetPicture(name, std::move(picture)); });
}

bool WindowLayout::SetCursor(int number, std::string_view name, std::shared_ptr<const CursorImage> cursor) {
  return Change(Changeable(number), [&](Control& control) { control.SetCursor(name, std::move(cursor)); });
}

bool WindowLayout::SetBounds(int number, const Box& box) {
  return Change(Changeable(number), [&](Control& control) { control.SetBounds(box); });
}

bool WindowLayout::SetHidden(int number, bool hidden) {
  return Change(Changeable(number), [&](Control& control) { control.SetHidden(hidden); });
}

bool WindowLayout::SetMouseReporting(int number, bool on) {
  return Change(Changeable(number), [&](Control& control) { control.SetMouseReporting(on); });
}

const Control& WindowLayout::Add(int number, const ControlDef& def) {
  Font* font = def.font ? toolkit_.Fonts().Get(*def.font) : nullptr;
  const FontSpec& face = font != nullptr ? *def.font : font_spec_;
  if (font == nullptr) font = font_;
  auto [label, access_index] = LabelOf(def);
  Control control(number, def, toolkit_.Fonts(), font, face, std::move(label), access_index);
  PictureSource* source = toolkit_.Pictures();
  if (!def.picture.empty()) {
    control.SetPicture(def.picture, source != nullptr ? source->ControlPicture(def.picture, true) : nullptr);
  }
  control.SetCursor(def.cursor, !def.cursor.empty() && source != nullptr ? source->Cursor(def.cursor, true) : nullptr);

  Box box{units_.ToPixelsX(def.x), units_.ToPixelsY(def.y), units_.ToPixelsX(def.width), units_.ToPixelsY(def.height)};
  const bool text_sized = def.kind == ControlKind::Text;
  // A text's natural size is what the font it is drawn with covers at the window's scale: that
  // font is not exactly N times as wide as the scale-1 one. Without any font a text keeps about
  // the box it would have, so a link over it stays clickable.
  const Font* drawn = control.DeviceFont(scale_);
  const int label_width = drawn != nullptr ? LayoutPixels(drawn->TextWidth(control.Label()), scale_)
                                           : static_cast<int>(control.Label().size()) * units_.AverageCharWidth();
  const int line_height = drawn != nullptr ? LayoutPixels(drawn->Height(), scale_) : units_.CharHeight();
  const std::shared_ptr<const Image>& picture = control.Picture();
  if (def.width == kNatural) box.width = text_sized ? label_width : (picture ? picture->width : 0);
  if (def.height == kNatural) box.height = text_sized ? line_height : (picture ? picture->height : 0);
  control.SetBounds(box);
  // Regions made while running stay hidden until the program shows them.
  control.SetHidden(def.kind == ControlKind::Region);
  controls_.push_back(std::move(control));
  return controls_.back();
}

int WindowLayout::ControlAt(int x, int y) const {
  // The last control made lies on top.
  for (std::size_t i = controls_.size(); i-- > 0;) {
    const Control& control = controls_[i];
    if (!control.Hidden() && Contains(control.Bounds(), x, y)) return control.Number();
  }
  return 0;
}

}  // namespace tilebloom::platform
