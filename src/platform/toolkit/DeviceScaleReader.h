// Reads the desktop's scale settings: the X resource Xft.dpi and two environment variables.
#pragma once

#include <optional>
#include <string>

#include "platform/toolkit/DeviceScale.h"

namespace tilebloom::platform {

// The value of Xft.dpi in a resource text such as the X server's RESOURCE_MANAGER property,
// matched as the X resource manager matches it (so "Xft*dpi" counts too); none if absent.
std::optional<std::string> XftDpiFromResources(const std::string& resources);

// Xft.dpi from the X server named by DISPLAY (none when there is no server), GDK_SCALE and
// TILEBLOOM_SCALE. The sizes are left for the caller, which knows the screen and the window.
ScaleInputs ReadScaleSettings();

}  // namespace tilebloom::platform
