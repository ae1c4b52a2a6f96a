// One control of a window: its state, the pointer made from its cursor image and its rendered label.
#include "platform/toolkit/Control.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/FontCache.h"

namespace tilebloom::platform {
namespace {

// Each pixel an N x N block, for pointers at a device scale.
Image Enlarged(const Image& image, int scale) {
  // Each pixel of the result reads the source pixel at (x / scale, y / scale) by integer division,
  // so at scale 2 the result pixel (3, 1) copies source pixel (1, 0); the element count is
  // multiplied in std::size_t.
  Image large;
  large.width = image.width * scale;
  large.height = image.height * scale;
  large.pixels.resize(static_cast<std::size_t>(large.width) * static_cast<std::size_t>(large.height));
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      large.pixels[(static_cast<std::size_t>(y) * large.width) + static_cast<std::size_t>(x)] =
          image.At(x / scale, y / scale);
    }
  }
  return large;
}

SDL_Cursor* MakeCursor(const CursorImage& cursor, int scale) {
  // Below scale 2 no copy is made: `image` refers to the cursor's own picture and `enlarged` stays
  // empty, but it must outlive the surface because `image` may refer to it.
  const Image enlarged = scale > 1 ? Enlarged(cursor.image, scale) : Image{};
  const Image& image = scale > 1 ? enlarged : cursor.image;
  // An empty image gives null, which SystemCursor stores, so the next call tries again.
  if (image.width <= 0 || image.height <= 0) return nullptr;
  // The surface borrows the pixel memory, four bytes per ARGB pixel per row, and is freed below
  // while `image` is still alive.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  // The hotspot moves to the top left pixel of its block.
  SDL_Cursor* made =
      SDL_CreateColorCursor(surface, cursor.hotspot_x * std::max(scale, 1), cursor.hotspot_y * std::max(scale, 1));
  SDL_FreeSurface(surface);
  return made;
}

}  // namespace

// The deleter lets the unique_ptr member free the pointer with SDL_FreeCursor.
void Control::CursorRelease::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

Control::Control(int number, ControlDef def, FontCache& fonts, Font* font, FontSpec font_spec, std::string label,
                 int access_index)
    : number_(number),
      def_(std::move(def)),
      fonts_(&fonts),
      font_(font),
      font_spec_(std::move(font_spec)),
      label_(std::move(label)),
      access_index_(access_index) {}

void Control::SetPicture(std::string_view name, std::shared_ptr<const Image> picture) {
  picture_name_ = std::string(name);
  picture_ = std::move(picture);
}

void Control::SetCursor(std::string_view name, std::shared_ptr<const CursorImage> cursor) {
  cursor_name_ = std::string(name);
  cursor_image_ = std::move(cursor);
  // Dropping the old system pointer makes SystemCursor build one from the new image on its next
  // call.
  cursor_.reset();
}

SDL_Cursor* Control::SystemCursor(int scale) const {
  if (cursor_image_ == nullptr) return nullptr;
  // Rebuilt when none is held or the scale differs from the one it was made at.
  if (cursor_ == nullptr || cursor_scale_ != scale) {
    cursor_.reset(MakeCursor(*cursor_image_, scale));
    cursor_scale_ = scale;
  }
  return cursor_.get();
}

Font* Control::DeviceFont(int scale) const {
  // Scale 1 or less, or no font, uses the layout font; a font the cache cannot give at that scale
  // also falls back to it.
  if (scale <= 1 || font_ == nullptr) return font_;
  Font* large = fonts_->Get(font_spec_, scale);
  return large != nullptr ? large : font_;
}

char Control::AccessKey() const {
  // An index of -1 or past the label's end gives 0; the cast to unsigned char keeps std::tolower's
  // argument in range.
  if (access_index_ < 0 || access_index_ >= static_cast<int>(label_.size())) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(label_[static_cast<std::size_t>(access_index_)])));
}

const Image* Control::LabelImage(int scale) const {
  if (label_.empty() || font_ == nullptr) return nullptr;
  // The scale is recorded before the switch, so Panel, Image and Region leave the image empty and
  // come back here on every call, returning null each time.
  if (!label_image_ || label_scale_ != scale) {
    label_scale_ = scale;
    const Font* font = DeviceFont(scale);
    switch (def_.kind) {
      case ControlKind::Text: {
        // Only Text honours its own colour and underline; buttons always use kWindowText without
        // underline.
        const std::uint32_t colour =
            def_.text_colour ? Colour(def_.text_colour->r, def_.text_colour->g, def_.text_colour->b) : kWindowText;
        label_image_ = font->Render(label_, colour, def_.font && def_.font->underline);
        break;
      }
      case ControlKind::PushButton:
      case ControlKind::CheckPicture:
        label_image_ = font->Render(label_, kWindowText, false);
        break;
      case ControlKind::Panel:
      case ControlKind::Image:
      case ControlKind::Region:
        return nullptr;  // these kinds write no text
    }
  }
  // The pointer is into the member optional and stays valid until a call at another scale
  // re-renders it.
  return &*label_image_;
}

}  // namespace tilebloom::platform
