// A runner that talks to SDL itself: the layer check must refuse it.
#include <SDL.h>
