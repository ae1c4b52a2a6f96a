// Test support: the program's real windows under the dummy display, with doubles for the system.
#include "ProgramTest.h"

#include "app/ErrorReporter.h"
#include "app/Globals.h"
#include "ui/CataloguePictureSource.h"

namespace tilebloom::testing {
namespace {

ui::CataloguePictureSource& Catalogue() {
  static ui::CataloguePictureSource catalogue;
  return catalogue;
}

// Releases the global error reporter's tables once all tests have run.
class ReporterEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { app::GlobalErrorReporter().TearDown(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ReporterEnvironment);

}  // namespace

ProgramTest::ProgramTest() { toolkit_.SetPictures(&Catalogue()); }

void ProgramTest::SetUpTestSuite() {
  WindowingTest::SetUpTestSuite();
  app::GlobalErrorReporter().SetUp();
}

}  // namespace tilebloom::testing
