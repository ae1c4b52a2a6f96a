// Keeps a harmless X11 error inside SDL from ending the program.
#pragma once

namespace tilebloom::platform {

// Call before SDL's video starts. SDL 2.26 wakes its own event wait by sending a message
// to a window over a second connection; when that window is closed at the same moment the
// message can arrive after it is gone, and Xlib's default handler would end the process with
// exit code 1 at shutdown. That one error is ignored; every other goes to the handler before.
void IgnoreStaleWakeupErrors();

}  // namespace tilebloom::platform
