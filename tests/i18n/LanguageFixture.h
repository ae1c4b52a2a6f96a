// Shared set-up for the language tests: the dummy display, the real pictures, the build's catalogues.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::ui {

class LanguageTest : public tilebloom::testing::ProgramTest {
 protected:
  // Reads the language from the environment and the catalogues from beside the built program,
  // as the program does at start-up.
  static void StartTranslation();
  // Every language of po/LINGUAS.
  static std::vector<std::string> Languages();
};

}  // namespace tilebloom::ui
