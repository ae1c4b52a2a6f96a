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
  // The font a definition asks for, at the display's resolution and `scale` times its pixel size;
  // null when no face can be opened. The font lives as long as the cache.
  Font* Get(const FontSpec& wanted, int scale = 1);
  // Dots per inch of the display, 96 where the display does not say or says something absurd.
  int Dpi() const { return dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }

 private:
  std::map<std::tuple<std::string, bool, bool>, std::string> files_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
  int dpi_ = 96;
  // Without any font every text stays blank; the player hears why once, not once per window.
  bool said_no_font_ = false;
};

// Lets fontconfig's own tables go, which is only safe while nothing else in the process holds on
// to them; fontconfig sets itself up again, from its configuration as it is then, at the next lookup.
void FinishFontconfig();

}  // namespace tilebloom::platform
