// One opened font face at one pixel size: metrics and text rendered to pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services/Image.h"

struct _TTF_Font;

namespace tilebloom::platform {

class Font {
 public:
  explicit Font(_TTF_Font* font) : font_(font) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Height() const;  // full line height
  int Ascent() const;
  int TextWidth(std::string_view text) const;
  // The text in one colour on a see-through background.
  Image Render(std::string_view text, std::uint32_t colour, bool underline) const;

 private:
  _TTF_Font* font_;
};

}  // namespace tilebloom::platform
