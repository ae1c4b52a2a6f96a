// Test support: the program's real windows under the dummy display, with doubles for the system.
#include "ProgramTest.h"

#include "ui/CataloguePictureSource.h"

namespace tilebloom::testing {
namespace {

// Decoded pictures are kept for the whole run: every test shows the same ones.
ui::CataloguePictureSource& Catalogue() {
  static ui::CataloguePictureSource catalogue;
  return catalogue;
}

}  // namespace

ProgramTest::ProgramTest() {
  toolkit_.SetPictures(&Catalogue());
  errors_.SetUp();
}

ProgramTest::~ProgramTest() { errors_.TearDown(); }

}  // namespace tilebloom::testing
