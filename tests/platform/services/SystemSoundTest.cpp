// The system sound: the code-to-event table and the seam tests use to record sounds.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "Recorders.h"
#include "platform/services/SystemSound.h"
#include "platform/testing/ScopedServices.h"
#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform {
namespace {

using tilebloom::testing::RecordingSoundPlayer;

TEST(SystemSoundTest, CodesMapToDesktopEvents) {
  const std::vector<std::pair<std::uint32_t, std::string>> cases = {
      {kSoundInformation, "dialog-information"},
      {kSoundError, "dialog-error"},
      {kSoundWarning, "dialog-warning"},
      {kSoundQuestion, "dialog-question"},
      {kSoundDefault, "bell"},
      {kSoundSimpleBeep, "bell"},
      {65, "bell"},
  };
  for (const auto& [code, event] : cases) EXPECT_EQ(SoundEventId(code), event) << code;
}

TEST(SystemSoundTest, ARecordingPlayerReplacesTheRealOneProcessWideForItsGuardsLifetime) {
  const ToolkitContext no_windows;
  RecordingSoundPlayer outer(no_windows);
  RecordingSoundPlayer inner(no_windows);
  {
    const testing::ScopedSoundPlayer outer_in_use(&outer);
    MessageBeep(kSoundInformation);
    {
      const testing::ScopedSoundPlayer inner_in_use(&inner);
      MessageBeep(kSoundSimpleBeep);
    }
    MessageBeep(kSoundError);  // the inner guard has put the outer player back
  }
  EXPECT_EQ(outer.Codes(), (std::vector<std::uint32_t>{64, 16}));
  EXPECT_EQ(inner.Codes(), (std::vector<std::uint32_t>{0xFFFFFFFF}));
  // Once the outer guard is gone the real player is back, and nothing more is recorded.
  EXPECT_EQ(SetSoundPlayer(nullptr), nullptr);
}

bool CanberraLoaded() {
  void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

// The sound library is no part of start-up: it comes with the first sound the real player plays.
// Placed before any other test of the real player, so the first sound of this process is its own.
TEST(SystemSoundTest, RealPlayerLoadsTheSoundLibraryAtTheFirstSound) {
  EXPECT_FALSE(CanberraLoaded());
  MessageBeep(kSoundQuestion);
  EXPECT_TRUE(CanberraLoaded());
}

TEST(SystemSoundTest, RealPlayerPrintsNothingWhateverTheSoundSystem) {
  ::testing::internal::CaptureStderr();
  MessageBeep(kSoundInformation);
  MessageBeep(kSoundInformation);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace tilebloom::platform
