// The lookup of picture names: embedded items by key, files by path.
#include "ui/PictureLookup.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/services/PictureDecoder.h"
#include "resources/AppIconImages.h"
#include "resources/EmbeddedItems.h"

namespace tilebloom::ui {
namespace {

using platform::CursorImage;
using platform::Image;
using platform::PictureDecoder;
using resources::FindEmbedded;
using resources::ItemKind;

// Only ASCII letters change, and the locale plays no part.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// The whole file, or nothing when it cannot be opened or read.
// Folders and other non-files count as missing: reading a folder throws.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing; an empty path never reaches the filesystem.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this a vector built from the stream, not a function declaration;
    // the whole file is read in one pass.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() separates a real read failure from the ordinary end of file, which sets only eof and
    // fail.
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::shared_ptr<const Image> Share(std::optional<Image> image) {
  // A failed decode gives a null pointer, the same result a missing item gives.
  if (!image) return nullptr;
  return std::make_shared<const Image>(std::move(*image));
}

}  // namespace

PictureLookup::Target PictureLookup::Resolve(std::string_view name, bool from_definition) {
  Target target;
  target.embedded = from_definition;
  // With from_definition false, "~hand.cur" gives embedded true, path "hand.cur" and key
  // "HAND_CUR". The tilde never reaches the path.
  if (!name.empty() && name.front() == '~') {
    name.remove_prefix(1);
    target.embedded = true;
  }
  target.path = std::string(name);
  target.key = KeyOf(name);
  return target;
}

std::string PictureLookup::KeyOf(std::string_view name) {
  std::string key(name);
  // "Glove.cur" becomes "GLOVE_CUR", matching the key form of the embedded items.
  for (char& c : key) c = (c == '.') ? '_' : AsciiUpper(c);
  return key;
}

std::optional<PictureKind> PictureLookup::KindOfControlPicture(std::string_view name) {
  // rfind takes the last dot. "a.b.BMP" is checked on ".BMP", and a name without a dot has no
  // kind.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  // Only the first four characters from the dot count, the dot included.
  const std::string_view extension = name.substr(dot, 4);
  if (EqualsIgnoringCase(extension, ".bmp") || EqualsIgnoringCase(extension, ".gif")) return PictureKind::Picture;
  if (EqualsIgnoringCase(extension, ".ico")) return PictureKind::Icon;
  return std::nullopt;
}

std::shared_ptr<const Image> PictureLookup::EmbeddedImage(PictureKind kind, const std::string& key) {
  auto& cache = kind == PictureKind::Icon ? icons_ : pictures_;
  // Icons and pictures keep separate caches, so a picture and an icon with the same key never
  // collide.
  if (auto cached = cache.find(key); cached != cache.end()) return cached->second;
  const auto bytes = FindEmbedded(kind == PictureKind::Icon ? ItemKind::Icon : ItemKind::Picture, key);
  if (!bytes) return nullptr;
  auto image =
      Share(kind == PictureKind::Icon ? PictureDecoder::DecodeIcon(*bytes) : PictureDecoder::DecodePicture(*bytes));
  // Only successful decodes are cached. A key that is missing or fails to decode is looked up and
  // decoded again on every request.
  if (image) cache.emplace(key, image);
  return image;
}

// The program's icon at a size other than TILEBLOOM_ICO's, decoded once into the icons' cache,
// where EmbeddedImage finds it the next time.
std::shared_ptr<const Image> PictureLookup::WindowIconImage(const std::string& key) {
  for (const resources::AppIconImage& icon : resources::AppIconImages()) {
    // The size 16 gives the key "TILEBLOOM-16_BMP"; the first image whose key matches is decoded,
    // whether or not that succeeds.
    if (KeyOf("tilebloom-" + std::to_string(icon.size) + ".bmp") != key) continue;
    auto image = Share(PictureDecoder::DecodePicture(icon.bmp));
    if (image) icons_.emplace(key, image);
    return image;
  }
  return nullptr;
}

std::shared_ptr<const Image> PictureLookup::FindPicture(std::string_view name, bool from_definition) {
  const Target target = Resolve(name, from_definition);
  if (target.embedded) {
    // An embedded name the catalogue lacks falls through to the file read, using the path without
    // its tilde.
    if (auto image = EmbeddedImage(PictureKind::Picture, target.key)) return image;
  }
  // A file name, or an embedded name the catalogue lacks: read the file of that name.
  const auto bytes = ReadFile(target.path);
  if (!bytes) return nullptr;
  return Share(PictureDecoder::DecodePicture(*bytes));
}

std::shared_ptr<const Image> PictureLookup::FindIcon(std::string_view name, bool from_definition) {
  const Target target = Resolve(name, from_definition);
  if (target.embedded) {
    if (auto image = EmbeddedImage(PictureKind::Icon, target.key)) return image;
    // Unlike pictures, an embedded icon name never falls back to a file; the program's own sizes
    // are the last place looked.
    return WindowIconImage(target.key);
  }
  const auto bytes = ReadFile(target.path);
  if (!bytes) return nullptr;
  return Share(PictureDecoder::DecodeIcon(*bytes));
}

std::shared_ptr<const CursorImage> PictureLookup::FindCursor(std::string_view name, bool from_definition) {
  const Target target = Resolve(name, from_definition);
  // A cursor given as a plain file name, not from a definition and without "~", always yields
  // null.
  if (!target.embedded) return nullptr;
  if (auto cached = cursors_.find(target.key); cached != cursors_.end()) return cached->second;
  const auto bytes = FindEmbedded(ItemKind::Cursor, target.key);
  if (!bytes) return nullptr;
  auto decoded = PictureDecoder::DecodeCursor(*bytes);
  // As with images, a failed decode is not cached, so the next request tries again.
  if (!decoded) return nullptr;
  auto cursor = std::make_shared<const CursorImage>(std::move(*decoded));
  cursors_.emplace(target.key, cursor);
  return cursor;
}

std::shared_ptr<const Image> PictureLookup::FindControlPicture(std::string_view name, bool from_definition) {
  const auto kind = KindOfControlPicture(name);
  if (!kind) return nullptr;
  // The name is passed on unchanged, tilde included, so FindIcon and FindPicture resolve it
  // themselves.
  if (*kind == PictureKind::Icon) return FindIcon(name, from_definition);
  return FindPicture(name, from_definition);
}

}  // namespace tilebloom::ui
