// The About window as data: its attributes and its eight controls.
#pragma once

#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::ui {

inline constexpr int kMailLine = 5;
inline constexpr int kWebLine = 6;
inline constexpr int kLicenseButton = 7;
inline constexpr int kReturnButton = 8;
// The link areas laid over the mail and web lines while the window is open.
inline constexpr int kMailArea = 100;
inline constexpr int kWebArea = 101;

const platform::WindowDef& AboutWindowDefinition();

}  // namespace tilebloom::ui
