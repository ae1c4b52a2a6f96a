// The address opener: the real hand-over to xdg-open.
#include <chrono>
#include <thread>

#include "TestFolder.h"
#include "platform/services/UrlOpener.h"

namespace tilebloom::platform {
namespace {

class RealOpenerTest : public test_support::TestFolder {};

TEST_F(RealOpenerTest, HandsTheAddressToXdgOpenAsOneArgumentWithoutAShellAndWithoutSdlInit) {
  // A stand-in xdg-open that writes down its arguments.
  const auto tools = root_ / "bin";
  const auto record = root_ / "record";
  Write(tools / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + ".tmp' && mv '" +
                                record.string() + ".tmp' '" + record.string() + "'\n");
  std::filesystem::permissions(tools / "xdg-open", std::filesystem::perms(0755));
  test_support::ScopedEnvironment path("PATH", tools.string() + ":/usr/bin:/bin");

  const std::string address = "http://example.invalid/a b;touch '" + (root_ / "shell").string() + "'";
  MakeDesktopUrlOpener()->Open(address);
  // The opener does not wait for xdg-open; give it a moment to run.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Read(record), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(root_ / "shell"));
}

}  // namespace
}  // namespace tilebloom::platform
