// The profile (INI) file service: read and write keys of sections, keeping every other line as it was.
#include "platform/services/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/services/ConfigFolder.h"

namespace tilebloom::platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

std::string_view Cut(std::string_view text, std::size_t length) { return text.substr(0, length); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Reads the whole file. Returns false when it exists but cannot be read as a regular file;
// a file that does not exist (or whose folder does not) reads as empty.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char buffer[65536];
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      contents.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
    }
  }
  close(fd);
  return ok;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The configuration folder may not exist yet; private folders, as is usual for it.
void CreateFolders(const std::filesystem::path& folder) {
  if (folder.empty() || folder == folder.root_path()) return;
  std::error_code error;
  if (std::filesystem::exists(folder, error)) return;
  CreateFolders(folder.parent_path());
  mkdir(folder.c_str(), 0700);
}

// Creates a new, empty temporary file beside `target`; -1 when the folder takes none.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                        std::to_string(getpid()) + "-" + std::to_string(counter++));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes `contents` to a temporary file beside `target` and renames it over `target`.
bool ReplaceFile(const std::filesystem::path& target, std::string_view contents) {
  std::filesystem::path temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return false;
  struct stat old_info {};
  bool ok = true;
  if (stat(target.c_str(), &old_info) == 0) ok = fchmod(fd, old_info.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, contents) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.empty()) {
    readable_ = false;
    return;
  }
  std::string contents;
  readable_ = ReadWholeFile(path_, contents);
  if (readable_) Parse(contents);
}

ProfileFile ProfileFile::Named(std::string_view file_name) { return ProfileFile(ProfilePath(file_name)); }

std::string ProfileFile::IndexKey(std::string_view section, std::string_view key) {
  return Lower(section) + '\n' + Lower(key);
}

std::size_t ProfileFile::FindSection(std::string_view section) const {
  const auto found = section_index_.find(Lower(section));
  return found == section_index_.end() ? kNone : found->second;
}

