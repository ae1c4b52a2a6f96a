// The program's texts in the player's language, looked up in its gettext catalogues.
#pragma once

#include <string>
#include <string_view>

namespace tilebloom::platform {

// The catalogues' name: share/locale/LANG/LC_MESSAGES/tilebloom.mo.
inline constexpr const char* kTextDomain = "tilebloom";

// Takes the language from the environment and reads the catalogues from `locale_folder`
// (empty: the system's own folder). Only the language of texts follows the environment;
// everything else stays as in the C locale, and the texts come in UTF-8.
void StartTranslation(const std::string& locale_folder);

// `text` in the player's language, or `text` itself where no translation applies. The English
// text is the key, so xgettext finds every translatable text as the argument of a Tr call.
const char* Tr(const char* text);

// Where the catalogues of a program at `program_path` lie: <prefix>/share/locale for a program
// in <prefix>/bin or <prefix>/games. Empty when the path has no folder above the program's.
std::string LocaleFolderFor(std::string_view program_path);

// The catalogue folder next to the running program, found from its own path.
std::string LocaleFolderOfProgram();

}  // namespace tilebloom::platform
