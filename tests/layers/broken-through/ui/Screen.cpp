// A window that reaches Xlib through a platform header: the layer check must refuse it.
#include "platform/toolkit/Leaky.h"
