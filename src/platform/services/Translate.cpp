// The program's texts in the player's language, looked up in its gettext catalogues.
#include "platform/services/Translate.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace tilebloom::platform {

void StartTranslation(const std::string& locale_folder) {
  // Only the language of messages follows the environment. LC_NUMERIC or LC_TIME would change
  // how the elapsed time and the settings file are written, and LC_CTYPE how Xlib encodes the
  // window titles that desktops and tests read.
  std::setlocale(LC_MESSAGES, "");
  if (!locale_folder.empty()) bindtextdomain(kTextDomain, locale_folder.c_str());
  // The character set is not taken from LC_CTYPE: the windows draw UTF-8.
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

const char* Tr(const char* text) { return dgettext(kTextDomain, text); }

std::string LocaleFolderFor(std::string_view program_path) {
  const std::filesystem::path program(program_path);
  const std::filesystem::path prefix = program.parent_path().parent_path();
  if (prefix.empty() || prefix == program.parent_path()) return {};
  return (prefix / "share" / "locale").string();
}

std::string LocaleFolderOfProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : LocaleFolderFor(program.string());
}

}  // namespace tilebloom::platform
