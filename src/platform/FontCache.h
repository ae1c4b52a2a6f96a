// Finds each font family and weight once through fontconfig and opens each face and size once.
#pragma once

#include "platform/Font.h"
#include "platform/WindowDefinition.h"

namespace tilebloom::platform {

class FontCache {
 public:
  // The font for a specification at a resolution; null when no face can be opened.
  // The font lives until Clear.
  static Font* Get(const FontSpec& spec, int dpi);
  static void Clear();
};

}  // namespace tilebloom::platform
