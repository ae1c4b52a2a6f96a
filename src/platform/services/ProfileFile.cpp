// The profile (INI) file service: read and write keys of sections, keeping every other byte as it was.
#include "platform/services/ProfileFile.h"

#include <utility>

#include "platform/services/ConfigFolder.h"
#include "platform/services/ProfileFileAccess.h"

namespace tilebloom::platform {
namespace {

ProfileFileText Load(const std::filesystem::path& path, bool& readable) {
  std::string contents;
  readable = !path.empty() && ReadProfileBytes(path, ProfileFile::kMaxFileSize, contents) != ProfileRead::Refused;
  return ProfileFileText(std::move(contents));
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)), text_(Load(path_, readable_)) {}

ProfileFile ProfileFile::Named(std::string_view file_name) { return ProfileFile(ProfilePath(file_name)); }

bool ProfileFile::Save() {
  if (!readable_ || too_large_) return false;
  if (!changed_) return true;
  if (!ReplaceProfileBytes(path_, text_.Render())) return false;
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
