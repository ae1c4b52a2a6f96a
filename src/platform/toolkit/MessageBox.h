// The modal message box: a window of its own in front of the program's other windows.
#pragma once

#include <string_view>

namespace tilebloom::platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

// "|" in `text` breaks the line; long lines wrap. `icon` is a picture name, or empty for the
// built-in information icon. Without a Cancel button only a button ends the box.
MessageAnswer ShowMessageBox(std::string_view text, std::string_view caption, std::string_view icon,
                             MessageButtons buttons, MessageAnswer default_button);

}  // namespace tilebloom::platform
