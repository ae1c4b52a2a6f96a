// One device scale for every window of the program, chosen so that each of them fits.
#pragma once

#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

// Each lowers the program's device scale, for every window built from then on, until the window
// it is given fits the screen's usable area: call them for every window the program will show
// before the first one opens, so that no window is drawn at a scale of its own.
void FitProgramScale(const WindowDef& window);
// A message box, by the client area MessageBoxSize gives.
void FitProgramScale(const PixelSize& message_box);

}  // namespace tilebloom::platform
