// The system sound: the code-to-event table and the seam tests use to record sounds.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/SystemSound.h"

namespace tilebloom::platform {
namespace {

class RecordingPlayer final : public SoundPlayer {
 public:
  void Beep(std::uint32_t code) override { codes.push_back(code); }
  std::vector<std::uint32_t> codes;
};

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

TEST(SystemSoundTest, ARecordingPlayerReplacesTheRealOneProcessWide) {
  RecordingPlayer recorder;
  SoundPlayer* previous = SetSoundPlayer(&recorder);
  EXPECT_EQ(previous, nullptr);  // the real player
  MessageBeep(kSoundInformation);
  MessageBeep(kSoundSimpleBeep);
  EXPECT_EQ(SetSoundPlayer(previous), &recorder);
  EXPECT_EQ(recorder.codes, (std::vector<std::uint32_t>{64, 0xFFFFFFFF}));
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
