// Reads the desktop's scale settings from the X server's resources and the environment.
#include "platform/toolkit/DeviceScaleReader.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstring>

#include "platform/toolkit/Environment.h"

namespace tilebloom::platform {
namespace {

// The server's resource text as xrdb loaded it; a connection of our own, closed at once,
// because the scale is needed before the first window exists.
std::optional<std::string> ServerResources() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  std::optional<std::string> resources;
  if (const char* text = XResourceManagerString(display); text != nullptr) resources = std::string(text);
  XCloseDisplay(display);
  return resources;
}

}  // namespace

std::optional<std::string> XftDpiFromResources(const std::string& resources) {
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources.c_str());
  if (database == nullptr) return std::nullopt;
  std::optional<std::string> dpi;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
    dpi = std::string(value.addr, strnlen(value.addr, value.size));
  }
  XrmDestroyDatabase(database);
  return dpi;
}

ScaleInputs ReadScaleSettings() {
  ScaleInputs inputs;
  if (const auto resources = ServerResources()) inputs.xft_dpi = XftDpiFromResources(*resources);
  inputs.gdk_scale = Environment("GDK_SCALE");
  inputs.tilebloom_scale = Environment("TILEBLOOM_SCALE");
  return inputs;
}

}  // namespace tilebloom::platform