void ProfileFile::Parse(std::string_view contents) {
  std::size_t current = kNone;
  std::size_t pos = 0;
  while (pos < contents.size()) {
    Line line;
    const std::size_t newline = contents.find('\n', pos);
    std::size_t end = newline == std::string_view::npos ? contents.size() : newline;
    if (newline != std::string_view::npos) {
      const bool crlf = end > pos && contents[end - 1] == '\r';
      if (crlf) --end;
      line.ending = crlf ? "\r\n" : "\n";
      if (lines_.empty()) ending_ = line.ending;
    }
    line.text = std::string(contents.substr(pos, end - pos));
    pos = newline == std::string_view::npos ? contents.size() : newline + 1;

    const std::size_t line_index = lines_.size();
    std::string_view body = line.text;
    std::size_t start = 0;
    if (line_index == 0 && body.starts_with(kByteOrderMark)) start = kByteOrderMark.size();
    start = body.find_first_not_of(kBlanks, start);
    if (start == std::string_view::npos || body[start] == ';' || body[start] == '#') {
      // A blank line or a comment.
    } else if (body[start] == '[') {
      const std::size_t close = body.find(']', start);
      if (close != std::string_view::npos) {
        const std::string name(Cut(Trim(body.substr(start + 1, close - start - 1)), kMaxNameLength));
        const auto [place, inserted] = section_index_.try_emplace(Lower(name), sections_.size());
        if (inserted) sections_.push_back(Section{name, line_index, {}, 0});
        // The keys of a repeated section are never read: the first one counts.
        current = inserted ? place->second : kNone;
      }
    } else if (const std::size_t equals = body.find('=', start);
               equals != std::string_view::npos && current != kNone) {
      const std::string_view key = Cut(Trim(body.substr(start, equals - start)), kMaxNameLength);
      if (!key.empty()) {
        Section& section = sections_[current];
        if (key_index_.try_emplace(IndexKey(section.name, key), KeyPlace{current, false, line_index})
                .second) {
          ++section.key_count;
        }
        section.anchor = line_index;
        const std::size_t value_begin = body.find_first_not_of(kBlanks, equals + 1);
        line.value_begin = value_begin == std::string_view::npos ? body.size() : value_begin;
      }
    }
    lines_.push_back(std::move(line));
  }
  for (std::size_t s = 0; s < sections_.size(); ++s) lines_[sections_[s].anchor].anchored_section = s;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key,
                             std::string_view default_text) const {
  const auto found = key_index_.find(IndexKey(Cut(section, kMaxNameLength), Cut(key, kMaxNameLength)));
  if (found == key_index_.end()) return std::string(Cut(default_text, kMaxValueLength));
  const KeyPlace& place = found->second;
  if (place.added) return sections_[place.section].added[place.index].value;
  const Line& line = lines_[place.index];
  return std::string(Cut(Trim(std::string_view(line.text).substr(line.value_begin)), kMaxValueLength));
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Cut(section, kMaxNameLength);
  key = Cut(key, kMaxNameLength);
  if (section.empty() || key.empty()) return;
  // A line break in a value would turn its tail into lines of their own.
  value = Cut(value.substr(0, value.find_first_of("\r\n")), kMaxValueLength);

  const std::string index_key = IndexKey(section, key);
  if (const auto found = key_index_.find(index_key); found != key_index_.end()) {
    // Rewriting a value with itself leaves its line exactly as it was, blanks and all.
    if (Get(section, key, {}) == value) return;
    const KeyPlace& place = found->second;
    if (place.added) {
      sections_[place.section].added[place.index].value = std::string(value);
    } else {
      Line& line = lines_[place.index];
      line.text.replace(line.value_begin, std::string::npos, value);
    }
    changed_ = true;
    return;
  }
  std::size_t section_number = FindSection(section);
  if (section_number == kNone) {
    section_number = sections_.size();
    section_index_.emplace(Lower(section), section_number);
    sections_.push_back(Section{std::string(section), kNone, {}, 0});
  }
  Section& target = sections_[section_number];
  target.added.push_back(AddedKey{std::string(key), std::string(value)});
  ++target.key_count;
  key_index_.emplace(index_key, KeyPlace{section_number, true, target.added.size() - 1});
  changed_ = true;
}

std::size_t ProfileFile::KeyCount(std::string_view section) const {
  const std::size_t found = FindSection(Cut(section, kMaxNameLength));
  return found == kNone ? 0 : sections_[found].key_count;
}

std::string ProfileFile::Render() const {
  std::string out;
  const auto add_keys = [&out](const Section& section, const std::string& ending) {
    for (const AddedKey& added : section.added) out += added.key + "=" + added.value + ending;
  };
  for (const Line& line : lines_) {
    out += line.text;
    if (line.anchored_section == kNone || sections_[line.anchored_section].added.empty()) {
      out += line.ending;
      continue;
    }
    // New keys take the line ending of the line they follow.
    const std::string& ending = line.ending.empty() ? ending_ : line.ending;
    out += ending;
    add_keys(sections_[line.anchored_section], ending);
  }
  for (const Section& section : sections_) {
    if (section.anchor != kNone) continue;
    if (!out.empty() && out.back() != '\n') out += ending_;
    out += "[" + section.name + "]" + ending_;
    add_keys(section, ending_);
  }
  return out;
}

bool ProfileFile::Save() {
  if (!readable_) return false;
  if (!changed_) return true;
  std::filesystem::path target = path_;
  std::error_code error;
  // Replace the file a link points to, not the link.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, error))) {
    const std::filesystem::path resolved = std::filesystem::canonical(path_, error);
    if (!error) target = resolved;
  }
  CreateFolders(target.parent_path());
  if (!ReplaceFile(target, Render())) return false;
  changed_ = false;
  return true;
}

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view default_text,
                              std::string_view file_name) {
  return ProfileFile::Named(file_name).Get(section, key, default_text);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file_name) {
  ProfileFile file = ProfileFile::Named(file_name);
  file.Set(section, key, value);
  return file.Save();
}

}  // namespace tilebloom::platform
