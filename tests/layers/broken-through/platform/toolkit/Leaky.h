// A platform header that lets Xlib through to whoever includes it.
#pragma once

#include <X11/Xlib.h>
