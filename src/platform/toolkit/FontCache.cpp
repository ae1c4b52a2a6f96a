// Font lookup: family + weight + slant to a file by fontconfig, (file, pixel em) to an open face.
#include "platform/toolkit/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/toolkit/DialogUnits.h"

namespace tilebloom::platform {
namespace {

std::string FindFile(const std::string& family, bool bold, bool italic) {
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match != nullptr) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Every scalable font fontconfig knows, in a fixed order, for when the asked-for one will not open.
std::vector<std::string> ScalableFiles() {
  std::vector<std::string> files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
        files.emplace_back(reinterpret_cast<const char*>(path));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Font* FontCache::Get(const FontSpec& wanted, int scale) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  const bool bold = wanted.weight >= 600;
  const auto key = std::make_tuple(wanted.family, bold, wanted.italic);
  auto file = files_.find(key);
  if (file == files_.end()) file = files_.emplace(key, FindFile(wanted.family, bold, wanted.italic)).first;

  // Open at the pixel em directly (72 dpi inside SDL_ttf), so 8 pt at 96 dpi is exactly 11 pixels
  // rather than FreeType's fractional 10.67; a device scale multiplies that whole pixel size.
  const int em = DialogUnits::PixelEm(wanted.points, dpi_) * scale;
  const auto open = [this, em](const std::string& path) -> Font* {
    if (path.empty()) return nullptr;
    const auto font_key = std::make_pair(path, em);
    auto font = fonts_.find(font_key);
    if (font == fonts_.end()) {
      TTF_Font* opened = TTF_OpenFont(path.c_str(), em);
      if (opened == nullptr) return nullptr;
      font = fonts_.emplace(font_key, std::make_unique<Font>(opened)).first;
    }
    return font->second.get();
  };
  if (Font* font = open(file->second)) return font;
  // The match will not open (a bitmap face, a broken file): any scalable face beats blank text.
  for (const std::string& other : ScalableFiles()) {
    if (Font* font = open(other)) {
      file->second = other;
      return font;
    }
  }
  file->second.clear();
  if (!said_no_font_) {
    said_no_font_ = true;
    std::fputs("tilebloom: no usable font found, so texts stay blank; install fonts-liberation2 to see them.\n",
               stderr);
  }
  return nullptr;
}

void FinishFontconfig() { FcFini(); }

}  // namespace tilebloom::platform
