// How a message box's text is made to fit on the screen.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/TextWrap.h"

namespace tilebloom::platform {

// The largest client area a box may take, in layout pixels: the usable area (in screen pixels)
// at the desktop's scale, less room for the window manager's title bar and borders. A side of 0
// means the screen is not known and sets no limit.
PixelSize MessageBoxRoom(const PixelSize& usable, int scale);

// Keeps the first `max_lines` of `lines` (at least one); when some are left out, the last one
// kept ends in "..." within `max_width`, so the reader sees that the text goes on.
void CutToLines(std::vector<std::string>& lines, std::size_t max_lines, int max_width,
                const TextWrap::Measure& measure);

}  // namespace tilebloom::platform
