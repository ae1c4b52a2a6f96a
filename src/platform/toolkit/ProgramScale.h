// One device scale for every window of the program, chosen so that each of them fits.
#pragma once

#include <string_view>

#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

class ToolkitContext;

// Each lowers the program's device scale (`toolkit`'s), for every window built from then on, until the window
// it is given fits the screen's usable area: call them for every window the program will show
// before the first one opens, so that no window is drawn at a scale of its own.
void FitProgramScale(ToolkitContext& toolkit, const WindowDef& window);
// A message box with this text, icon and buttons. Measured only above scale 1: a long text takes
// as long to measure as the rest of the start-up.
void FitProgramScale(ToolkitContext& toolkit, std::string_view message_text, std::string_view icon,
                     MessageButtons buttons);

}  // namespace tilebloom::platform
