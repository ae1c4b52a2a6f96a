// The profile (INI) file service: read and write keys of sections, keeping every other byte as it was.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ProfileFileAccess.h"
#include "platform/services/ProfileFileText.h"

namespace tilebloom::platform {

// One INI file in memory. Load once, Get and Set any number of keys, Save once. The file's form
// and how a write changes it: ProfileFileText. How it is read and replaced on disk (only regular
// files, atomically, links followed, read-only files left alone): ProfileFileAccess. Another
// program may change the file between Load and Save: Save then reads it again and makes its own
// Sets once more on what it finds.
class ProfileFile {
 public:
  static constexpr std::size_t kMaxNameLength = ProfileFileText::kMaxNameLength;
  static constexpr std::size_t kMaxValueLength = ProfileFileText::kMaxValueLength;
  // Far above any real file of this kind: a larger one is not read and never replaced. Writes
  // that would make the file larger leave it unsaved (so every file written can be read again),
  // and the writes after them are dropped, so no caller can make the memory grow past this.
  static constexpr std::size_t kMaxFileSize = kMaxProfileFileSize;

  // Loads `path`. A missing file is an empty one; a file that exists but cannot be read (not a
  // regular file, too large, UTF-16) reads as empty and is never overwritten (Save fails). An
  // empty path has no file at all.
  explicit ProfileFile(std::filesystem::path path);

  // The file for `file_name`: a bare name lies in the user's configuration folder (ProfilePath).
  static ProfileFile Named(std::string_view file_name);

  // The value of `key` in `section`, or `default_text` when there is no such key.
  std::string Get(std::string_view section, std::string_view key, std::string_view default_text) const {
    return text_.Get(section, key, default_text);
  }
  // Sets `key` in `section` to `value` (ProfileFileText::Set says how a value is cut).
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // The number of different keys in `section`.
  std::size_t KeyCount(std::string_view section) const { return text_.KeyCount(section); }

  // Writes the file when a Set changed it. True when the file on disk now holds the contents;
  // on failure the old file is left untouched. Saves of the same file by other copies of the
  // program wait for each other (ProfileFileLock).
  bool Save();

 private:
  struct Change {
    std::string section;
    std::string key;
    std::string value;
  };

  void Load();
  void Apply(const Change& change);
  // Whether the file still holds every key of `changes` (others' keys this save put back) after
  // waiting `moment`; true at once when there are none.
  bool HoldsAfterAMoment(const std::vector<Change>& changes, std::chrono::milliseconds moment) const;
  // The keys that `after` holds with other values than `before`.
  static std::vector<Change> ChangesBetween(const std::string& before, const std::string& after);

  std::filesystem::path path_;
  bool readable_ = true;
  bool changed_ = false;
  bool too_large_ = false;
  std::string read_;  // the file as it was read
  ProfileFileText text_;
  ProfileFileIdentity read_as_;
  std::vector<Change> changes_;  // every Set, the latest value of each key, to make again
};

// Key-by-key forms of the service, each naming the file by ProfilePath rules.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view default_text,
                              std::string_view file_name);
// Failures (no folder, no right to write, a full disk) are ignored; the result says whether it worked.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file_name);

}  // namespace tilebloom::platform
