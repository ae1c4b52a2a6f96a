// Keeps a harmless X11 error inside SDL from ending the program.
#include "platform/toolkit/X11ErrorGuard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace tilebloom::platform {
namespace {

// Xlib keeps one error handler for the whole process and hands it no data of ours, so the handler
// it replaces can only be kept here, process-wide as Xlib's own.
XErrorHandler previous_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void IgnoreStaleWakeupErrors() {
  if (previous_handler != nullptr) return;
  previous_handler = XSetErrorHandler(OnXError);
}

}  // namespace tilebloom::platform
