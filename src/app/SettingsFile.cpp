// The settings object: the bookkeeping section of the settings file, read at start-up and written at exit.
#include "app/SettingsFile.h"

#include <algorithm>
#include <limits>

#include "platform/services/ConfigFolder.h"
#include "platform/services/ProfileFile.h"

namespace tilebloom::app {
namespace {

constexpr std::string_view kSection = "__Dont_Touch_Me__";
constexpr std::string_view kCountKey = "Sectors";
constexpr std::string_view kUnknown = "---Unknown---";

std::string EntryKey(std::size_t k) { return std::string(kCountKey) + "_" + std::to_string(k); }

std::string Field(std::string_view text) { return std::string(text.substr(0, SettingsFile::kFieldLength)); }

}  // namespace

long long LeadingWholeNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  constexpr long long kLimit = std::numeric_limits<long long>::max();
  long long number = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    const int digit = text[pos] - '0';
    number = number > (kLimit - digit) / 10 ? kLimit : number * 10 + digit;
  }
  return negative ? -number : number;
}

SectorEntry SplitSectorEntry(std::string_view value) {
  SectorEntry entry;
  const std::size_t first = value.find(',');
  entry.FAMILY = Field(value.substr(0, first));
  if (first == std::string_view::npos) return entry;
  value.remove_prefix(first + 1);
  const std::size_t second = value.find(',');
  entry.ITEM = Field(value.substr(0, second));
  if (second != std::string_view::npos) entry.TYPE = Field(value.substr(second + 1));
  return entry;
}

std::string JoinSectorEntry(const SectorEntry& entry) {
  std::string value = entry.FAMILY + "," + entry.ITEM + "," + entry.TYPE;
  value.erase(value.find_last_not_of(' ') + 1);
  return value;
}

std::filesystem::path SettingsFile::FilePath() const {
  if (folder_ && !file_name_.empty() && file_name_.find('/') == std::string::npos) return *folder_ / file_name_;
  return platform::ProfilePath(file_name_);
}

void SettingsFile::OpenSettings(std::string_view file_name) {
  file_name_ = std::string(file_name.substr(0, kMaxFileNameLength));
  sector_list_.clear();
  const platform::ProfileFile file(FilePath());
  const long long count = LeadingWholeNumber(file.Get(kSection, kCountKey, kUnknown));
  // The count is bounded by the number of keys in the section, "Sectors" included: the file
  // cannot hold more entries than that, and a count such as 2000000000 would otherwise read,
  // then write, two thousand million "---Unknown---" entries. A file whose count matches its
  // entries, or is one above them, reads exactly as its count says.
  const auto bound = static_cast<long long>(file.KeyCount(kSection));
  const long long n = std::min(count, bound);
  if (n > 0) sector_list_.reserve(static_cast<std::size_t>(n));
  for (long long k = 1; k <= n; ++k) {
    sector_list_.push_back(SplitSectorEntry(file.Get(kSection, EntryKey(static_cast<std::size_t>(k)), kUnknown)));
  }
}

void SettingsFile::CloseSettings() {
  platform::ProfileFile file(FilePath());
  file.Set(kSection, kCountKey, std::to_string(sector_list_.size()));
  for (std::size_t k = 1; k <= sector_list_.size(); ++k) {
    file.Set(kSection, EntryKey(k), JoinSectorEntry(sector_list_[k - 1]));
  }
  file.Save();
  sector_list_.clear();
}

}  // namespace tilebloom::app
