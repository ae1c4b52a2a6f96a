// The address opener: the seam tests use to record addresses, and the real hand-over to xdg-open.
#include <chrono>
#include <thread>

#include "Recorders.h"
#include "TestFolder.h"
#include "platform/services/UrlOpener.h"
#include "platform/testing/ScopedServices.h"

namespace tilebloom::platform {
namespace {

using tilebloom::testing::RecordingOpener;

TEST(UrlOpenerTest, ARecordingOpenerReplacesTheRealOneProcessWideForItsGuardsLifetime) {
  RecordingOpener outer;
  RecordingOpener inner;
  {
    const testing::ScopedUrlOpener outer_in_use(&outer);
    OpenUrl("mailto:someone@example.org");
    {
      const testing::ScopedUrlOpener inner_in_use(&inner);
      OpenUrl("http://example.org");
    }
    OpenUrl("http://example.org/again");  // the inner guard has put the outer opener back
  }
  EXPECT_EQ(outer.opened, (std::vector<std::string>{"mailto:someone@example.org", "http://example.org/again"}));
  EXPECT_EQ(inner.opened, std::vector<std::string>{"http://example.org"});
  // Once the outer guard is gone the real opener is back.
  EXPECT_EQ(SetUrlOpener(nullptr), nullptr);
}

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
  OpenUrl(address);
  // The opener does not wait for xdg-open; give it a moment to run.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Read(record), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(root_ / "shell"));
}

}  // namespace
}  // namespace tilebloom::platform
