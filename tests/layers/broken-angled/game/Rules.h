// A rule that reaches up to a window through angle brackets: the layer check must refuse it.
#pragma once

#include <ui/MainWindow.h>
