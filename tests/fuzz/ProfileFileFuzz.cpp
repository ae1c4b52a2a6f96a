// Fuzz target for the profile-file reader and writer: arbitrary file bytes and a few edits.
//
// Input: one byte giving the number of edits (modulo 5); per edit a section, a key and a value,
// each a length byte (for the value, times 5) and that many bytes; the rest is the file. Checked:
// nothing crashes or hangs, the written file grows only by what the edits add, every line outside
// the edited keys and the sections they add stays byte for byte, its size is known before it is
// rendered, reading the written file gives
// back every edited key as the edits left it and the same key counts, and writing the same edits
// to the written file changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ProfileFileText.h"

namespace {

using tilebloom::platform::ProfileFileText;

struct Edit {
  std::string section;
  std::string key;
  std::string value;
};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  std::size_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::string Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return std::string(taken);
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "profile file fuzz: %s\n", what);
  std::abort();
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string_view Trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string_view Cut(std::string_view text) { return text.substr(0, ProfileFileText::kMaxNameLength); }

// The lines of `text` (split at LF) that neither name an edited key (by a looser reading than
// the reader's: any line with that name before its first "=") nor are the line of a section
// an edit names.
std::vector<std::string_view> Untouched(std::string_view text, const std::set<std::string>& keys,
                                        const std::set<std::string>& section_lines) {
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0;;) {
    const std::size_t newline = text.find('\n', pos);
    const std::string_view line = text.substr(pos, newline == std::string_view::npos ? newline : newline - pos);
    const std::size_t equals = line.find('=');
    const bool edited = equals != std::string_view::npos && keys.contains(Folded(Cut(Trim(line.substr(0, equals)))));
    std::string_view bare = line;
    if (bare.ends_with('\r')) bare.remove_suffix(1);
    if (!edited && !section_lines.contains(std::string(bare))) lines.push_back(line);
    if (newline == std::string_view::npos) break;
    pos = newline + 1;
  }
  return lines;
}

void CheckUntouchedLinesKept(std::string_view before, std::string_view after, const std::vector<Edit>& edits) {
  std::set<std::string> keys;
  std::set<std::string> section_lines;
  for (const Edit& edit : edits) {
    keys.insert(Folded(Cut(edit.key)));
    section_lines.insert("[" + std::string(Cut(edit.section)) + "]");
  }
  const std::vector<std::string_view> old_lines = Untouched(before, keys, section_lines);
  const std::vector<std::string_view> new_lines = Untouched(after, keys, section_lines);
  // A last line without an ending gets one when something follows it.
  const bool ended = before.empty() || before.ends_with('\n');
  const bool extra_end = !ended && new_lines.size() == old_lines.size() + 1 && new_lines.back().empty();
  if (new_lines.size() != old_lines.size() && !extra_end) Fail("lines outside the edited keys came or went");
  for (std::size_t i = 0; i < old_lines.size(); ++i) {
    const bool last = i + 1 == old_lines.size() && !ended;
    if (new_lines[i] != old_lines[i] && !(last && new_lines[i] == std::string(old_lines[i]) + "\r")) {
      Fail("a line outside the edited keys changed");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  std::vector<Edit> edits(input.Byte() % 5);
  for (Edit& edit : edits) {
    edit.section = input.Take(input.Byte());
    edit.key = input.Take(input.Byte());
    edit.value = input.Take(input.Byte() * 5);
  }
  const std::string before(input.Rest());

  ProfileFileText text(before);
  std::size_t growth = 1;
  for (const Edit& edit : edits) {
    text.Set(edit.section, edit.key, edit.value);
    growth += edit.section.size() + edit.key.size() + edit.value.size() + 8;
  }
  const std::string after = text.Render();
  if (text.RenderedSize() != after.size()) Fail("the size told before rendering is not the rendered size");
  if (after.size() > before.size() + growth) Fail("the file grew by more than the edits add");
  if (edits.empty() && after != before) Fail("a file without edits changed");
  CheckUntouchedLinesKept(before, after, edits);

  constexpr std::string_view kMissing = "\x01missing";
  ProfileFileText again(after);
  for (const Edit& edit : edits) {
    if (again.Get(edit.section, edit.key, kMissing) != text.Get(edit.section, edit.key, kMissing)) {
      Fail("a key read back differs from what was written");
    }
    if (again.KeyCount(edit.section) != text.KeyCount(edit.section)) Fail("a key count read back differs");
  }
  for (const Edit& edit : edits) again.Set(edit.section, edit.key, edit.value);
  if (again.Render() != after) Fail("writing the same edits again changed the file");
  return 0;
}
