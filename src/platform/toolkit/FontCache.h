// Finds each font family and weight once through fontconfig and opens each face and size once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/toolkit/Font.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

class FontCache {
 public:
  // The font a definition asks for, at a resolution and `scale` times its pixel size; null when
  // no face can be opened. The font lives until Clear.
  Font* Get(const FontSpec& wanted, int dpi, int scale = 1);
  // Closes every font; with `finish_fontconfig`, fontconfig's own tables go too, which is only
  // safe while nothing else in the process holds on to them.
  void Clear(bool finish_fontconfig = true);

 private:
  std::map<std::tuple<std::string, bool, bool>, std::string> files_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace tilebloom::platform
