// The desktop's scale settings read from a real X server's resources and the environment.
// gtest first: Xlib's macros (None, Bool) would break its headers.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/toolkit/DeviceScaleReader.h"

namespace tilebloom::platform {
namespace {

using Text = std::optional<std::string>;

// Sets or removes the root window's resource text, as xrdb does.
void SetServerResources(const Text& resources) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "no X server";
  const Window root = DefaultRootWindow(display);
  if (resources) {
    XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources->data()), static_cast<int>(resources->size()));
  } else {
    XDeleteProperty(display, root, XA_RESOURCE_MANAGER);
  }
  XCloseDisplay(display);  // flushes the request before the reader connects
}

TEST(ScaleReader, ReadsXftDpiFromTheServerAndTheEnvironment) {
  unsetenv("GDK_SCALE");
  unsetenv("TILEBLOOM_SCALE");
  SetServerResources(std::nullopt);
  ScaleInputs inputs = ReadScaleSettings();
  EXPECT_EQ(inputs.xft_dpi, std::nullopt);
  EXPECT_EQ(inputs.gdk_scale, std::nullopt);
  EXPECT_EQ(inputs.tilebloom_scale, std::nullopt);

  SetServerResources("Xft.dpi:\t192\nXft.antialias:\t1\n");
  setenv("GDK_SCALE", "3", 1);
  setenv("TILEBLOOM_SCALE", "x", 1);
  inputs = ReadScaleSettings();
  EXPECT_EQ(inputs.xft_dpi, Text("192"));
  EXPECT_EQ(inputs.gdk_scale, Text("3"));
  EXPECT_EQ(inputs.tilebloom_scale, Text("x"));
  inputs.client = {303, 309};
  inputs.usable = {1024, 768};
  EXPECT_EQ(ChooseScale(inputs), 2);

  // Without a server there is simply no Xft.dpi.
  const char* display_name = std::getenv("DISPLAY");
  ASSERT_NE(display_name, nullptr);
  const std::string display = display_name;
  unsetenv("DISPLAY");
  EXPECT_EQ(ReadScaleSettings().xft_dpi, std::nullopt);
  setenv("DISPLAY", display.c_str(), 1);
  SetServerResources(std::nullopt);
}

}  // namespace
}  // namespace tilebloom::platform
