// One control of a window: its state, the pointer made from its cursor image and its rendered label.
#include "platform/toolkit/Control.h"

#include <SDL.h>

#include <cctype>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Font.h"

namespace tilebloom::platform {
namespace {

SDL_Cursor* MakeCursor(const CursorImage& cursor) {
  const Image& image = cursor.image;
  if (image.width <= 0 || image.height <= 0) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_Cursor* made = SDL_CreateColorCursor(surface, cursor.hotspot_x, cursor.hotspot_y);
  SDL_FreeSurface(surface);
  return made;
}

}  // namespace

void Control::CursorRelease::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

Control::Control(int number, const ControlDef& def, Font* font, std::string label, int access_index)
    : number_(number), def_(def), font_(font), label_(std::move(label)), access_index_(access_index) {}

void Control::SetPicture(std::string_view name, std::shared_ptr<const Image> picture) {
  picture_name_ = std::string(name);
  picture_ = std::move(picture);
}

void Control::SetCursor(std::string_view name, std::shared_ptr<const CursorImage> cursor) {
  cursor_name_ = std::string(name);
  cursor_image_ = std::move(cursor);
  cursor_.reset();
}

SDL_Cursor* Control::SystemCursor() {
  if (cursor_image_ == nullptr) return nullptr;
  if (cursor_ == nullptr) cursor_.reset(MakeCursor(*cursor_image_));
  return cursor_.get();
}

char Control::AccessKey() const {
  if (access_index_ < 0 || access_index_ >= static_cast<int>(label_.size())) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(label_[static_cast<std::size_t>(access_index_)])));
}

const Image* Control::LabelImage() {
  if (label_.empty() || font_ == nullptr) return nullptr;
  if (!label_image_) {
    switch (def_.kind) {
      case ControlKind::Text: {
        const std::uint32_t colour =
            def_.text_colour ? Colour(def_.text_colour->r, def_.text_colour->g, def_.text_colour->b) : kWindowText;
        label_image_ = font_->Render(label_, colour, def_.font && def_.font->underline);
        break;
      }
      case ControlKind::PushButton:
      case ControlKind::CheckPicture:
        label_image_ = font_->Render(label_, kWindowText, false);
        break;
      case ControlKind::Panel:
      case ControlKind::Image:
      case ControlKind::Region:
        return nullptr;  // these kinds write no text
    }
  }
  return &*label_image_;
}

}  // namespace tilebloom::platform
