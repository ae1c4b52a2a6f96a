// Test support: the program's real windows under the dummy display, with doubles for the system.
#pragma once

#include "FakeGameServices.h"
#include "Recorders.h"
#include "WindowingTest.h"
#include "platform/testing/ScopedServices.h"
#include "ui/GameServices.h"

namespace tilebloom::testing {

// The catalogue's real pictures and the program's global error reporter; the system sound, the
// address opener and the game services are replaced by recorders and a fake for each test.
class ProgramTest : public WindowingTest {
 protected:
  ProgramTest();
  static void SetUpTestSuite();

  RecordingSoundPlayer sounds_{toolkit_};
  RecordingOpener opener_;
  FakeGameServices services_;

 private:
  platform::testing::ScopedSoundPlayer sounds_in_use_{&sounds_};
  platform::testing::ScopedUrlOpener opener_in_use_{&opener_};
  ui::ScopedGameServices services_in_use_{&services_};
};

}  // namespace tilebloom::testing
