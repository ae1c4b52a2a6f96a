// Where the program's files without a folder of their own live: the user's configuration folder.
#include "platform/services/ConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tilebloom::platform {
namespace {

// Only an absolute value counts: unset, empty or relative values give an empty path, as if unset.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// Falls back to the password entry of the real user; when sysconf cannot say how big a buffer that
// needs, 16384 bytes are used.
std::filesystem::path HomeFolder() {
  std::filesystem::path home = AbsoluteFromEnvironment("HOME");
  if (!home.empty()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

// $XDG_CONFIG_HOME wins over everything derived from the home folder.
std::filesystem::path ConfigFolder() {
  std::filesystem::path folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!folder.empty()) return folder;
  std::filesystem::path home = HomeFolder();
  if (home.empty()) return {};
  return home / ".config";
}

// "tilebloom.INI" becomes the configuration folder joined with that name; "dir/x.ini" is returned
// unchanged even though it is relative.
std::filesystem::path ProfilePath(std::string_view file_name) {
  if (file_name.empty()) return {};
  if (file_name.find('/') != std::string_view::npos) return {file_name};
  std::filesystem::path folder = ConfigFolder();
  if (folder.empty()) return {};
  return folder / file_name;
}

}  // namespace tilebloom::platform
