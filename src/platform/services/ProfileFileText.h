// The text of a profile (INI) file: finds keys in it and renders it with changed keys, other bytes kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilebloom::platform {

// The form: "[section]" lines and "key=value" lines; lines starting with ";" or "#" are comments;
// any other line is kept but means nothing. Lines end at LF; a CR before the LF (or before the end
// of the text) belongs to the line ending, any other CR to the line. Section and key names compare
// without regard to case; names are cut to 63 characters and values to 1023, the limits of the
// classic profile calls. A value is the text after "=" with its surrounding blanks removed. When a
// section or key occurs twice, the first one counts. Keys before the first section belong to none.
//
// A write changes nothing but the written key: an existing key has its value replaced in its
// line, a new key goes after the last key of its section, a new section goes at the end of the
// text. Other lines, comments, blank lines and line endings (CRLF or LF; new lines take the
// text's own) stay byte for byte. A batch of Sets gives the same text as the same writes made
// one by one, each on the text the one before left.
//
// The text is kept once as it came; only section and key lines are indexed, with a few bytes
// each, so the memory used stays a small multiple of the text's size whatever its shape.
class ProfileFileText {
 public:
  static constexpr std::size_t kMaxNameLength = 63;
  static constexpr std::size_t kMaxValueLength = 1023;
  // Larger texts are kept and rendered but not searched: offsets are 32-bit.
  static constexpr std::size_t kMaxIndexedSize = std::size_t{1} << 31;

  explicit ProfileFileText(std::string contents = {});

  // The value of `key` in `section`, or `default_text` (cut to 1023) when there is no such key.
  std::string Get(std::string_view section, std::string_view key, std::string_view default_text) const;
  // Sets `key` in `section` to `value` as a read gives it back: cut at its first LF, blanks and
  // trailing CRs removed, cut to 1023. Names that could not be read back as themselves (empty,
  // with surrounding blanks, a key with "=" or LF or starting a comment or section, a section with
  // "]" or LF) are refused. True when the text changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  // The number of different keys in `section`.
  std::size_t KeyCount(std::string_view section) const;
  // The section and key names of the keys of the text as it came, as a Get finds them (the first
  // key of each name in the first section of each name), spelled as in the text.
  std::vector<std::pair<std::string, std::string>> Keys() const;

  // The text with every Set applied.
  std::string Render() const;
  // Render().size(), without rendering.
  std::size_t RenderedSize() const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // A "[section]" line. Only the first of equally named sections is searched.
  struct Header {
    std::uint32_t offset = 0;     // where its line starts
    std::uint32_t hash = 0;       // of its folded name
    std::uint32_t anchor = 0;     // the start of the line new keys follow: its last key line or itself
    std::uint32_t key_count = 0;  // different keys, for a first one
    bool first = false;
  };
  // A key line of a first section, the first of its name there.
  struct KeyLine {
    std::uint32_t header = 0;  // index into headers_
    std::uint32_t hash = 0;    // of its folded name
    std::uint32_t offset = 0;  // where its line starts
  };
  struct Edit {
    std::string section;  // as the first write of its section spelled it
    std::string key;
    std::string value;
    std::uint32_t line = kNone;    // the key line it replaces the value of, if any
    std::uint32_t header = kNone;  // the section it is added to, if it has no line
  };

  // How keys added to a section of the text are laid out: what completes the line they follow,
  // and the ending each of them gets.
  struct AddedKeyLayout {
    std::string_view before;
    std::string_view ending;
  };

  // Builds the tables the searches use: the section and key lines, the first sections among
  // equally named ones, and the first keys of each name in those.
  void Index();
  void IndexLines();
  void MarkFirstSections();
  void IndexFirstKeys();
  AddedKeyLayout LayoutAfter(std::uint32_t header) const;
  std::string_view SectionName(const Header& header) const;
  std::string_view KeyName(const KeyLine& line) const;
  std::uint32_t FindSection(std::string_view section) const;
  std::uint32_t FindKeyLine(std::uint32_t header, std::string_view key) const;
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string FileValue(std::uint32_t line) const;

  std::string contents_;
  std::string ending_ = "\n";                 // the ending new lines get: the text's first one
  std::vector<Header> headers_;               // every section line, in text order
  std::vector<std::uint32_t> section_order_;  // first sections, by hash and folded name
  std::vector<KeyLine> key_lines_;            // by header, hash and folded name
  std::vector<Edit> edits_;                   // in the order of their first write
  std::map<std::pair<std::string, std::string>, std::size_t> edit_index_;  // folded names to edits_
  std::set<std::uint32_t> headers_with_added_keys_;
  std::set<std::string> new_sections_;  // folded names
  std::size_t size_ = 0;                // of the rendered text but the line break before new sections
  bool adds_after_last_line_ = false;   // keys added after a last line that had no line feed
};

}  // namespace tilebloom::platform
