// Where the program's files without a folder of their own live: the user's configuration folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace tilebloom::platform {

// $XDG_CONFIG_HOME when it is set and absolute, else $HOME/.config (the password entry's home
// when $HOME is unset or relative). Empty when no home can be found: the caller then has no
// place for its file, and the current folder is never used instead.
std::filesystem::path ConfigFolder();

// A bare file name is placed in ConfigFolder(); a name that contains a "/" is used as given.
// Empty when the name is empty or no configuration folder exists.
std::filesystem::path ProfilePath(std::string_view file_name);

}  // namespace tilebloom::platform
