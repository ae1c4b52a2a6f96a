// The profile (INI) file service: read and write keys of sections, keeping every other byte as it was.
#include "platform/services/ProfileFile.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/services/ConfigFolder.h"
#include "platform/services/ProfileFileAccess.h"
#include "platform/services/ProfileFileLock.h"

namespace tilebloom::platform {
namespace {

// Far more than two programs saving at once need. Each round waits longer, so a burst of
// another program's writes is over before the last one.
constexpr int kSaveRounds = 10;
constexpr std::chrono::milliseconds kFirstPause{1};
// How long a save that put back others' keys waits before it looks whether they are still there:
// long enough for a program stopped between its read and its rename to be scheduled again.
constexpr std::chrono::milliseconds kSettleMoment{20};

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) { Load(); }

ProfileFile ProfileFile::Named(std::string_view file_name) { return ProfileFile(ProfilePath(file_name)); }

void ProfileFile::Load() {
  readable_ = !path_.empty() && ReadProfileBytes(path_, kMaxFileSize, read_, &read_as_) != ProfileRead::Refused;
  text_ = ProfileFileText(read_);
  changed_ = false;
  too_large_ = false;
}

std::vector<ProfileFile::Change> ProfileFile::ChangesBetween(const std::string& before, const std::string& after) {
  // No value holds a line feed, so this stands for a key that is not there.
  constexpr std::string_view kMissing = "\n";
  const ProfileFileText old_text(before);
  const ProfileFileText new_text(after);
  std::vector<Change> changes;
  for (const auto& [section, key] : new_text.Keys()) {
    std::string value = new_text.Get(section, key, kMissing);
    if (old_text.Get(section, key, kMissing) != value) changes.push_back({section, key, std::move(value)});
  }
  return changes;
}

bool ProfileFile::HoldsAfterAMoment(const std::vector<Change>& changes, std::chrono::milliseconds moment) const {
  if (changes.empty()) return true;
  // A program that renames its own copy over the file may have read it just before this save
  // put back what that program wrote, and drops those keys again when it renames: give such a
  // rename the moment it takes, then look.
  std::this_thread::sleep_for(moment);
  std::string now;
  if (ReadProfileBytes(path_, kMaxFileSize, now) != ProfileRead::Read) return false;
  constexpr std::string_view kMissing = "\n";
  const ProfileFileText text(now);
  return std::all_of(changes.begin(), changes.end(),
                     [&](const Change& c) { return text.Get(c.section, c.key, kMissing) != kMissing; });
}

void ProfileFile::Apply(const Change& change) {
  if (too_large_) return;
  changed_ = text_.Set(change.section, change.key, change.value) || changed_;
  too_large_ = text_.RenderedSize() > kMaxFileSize;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (too_large_) return;
  Change change{std::string(section), std::string(key), std::string(value)};
  Apply(change);
  const auto same_key = [&](const Change& c) { return c.section == change.section && c.key == change.key; };
  if (const auto earlier = std::find_if(changes_.begin(), changes_.end(), same_key); earlier != changes_.end()) {
    earlier->value = std::move(change.value);
  } else {
    changes_.push_back(std::move(change));
  }
}

bool ProfileFile::Save() {
  if (!readable_ || too_large_) return false;
  if (!changed_) return true;
  const ProfileFileLock lock(path_);
  auto pause = kFirstPause;
  std::vector<Change> theirs;  // what others wrote into files this save replaced
  for (int round = 0; round < kSaveRounds; ++round) {
    std::string replaced;
    switch (ReplaceProfileBytes(path_, text_.Render(), &read_as_, &replaced)) {
      case ProfileWrite::Written:
        if (replaced != read_) {
          // Another program wrote into the file between the check and the rename: what it wrote
          // is made again on the file now in place, with this one's changes.
          for (Change& change : ChangesBetween(read_, replaced)) theirs.push_back(std::move(change));
        } else if (HoldsAfterAMoment(theirs, std::max(pause, kSettleMoment))) {
          changed_ = false;
          return true;
        } else {
          pause *= 2;
        }
        break;
      case ProfileWrite::Failed:
        return false;
      case ProfileWrite::ChangedMeanwhile:
        // Another program wrote the file since it was read: this one's changes are made on
        // what it wrote, once its burst of writes may be over.
        std::this_thread::sleep_for(pause);
        pause *= 2;
        break;
    }
    Load();
    for (const Change& change : theirs) Apply(change);
    for (const Change& change : changes_) Apply(change);
    if (!readable_ || too_large_) return false;
    if (!changed_) return true;
  }
  return false;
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
