// The modal message box: a window of its own in front of the program's other windows.
#pragma once

#include <string_view>

#include "platform/toolkit/DeviceScale.h"

namespace tilebloom::platform {

class ToolkitContext;

enum class MessageButtons { Ok, YesNo };
// Failed: the box could not be shown, so nobody answered (0, as the classic message box says).
enum class MessageAnswer { Failed = 0, Ok = 1, Yes = 6, No = 7 };

// "|" in `text` breaks the line; long lines wrap, and a text too long for the screen is cut.
// `icon` is a picture name, or empty for the built-in information icon. Without a Cancel button
// only a button ends the box. A box that cannot be shown says so on standard error and answers
// Failed. The box is a window of `toolkit` in front of its other windows: control 1 is the icon,
// the buttons follow in order (OK, or Yes and No), then one text control per line.
MessageAnswer ShowMessageBox(ToolkitContext& toolkit, std::string_view text, std::string_view caption,
                             std::string_view icon, MessageButtons buttons, MessageAnswer default_button);

// The client area, in layout pixels, that a box with this text takes at the program's scale with
// its whole text, before any cut to fit the screen.
PixelSize MessageBoxSize(ToolkitContext& toolkit, std::string_view text, std::string_view icon, MessageButtons buttons);

}  // namespace tilebloom::platform
