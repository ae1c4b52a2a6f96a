// Solid pictures with a see-through corner pixel, so blending and centring can be checked.
#include "platform/testing/MemoryPictureSource.h"

#include <algorithm>
#include <cctype>

namespace tilebloom::platform::testing {
namespace {

// Builds the key every lookup shares by dropping a leading "~" and lowering letters, so
// "~Back.BMP" and "back.bmp" find one cached picture and one colour.
std::string Lower(std::string_view name) {
  std::string lower(name);
  if (!lower.empty() && lower.front() == '~') lower.erase(0, 1);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::shared_ptr<Image> Solid(int width, int height, std::uint32_t colour) {
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
  // Every caller passes sizes of at least 32, so pixel 0 exists; colour 0 has alpha 0.
  image->pixels[0] = 0;  // the top left pixel is see-through
  return image;
}

}  // namespace

std::uint32_t MemoryPictureSource::ColourOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  // Each byte of the lowered name is xored in and the hash multiplied. In the result, red and
  // green take 7 bits each and blue always has its top bit set, so blue runs from 0x80 to 0xFF.
  for (char c : Lower(name)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Keep clear of the greys and the pale yellow the looks use.
  return 0xFF000000u | ((hash & 0x7F) << 16) | (((hash >> 8) & 0x7F) << 8) | (0x80 | ((hash >> 16) & 0x7F));
}

std::shared_ptr<const Image> MemoryPictureSource::ControlPicture(std::string_view name, bool) {
  // The name is recorded as asked, before the checks, so a lookup that finds nothing still shows
  // in looked_up.
  looked_up.emplace_back(name);
  const std::string key = Lower(name);
  // A name with no "." finds nothing, like one that begins "missing" after lowering.
  if (key.rfind("missing", 0) == 0 || key.find('.') == std::string::npos) return nullptr;
  auto found = pictures_.find(key);
  if (found != pictures_.end()) return found->second;
  std::shared_ptr<Image> made;
  if (EndsWith(key, ".ico")) {
    made = Solid(32, 32, ColourOf(name));
  } else if (key == "logo.gif") {
    made = Solid(72, 76, ColourOf(name));
  } else {
    made = Solid(55, 55, ColourOf(name));
  }
  // Cached by the lowered key, so repeated or differently cased requests get the same shared
  // picture, while Icon and Cursor make a new one at each call.
  pictures_[key] = made;
  return made;
}

std::shared_ptr<const Image> MemoryPictureSource::Icon(std::string_view name, bool) {
  looked_up.emplace_back(name);
  const std::string key = Lower(name);
  if (key.rfind("missing", 0) == 0) return nullptr;
  return Solid(32, 32, ColourOf(name));
}

std::shared_ptr<const CursorImage> MemoryPictureSource::Cursor(std::string_view name, bool) {
  looked_up.emplace_back(name);
  const std::string key = Lower(name);
  if (key.rfind("missing", 0) == 0) return nullptr;
  auto cursor = std::make_shared<CursorImage>();
  // The cursor holds its own copy of the solid picture, with the hotspot 5 pixels in and 1 down.
  cursor->image = *Solid(32, 32, ColourOf(name));
  cursor->hotspot_x = 5;
  cursor->hotspot_y = 1;
  return cursor;
}

}  // namespace tilebloom::platform::testing
