// What code outside the toolkit may do with a window. Built with the tests as it stands; the suite
// also compiles it once with each REACH_ below defined, and each of those must be refused.
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::platform {

void DriveAsARunner(Window& window) {
  window.SetFocus(1);
  window.Redisplay();
#if defined(REACH_PUMP_INPUT)
  window.OnKey(9, false);  // input is the pump's to feed
#elif defined(REACH_PUMP_FACE)
  PumpedWindow& pumped = window;  // the pump's face is not handed out
  pumped.OnKey(9, false);
#elif defined(REACH_PUMP_STACK)
  window.Toolkit().Pump().Top()->OnKey(9, false);  // nor by the pump's stack: it gives runners' faces
#endif
}

}  // namespace tilebloom::platform
