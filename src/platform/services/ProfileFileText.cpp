// The text of a profile (INI) file: finds keys in it and renders it with changed keys, other bytes kept.
#include "platform/services/ProfileFileText.h"

#include <algorithm>
#include <numeric>

namespace tilebloom::platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes spaces and tabs only, not CRs, from both ends; an all-blank text gives an empty view.
// For example "  ab \t" gives "ab".
std::string_view Trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// substr clamps the length, so a text shorter than `length` comes back whole.
std::string_view Cut(std::string_view text, std::size_t length) { return text.substr(0, length); }

// Folds ASCII A to Z only, so bytes outside that range, including those of non-ASCII letters,
// compare as they are.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = Fold(c);
  return folded;
}

// Compares folded bytes as unsigned values, and a prefix sorts before the longer name: "Ab"
// against "abc" gives -1.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(Fold(a[i]));
    const auto y = static_cast<unsigned char>(Fold(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Hashes the folded bytes, so names differing only in case hash alike; the sorted tables order by
// this hash first.
std::uint32_t HashFolded(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 16777619u;
  return hash;
}

// One line of the text: its bytes without the ending, and the ending ("\r\n", "\n", a lone "\r"
// at the very end, or nothing).
struct LineAt {
  // With "a\r\nb" at offset 0, the LF is at 2 and the CR before it is moved into the ending: text
  // "a", ending "\r\n", next 3. At offset 3 there is no LF: text "b", ending "", next 4. Only a CR
  // just before the end is moved, so a CR inside the line stays in the text.
  LineAt(std::string_view contents, std::size_t offset) {
    const std::size_t newline = contents.find('\n', offset);
    std::size_t end = newline == std::string_view::npos ? contents.size() : newline;
    next = newline == std::string_view::npos ? contents.size() : newline + 1;
    if (end > offset && contents[end - 1] == '\r') --end;
    text = contents.substr(offset, end - offset);
    ending = contents.substr(end, next - end);
  }
  std::string_view text;
  std::string_view ending;
  std::size_t next = 0;
};

enum class LineKind { Other, Section, Key };

struct LineMeaning {
  LineKind kind = LineKind::Other;
  std::string_view name;        // the section's or the key's, trimmed and cut
  std::size_t value_begin = 0;  // for a key: where its value starts in the line
};

// The byte order mark is skipped only on the line at offset 0. A section's name runs to the first
// "]", and anything after it is ignored. For "  Size = 12 " the key is "Size" and value_begin is
// 9; an empty value gives the line's size. A line such as "=x" with an empty key means nothing.
LineMeaning Meaning(std::string_view text, bool first_line) {
  std::size_t start = first_line && text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  start = text.find_first_not_of(kBlanks, start);
  if (start == std::string_view::npos || text[start] == ';' || text[start] == '#') return {};
  if (text[start] == '[') {
    const std::size_t close = text.find(']', start);
    if (close == std::string_view::npos) return {};
    return {LineKind::Section, Cut(Trim(text.substr(start + 1, close - start - 1)), ProfileFileText::kMaxNameLength)};
  }
  const std::size_t equals = text.find('=', start);
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Cut(Trim(text.substr(start, equals - start)), ProfileFileText::kMaxNameLength);
  if (key.empty()) return {};
  const std::size_t value_begin = text.find_first_not_of(kBlanks, equals + 1);
  return {LineKind::Key, key, value_begin == std::string_view::npos ? text.size() : value_begin};
}

// Needs a non-empty name; both callers test for empty first, and && stops there.
bool HasOuterBlank(std::string_view name) {
  return kBlanks.find(name.front()) != std::string_view::npos || kBlanks.find(name.back()) != std::string_view::npos;
}

// Whether a name written into its line reads back as itself.
bool WritableSection(std::string_view name) {
  // A "]" would end the name early when the line is read back, and an LF would split the line.
  return !name.empty() && !HasOuterBlank(name) && name.find_first_of("]\n") == std::string_view::npos;
}
// An "=" would end the key early; a leading ";", "#" or "[" would make the line read as a comment
// or a section.
bool WritableKey(std::string_view name) {
  return !name.empty() && !HasOuterBlank(name) && name.find_first_of("=\n") == std::string_view::npos &&
         name.front() != ';' && name.front() != '#' && name.front() != '[';
}

// A value as a read of its line gives it back.
std::string_view ReadableValue(std::string_view value) {
  // Keeps only the text before the first LF, drops leading blanks, cuts to the value limit, then
  // drops trailing blanks and CRs, since a CR at the end of a line is read as part of its ending.
  // For example "  x \r\ny" gives "x".
  value = value.substr(0, value.find('\n'));
  const std::size_t begin = value.find_first_not_of(kBlanks);
  value = begin == std::string_view::npos ? std::string_view() : value.substr(begin);
  value = Cut(value, ProfileFileText::kMaxValueLength);
  const std::size_t last = value.find_last_not_of(" \t\r");
  return value.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

// Text above the index limit leaves every table empty, so every Find misses: a Get gives its
// default and a Set adds a new section.
ProfileFileText::ProfileFileText(std::string contents) : contents_(std::move(contents)), size_(contents_.size()) {
  if (contents_.size() <= kMaxIndexedSize) Index();
}

// Names are not stored; each call parses the line again from the text, with offset 0 marking the
// line that may carry the byte order mark.
std::string_view ProfileFileText::SectionName(const Header& header) const {
  return Meaning(LineAt(contents_, header.offset).text, header.offset == 0).name;
}

std::string_view ProfileFileText::KeyName(const KeyLine& line) const {
  return Meaning(LineAt(contents_, line.offset).text, line.offset == 0).name;
}

// The order matters: marking needs every header, and the key pass drops the keys of sections not
// marked first.
void ProfileFileText::Index() {
  IndexLines();
  MarkFirstSections();
  IndexFirstKeys();
}

// Key lines before the first section are neither counted nor stored, because they belong to no
// header.
void ProfileFileText::IndexLines() {
  // Count first, so the tables take exactly the room they need.
  std::size_t section_lines = 0;
  std::size_t key_lines = 0;
  for (std::size_t pos = 0; pos < contents_.size();) {
    const LineAt line(contents_, pos);
    const LineKind kind = Meaning(line.text, pos == 0).kind;
    if (kind == LineKind::Section) ++section_lines;
    if (kind == LineKind::Key && section_lines > 0) ++key_lines;
    pos = line.next;
  }
  headers_.reserve(section_lines);
  key_lines_.reserve(key_lines);

  for (std::size_t pos = 0; pos < contents_.size();) {
    const LineAt line(contents_, pos);
    // Only a first line ending in CRLF or LF sets the ending; a lone CR (only possible at the end
    // of the text) or no ending leaves "\n". ending_ therefore always ends in LF.
    if (pos == 0 && !line.ending.empty() && line.ending != "\r") ending_ = std::string(line.ending);
    const LineMeaning meaning = Meaning(line.text, pos == 0);
    const auto offset = static_cast<std::uint32_t>(pos);
    if (meaning.kind == LineKind::Section) {
      // The anchor starts at the header itself and then moves to each key line that follows,
      // ending at the section's last key line.
      headers_.push_back(Header{offset, HashFolded(meaning.name), offset, 0, false});
    } else if (meaning.kind == LineKind::Key && !headers_.empty()) {
      headers_.back().anchor = offset;
      key_lines_.push_back(KeyLine{static_cast<std::uint32_t>(headers_.size() - 1), HashFolded(meaning.name), offset});
    }
    pos = line.next;
  }
}

// Indices are sorted by hash, then folded name, then index, so in each run of equal names the
// earliest section in the text leads. unique keeps that one, and the result stays sorted for
// FindSection. For [A], [b], [a] at indices 0, 1, 2, the run for "a" is {0, 2} and 0 is kept.
void ProfileFileText::MarkFirstSections() {
  // The first of equally named sections counts; the keys of the others are never read.
  section_order_.resize(headers_.size());
  std::iota(section_order_.begin(), section_order_.end(), 0u);
  const auto section_less = [this](std::uint32_t a, std::uint32_t b) {
    if (headers_[a].hash != headers_[b].hash) return headers_[a].hash < headers_[b].hash;
    const int order = CompareFolded(SectionName(headers_[a]), SectionName(headers_[b]));
    return order != 0 ? order < 0 : a < b;
  };
  std::sort(section_order_.begin(), section_order_.end(), section_less);
  const auto same_section = [this](std::uint32_t a, std::uint32_t b) {
    return headers_[a].hash == headers_[b].hash &&
           CompareFolded(SectionName(headers_[a]), SectionName(headers_[b])) == 0;
  };
  section_order_.erase(std::unique(section_order_.begin(), section_order_.end(), same_section), section_order_.end());
  for (const std::uint32_t first : section_order_) headers_[first].first = true;
}

void ProfileFileText::IndexFirstKeys() {
  // Keys of later sections with the same name are dropped first, so they are neither searched nor
  // counted.
  std::erase_if(key_lines_, [this](const KeyLine& line) { return !headers_[line.header].first; });
  // Equal keys of a section lie side by side, the first in the text leading.
  const auto compare_keys = [this](const KeyLine& a, const KeyLine& b) {
    if (a.header != b.header) return a.header < b.header ? -1 : 1;
    if (a.hash != b.hash) return a.hash < b.hash ? -1 : 1;
    return CompareFolded(KeyName(a), KeyName(b));
  };
  // Ties are broken by offset, so unique keeps the key written first; key_count is counted only
  // after the duplicates are gone.
  std::sort(key_lines_.begin(), key_lines_.end(), [&compare_keys](const KeyLine& a, const KeyLine& b) {
    const int order = compare_keys(a, b);
    return order != 0 ? order < 0 : a.offset < b.offset;
  });
  key_lines_.erase(std::unique(key_lines_.begin(), key_lines_.end(),
                               [&compare_keys](const KeyLine& a, const KeyLine& b) { return compare_keys(a, b) == 0; }),
                   key_lines_.end());
  for (const KeyLine& line : key_lines_) ++headers_[line.header].key_count;
}

std::uint32_t ProfileFileText::FindSection(std::string_view section) const {
  const std::uint32_t hash = HashFolded(section);
  // The search uses the same ordering as the sort, minus the index, which is no longer needed once
  // duplicates are gone. lower_bound gives the first entry not less than the name, so a match is
  // checked afterwards.
  const auto found = std::lower_bound(section_order_.begin(), section_order_.end(), hash,
                                      [this, section](std::uint32_t index, std::uint32_t h) {
                                        if (headers_[index].hash != h) return headers_[index].hash < h;
                                        return CompareFolded(SectionName(headers_[index]), section) < 0;
                                      });
  if (found == section_order_.end() || headers_[*found].hash != hash ||
      CompareFolded(SectionName(headers_[*found]), section) != 0) {
    return kNone;
  }
  return *found;
}

// Returns the line's offset rather than its index in the table. Offsets stay below the index
// limit, so they never equal kNone.
std::uint32_t ProfileFileText::FindKeyLine(std::uint32_t header, std::string_view key) const {
  const std::uint32_t hash = HashFolded(key);
  const auto found = std::lower_bound(key_lines_.begin(), key_lines_.end(), key,
                                      [this, header, hash](const KeyLine& line, std::string_view name) {
                                        if (line.header != header) return line.header < header;
                                        if (line.hash != hash) return line.hash < hash;
                                        return CompareFolded(KeyName(line), name) < 0;
                                      });
  if (found == key_lines_.end() || found->header != header || found->hash != hash ||
      CompareFolded(KeyName(*found), key) != 0) {
    return kNone;
  }
  return found->offset;
}

std::string ProfileFileText::FileValue(std::uint32_t line_offset) const {
  const LineAt line(contents_, line_offset);
  const LineMeaning meaning = Meaning(line.text, line_offset == 0);
  // When the value is empty, value_begin equals the line's size, so the substring is empty.
  return std::string(Cut(Trim(line.text.substr(meaning.value_begin)), kMaxValueLength));
}

std::optional<std::string> ProfileFileText::Find(std::string_view section, std::string_view key) const {
  // A pending edit overrides the text. The folded key makes "Main" and "main" reach the same edit.
  if (const auto edit = edit_index_.find({Folded(section), Folded(key)}); edit != edit_index_.end()) {
    return edits_[edit->second].value;
  }
  const std::uint32_t header = FindSection(section);
  if (header == kNone) return std::nullopt;
  const std::uint32_t line = FindKeyLine(header, key);
  if (line == kNone) return std::nullopt;
  return FileValue(line);
}

std::string ProfileFileText::Get(std::string_view section, std::string_view key, std::string_view default_text) const {
  // Names are cut first so that a longer name finds the key whose stored name was cut to the same
  // length.
  std::optional<std::string> value = Find(Cut(section, kMaxNameLength), Cut(key, kMaxNameLength));
  return value ? std::move(*value) : std::string(Cut(default_text, kMaxValueLength));
}

bool ProfileFileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Cut(section, kMaxNameLength);
  key = Cut(key, kMaxNameLength);
  if (!WritableSection(section) || !WritableKey(key)) return false;
  // Rewriting a value with itself, or with what a read would make of it, leaves its line as it was.
  const std::optional<std::string> current = Find(section, key);
  const std::string_view readable = ReadableValue(value);
  // A current value from an earlier edit counts as well. A value equal to it changes nothing, and
  // no edit is recorded.
  if (current && (*current == value || *current == readable)) return false;

  // A second write to the same folded names only replaces the value. Where the key goes was fixed
  // by the first write.
  const auto [place, added] = edit_index_.try_emplace({Folded(section), Folded(key)}, edits_.size());
  if (!added) {
    Edit& edit = edits_[place->second];
    // Unsigned arithmetic: size_ already includes the old value, so the result never goes below
    // zero.
    size_ = size_ + readable.size() - edit.value.size();
    edit.value = std::string(readable);
    return true;
  }
  Edit edit{std::string(section), std::string(key), std::string(readable)};
  const std::uint32_t header = FindSection(section);
  if (header != kNone) edit.line = FindKeyLine(header, key);
  if (edit.line != kNone) {
    const LineAt line(contents_, edit.line);
    // The removed part runs from value_begin to the end of the line: for "k = abc" that is the 3
    // bytes after index 4.
    size_ = size_ + readable.size() - (line.text.size() - Meaning(line.text, edit.line == 0).value_begin);
  } else if (header != kNone) {
    edit.header = header;
    const AddedKeyLayout layout = LayoutAfter(header);
    // The completing bytes are counted once per section, as Render writes them once before that
    // section's group of keys.
    if (headers_with_added_keys_.insert(header).second) {
      size_ += layout.before.size();
      const LineAt anchor(contents_, headers_[header].anchor);
      // The new keys then end the text with an LF, so RenderedSize adds no break before new
      // sections.
      if (anchor.next == contents_.size() && !anchor.ending.ends_with('\n')) adds_after_last_line_ = true;
    }
    size_ += key.size() + 1 + readable.size() + layout.ending.size();
  } else {
    // The header "[" name "]" and its ending are counted once per folded section name.
    if (new_sections_.insert(Folded(section)).second) size_ += section.size() + 2 + ending_.size();
    size_ += key.size() + 1 + readable.size() + ending_.size();
  }
  edits_.push_back(std::move(edit));
  return true;
}

ProfileFileText::AddedKeyLayout ProfileFileText::LayoutAfter(std::uint32_t header) const {
  // New keys take the line ending of the line they follow; a last line gets one first.
  const LineAt anchor(contents_, headers_[header].anchor);
  // The last line of the text, with no ending: the line is finished with the text's ending, and
  // each new key gets the same.
  if (anchor.ending.empty()) return {ending_, ending_};
  // A lone CR at the end of the text is completed to CRLF by an LF, and the new keys use CRLF.
  if (anchor.ending == "\r") return {"\n", "\r\n"};
  return {"", anchor.ending};
}

// The new sections follow a line break that a text ending without one gets first.
std::size_t ProfileFileText::RenderedSize() const {
  // This matches the break Render adds before its first new section. After that, out always ends
  // in LF, because ending_ does.
  if (new_sections_.empty() || contents_.empty() || adds_after_last_line_ || contents_.back() == '\n') return size_;
  return size_ + (contents_.back() == '\r' ? 1 : ending_.size());
}

std::size_t ProfileFileText::KeyCount(std::string_view section) const {
  section = Cut(section, kMaxNameLength);
  const std::uint32_t header = FindSection(section);
  // Edits without a line add a key, either to a section of the text or to a new one. Edits are
  // unique by folded names, so none is counted twice.
  std::size_t count = header == kNone ? 0 : headers_[header].key_count;
  for (const Edit& edit : edits_) {
    if (edit.line == kNone && CompareFolded(edit.section, section) == 0) ++count;
  }
  return count;
}

std::vector<std::pair<std::string, std::string>> ProfileFileText::Keys() const {
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(key_lines_.size());
  // The names come in table order (by section index, then hash), not in text order, and pending
  // edits are left out.
  for (const KeyLine& line : key_lines_) keys.emplace_back(SectionName(headers_[line.header]), KeyName(line));
  return keys;
}

std::string ProfileFileText::Render() const {
  // Changes as splices of the text, in text order: a value replaced within its line, or keys
  // added after the line of their section they follow.
  struct Splice {
    std::size_t begin;
    std::size_t end;
    std::string text;
  };
  std::vector<Splice> splices;
  std::vector<std::size_t> added;  // edits that add a key to a section of the text
  for (std::size_t e = 0; e < edits_.size(); ++e) {
    const Edit& edit = edits_[e];
    if (edit.line != kNone) {
      const LineAt line(contents_, edit.line);
      const std::size_t value_begin = edit.line + Meaning(line.text, edit.line == 0).value_begin;
      splices.push_back({value_begin, edit.line + line.text.size(), edit.value});
    } else if (edit.header != kNone) {
      added.push_back(e);
    }
  }
  // A stable sort groups added keys by section and keeps their order of writing within each group.
  std::stable_sort(added.begin(), added.end(),
                   [this](std::size_t a, std::size_t b) { return edits_[a].header < edits_[b].header; });
  for (std::size_t i = 0; i < added.size();) {
    const std::uint32_t header = edits_[added[i]].header;
    const LineAt anchor(contents_, headers_[header].anchor);
    const AddedKeyLayout layout = LayoutAfter(header);
    std::string text(layout.before);
    for (; i < added.size() && edits_[added[i]].header == header; ++i) {
      text += edits_[added[i]].key + "=" + edits_[added[i]].value + std::string(layout.ending);
    }
    // An insertion is an empty range at the start of the line after the anchor, so nothing of the
    // text is skipped there.
    splices.push_back({anchor.next, anchor.next, std::move(text)});
  }
  std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.begin < b.begin; });

  std::string out;
  out.reserve(RenderedSize());
  std::size_t copied = 0;
  for (const Splice& splice : splices) {
    // copied moves to the end of each splice; for a replaced value that skips the old value's
    // bytes.
    out.append(contents_, copied, splice.begin - copied);
    out += splice.text;
    copied = splice.end;
  }
  out.append(contents_, copied);

  // Sections the text does not have go at its end, in the order of their first write.
  std::map<std::string, std::size_t> group_of;  // folded name to its place in `groups`
  std::vector<std::vector<const Edit*>> groups;
  for (const Edit& edit : edits_) {
    if (edit.line != kNone || edit.header != kNone) continue;
    // Groups are keyed by folded name, in order of first write; the header uses the first write's
    // spelling.
    const auto [place, added_group] = group_of.try_emplace(Folded(edit.section), groups.size());
    if (added_group) groups.emplace_back();
    groups[place->second].push_back(&edit);
  }
  for (const auto& group : groups) {
    // Only before the first group can out lack a final LF: a text ending in a lone CR gets just an
    // LF, otherwise the whole ending.
    if (!out.empty() && out.back() != '\n') out += out.back() == '\r' ? std::string("\n") : ending_;
    out += "[" + group.front()->section + "]" + ending_;
    for (const Edit* edit : group) out += edit->key + "=" + edit->value + ending_;
  }
  return out;
}

}  // namespace tilebloom::platform
