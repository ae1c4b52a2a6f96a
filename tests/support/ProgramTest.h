// Test support: the program's real windows under the dummy display, with doubles for the system.
#pragma once

#include "FakeGameServices.h"
#include "Recorders.h"
#include "WindowingTest.h"
#include "app/ErrorReporter.h"
#include "ui/ProgramServices.h"

namespace tilebloom::testing {

// The catalogue's real pictures and an error reporter of the test's own; the system sound, the
// address opener and the game services are recorders and a fake, handed to the program's windows
// through `program_`.
class ProgramTest : public WindowingTest {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  app::ErrorReporter errors_;
  RecordingSoundPlayer sounds_{toolkit_};
  RecordingOpener opener_;
  FakeGameServices services_;
  ui::ProgramServices program_{
      .toolkit = toolkit_, .errors = errors_, .sound = sounds_, .opener = opener_, .game = services_};
};

}  // namespace tilebloom::testing
