// Finds each font family and weight once through fontconfig and opens each face and size once.
#pragma once

#include "platform/toolkit/Font.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

class FontCache {
 public:
  // The font a definition asks for, at a resolution; null when no face can be opened.
  // The font lives until Clear.
  static Font* Get(const FontSpec& wanted, int dpi);
  static void Clear();
};

}  // namespace tilebloom::platform
