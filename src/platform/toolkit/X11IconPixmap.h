// The program's icon as an X pixmap and mask in WM_HINTS, for window managers that read no other.
#pragma once

#include "platform/services/Image.h"

struct _XDisplay;

namespace tilebloom::platform {

// Puts `icon` (32 by 32 pixels) into `window`'s WM_HINTS as its icon pixmap and mask, keeping
// the hints already there. The pixmaps are made once per connection and shared by every window.
void SetIconPixmap(_XDisplay* display, unsigned long window, const Image& icon);

// Frees the shared pixmaps; call while the connection is still open, before it closes.
void ReleaseIconPixmaps();

}  // namespace tilebloom::platform
