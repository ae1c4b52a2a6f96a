// Lowering the one device scale until a window fits; at scale 1 there is nothing to measure.
#include "platform/toolkit/ProgramScale.h"

#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowLayout.h"

namespace tilebloom::platform {

void FitProgramScale(ToolkitContext& toolkit, const WindowDef& window) {
  if (toolkit.Screen().device_scale <= 1) return;
  // A layout takes the largest scale up to the program's at which its window fits.
  const WindowLayout layout(toolkit, window);
  toolkit.Screen().device_scale = layout.DeviceScale();
}

void FitProgramScale(ToolkitContext& toolkit, std::string_view message_text, std::string_view icon,
                     MessageButtons buttons) {
  if (toolkit.Screen().device_scale <= 1) return;
  const PixelSize box = MessageBoxSize(toolkit, message_text, icon, buttons);
  toolkit.Screen().device_scale = toolkit.ScaleFor(box, 0);
}

}  // namespace tilebloom::platform
