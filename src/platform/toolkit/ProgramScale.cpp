// Lowering the one device scale until a window fits; at scale 1 there is nothing to measure.
#include "platform/toolkit/ProgramScale.h"

#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowLayout.h"

namespace tilebloom::platform {

void FitProgramScale(const WindowDef& window) {
  ToolkitContext& context = ToolkitContext::Get();
  if (context.DeviceScale() <= 1) return;
  // A layout takes the largest scale up to the program's at which its window fits.
  const WindowLayout layout(window);
  context.SetDeviceScale(layout.DeviceScale(), context.UsableArea());
}

void FitProgramScale(std::string_view message_text, std::string_view icon, MessageButtons buttons) {
  ToolkitContext& context = ToolkitContext::Get();
  if (context.DeviceScale() <= 1) return;
  const PixelSize box = MessageBoxSize(message_text, icon, buttons);
  context.SetDeviceScale(context.ScaleFor(box, 0), context.UsableArea());
}

}  // namespace tilebloom::platform
