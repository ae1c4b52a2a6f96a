// The profile (INI) file service: read and write keys of sections, keeping every other line as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tilebloom::platform {

// One INI file in memory. Load once, Get and Set any number of keys, Save once: Save replaces
// the file atomically (temporary file beside it, flushed to disk, renamed over the old one), so
// the file on disk is always either the old one or the new one, never a half-written one.
//
// The file's form: "[section]" lines and "key=value" lines; lines starting with ";" or "#" are
// comments; any other line is kept but means nothing. Section and key names compare without
// regard to case; names are cut to 63 characters and values to 1023, the limits of the classic
// profile calls. A value is the text after "=" with its surrounding blanks removed. When a section
// or key occurs twice, the first one counts. Keys before the first section belong to none.
//
// A write changes nothing but the written key: an existing key has its value replaced in its
// line, a new key goes after the last key of its section, a new section goes at the end of the
// file. Other lines, comments, blank lines and line endings (CRLF or LF; new lines take the
// file's own) stay byte for byte. A batch of Sets followed by one Save gives the same file as
// the same writes made one by one.
class ProfileFile {
 public:
  static constexpr std::size_t kMaxNameLength = 63;
  static constexpr std::size_t kMaxValueLength = 1023;

  // Loads `path`. A missing file is an empty one; a file that exists but cannot be read is
  // treated as empty and is never overwritten (Save fails). An empty path has no file at all.
  explicit ProfileFile(std::filesystem::path path);

  // The file for `file_name`: a bare name lies in the user's configuration folder (ProfilePath).
  static ProfileFile Named(std::string_view file_name);

  // The value of `key` in `section`, or `default_text` when there is no such key.
  std::string Get(std::string_view section, std::string_view key, std::string_view default_text) const;
  // Sets `key` in `section` to `value`; the value ends at its first line break, if any.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // The number of different keys in `section`.
  std::size_t KeyCount(std::string_view section) const;

  // Writes the file when a Set changed it, creating its folder when needed. True when the file
  // on disk now holds the contents; on failure the old file is left untouched.
  bool Save();

 private:
  struct Line {
    std::string text;                      // without its line ending
    std::string ending;                    // "\r\n", "\n", or "" for a last line without one
    std::size_t value_begin = 0;           // for a key line: where the value starts in `text`
    std::size_t anchored_section = kNone;  // the section whose new keys follow this line
  };
  struct AddedKey {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::size_t anchor = kNone;  // the line after which new keys go; kNone for a new section
    std::vector<AddedKey> added;
    std::size_t key_count = 0;
  };
  struct KeyPlace {
    std::size_t section = 0;
    bool added = false;
    std::size_t index = 0;  // into lines_, or into the section's `added`
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void Parse(std::string_view contents);
  std::string Render() const;
  std::size_t FindSection(std::string_view section) const;
  static std::string IndexKey(std::string_view section, std::string_view key);

  std::filesystem::path path_;
  bool readable_ = true;
  bool changed_ = false;
  std::string ending_ = "\n";  // the ending new lines get: the file's first one
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> section_index_;
  std::unordered_map<std::string, KeyPlace> key_index_;
};

// Key-by-key forms of the service, each naming the file by ProfilePath rules.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view default_text,
                              std::string_view file_name);
// Failures (no folder, no right to write, a full disk) are ignored; the result says whether it worked.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file_name);

}  // namespace tilebloom::platform
