// The video drivers tried, and when a Wayland compositor counts as there to connect to.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/DisplaySystem.h"

namespace tilebloom::platform {
namespace {

TEST(DisplaySystem, WaylandFirstWhereACompositorIsReachableAndTheUsersChoiceAlwaysStands) {
  struct Case {
    std::optional<std::string> video_driver;
    bool wayland_reachable;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{}, true, "wayland,x11"},         // a Wayland session: native, X11 should that fail
      {{}, false, "x11"},                // an X11 session, or none at all
      {"", false, "x11"},                // set but empty is not a choice
      {"x11", true, std::nullopt},       // the user asked for X11 in a Wayland session
      {"wayland", false, std::nullopt},  // the user asked for Wayland whatever we see
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VideoDrivers({.video_driver = c.video_driver, .wayland_reachable = c.wayland_reachable}), c.expected)
        << "SDL_VIDEODRIVER " << c.video_driver.value_or("unset") << ", compositor "
        << (c.wayland_reachable ? "there" : "not there");
  }
}

// A folder with a listening socket in it, as a compositor's runtime folder holds, and the
// environment variables a test sets, put back afterwards.
class WaylandReachableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/display-test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    socket_path_ = folder_ + "/wayland-test";
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path_.size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, socket_path_.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    if (listener_ >= 0) close(listener_);
    std::filesystem::remove_all(folder_);
  }

  static constexpr const char* kNames[] = {"WAYLAND_SOCKET", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
  std::string folder_;
  std::string socket_path_;
  int listener_ = -1;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(WaylandReachableTest, OnlyANamedSocketThatExistsCounts) {
  struct Case {
    const char* wayland_display;  // null: unset
    const char* runtime;          // null: unset; "*": the folder with the socket
    bool expected;
    const char* why;
  };
  const Case cases[] = {
      {"wayland-test", "*", true, "the name in the runtime folder"},
      {nullptr, "*", false, "no name: no session compositor, even where a socket lies"},
      {"", "*", false, "an empty name"},
      {"wayland-other", "*", false, "a name with no socket behind it"},
      {"wayland-test", nullptr, false, "no runtime folder, as after sudo"},
      {"wayland-test", "", false, "an empty runtime folder"},
      {"wayland-test", "/nonexistent", false, "a runtime folder that is not there"},
  };
  for (const Case& c : cases) {
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    if (c.wayland_display != nullptr) setenv("WAYLAND_DISPLAY", c.wayland_display, 1);
    if (c.runtime != nullptr) {
      setenv("XDG_RUNTIME_DIR", std::strcmp(c.runtime, "*") == 0 ? folder_.c_str() : c.runtime, 1);
    }
    EXPECT_EQ(WaylandReachable(), c.expected) << c.why;
  }
}

TEST_F(WaylandReachableTest, AnAbsoluteNameNeedsNoRuntimeFolderAndAHandedSocketAlwaysCounts) {
  setenv("WAYLAND_DISPLAY", socket_path_.c_str(), 1);
  EXPECT_TRUE(WaylandReachable());
  setenv("WAYLAND_DISPLAY", (folder_ + "/missing").c_str(), 1);
  EXPECT_FALSE(WaylandReachable());
  unsetenv("WAYLAND_DISPLAY");
  setenv("WAYLAND_SOCKET", "3", 1);
  EXPECT_TRUE(WaylandReachable());
}

}  // namespace
}  // namespace tilebloom::platform
