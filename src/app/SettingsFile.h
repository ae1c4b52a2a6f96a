// The settings object: the bookkeeping section of the settings file, read at start-up and written at exit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilebloom::app {

// One entry of the `SectorList`. Each field holds at most 100 characters; its padding to the
// full width is not stored, so an entry writes back as it was read.
struct SectorEntry {
  std::string FAMILY;
  std::string ITEM;
  std::string TYPE;

  bool operator==(const SectorEntry&) const = default;
};

class SettingsFile {
 public:
  static constexpr std::size_t kFieldLength = 100;
  static constexpr std::size_t kMaxFileNameLength = 259;

  // The program's own: a bare file name lies in the user's configuration folder.
  SettingsFile() = default;
  // A bare file name lies in `folder` instead (for tests).
  explicit SettingsFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Keeps the file name and reads the `SectorList` from the file's section "__Dont_Touch_Me__".
  void OpenSettings(std::string_view file_name);
  // Writes the `SectorList` back to the file and empties it. A failed write is ignored.
  void CloseSettings();

  const std::vector<SectorEntry>& SectorList() const { return sector_list_; }

 private:
  std::filesystem::path FilePath() const;

  std::optional<std::filesystem::path> folder_;
  std::string file_name_;
  std::vector<SectorEntry> sector_list_;
};

// The leading whole number of `text`: leading blanks skipped, a sign taken, digits up to the
// first other character (so a fraction is dropped); 0 when there are no digits. Saturates
// instead of overflowing.
long long LeadingWholeNumber(std::string_view text);

// Splits an entry value at its commas: FAMILY up to the first, ITEM up to the second, TYPE the
// rest, commas included, so a value with more than two commas still writes back unchanged.
// Missing fields are empty. Each field is cut to 100 characters.
SectorEntry SplitSectorEntry(std::string_view value);

// The value of an entry: the three fields joined by ",", trailing spaces removed.
std::string JoinSectorEntry(const SectorEntry& entry);

}  // namespace tilebloom::app
