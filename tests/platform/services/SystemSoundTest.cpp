// The system sound: the code-to-event table and the desktop's player.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/services/SystemSound.h"

namespace tilebloom::platform {
namespace {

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

bool CanberraLoaded() {
  void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

// The sound library is no part of start-up: it comes with the first sound the real player plays,
// not with the player. Asked in a process of its own, where no other test has played a sound.
TEST(SystemSoundTest, RealPlayerLoadsTheSoundLibraryAtItsFirstSound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::unique_ptr<SoundPlayer> player = MakeDesktopSoundPlayer();
        const bool loaded_with_the_player = CanberraLoaded();
        player->Beep(kSoundQuestion);
        std::exit(!loaded_with_the_player && CanberraLoaded() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(SystemSoundTest, RealPlayerPrintsNothingWhateverTheSoundSystem) {
  const std::unique_ptr<SoundPlayer> player = MakeDesktopSoundPlayer();
  ::testing::internal::CaptureStderr();
  player->Beep(kSoundInformation);
  player->Beep(kSoundInformation);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace tilebloom::platform
