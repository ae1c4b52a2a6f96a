// Shared set-up for the language tests: the dummy display, the real pictures, the build's catalogues.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/SystemSound.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::ui {

// Keeps the sound card out of the tests.
class SilentSoundPlayer final : public platform::SoundPlayer {
 public:
  void Beep(std::uint32_t) override {}
};

class LanguageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Reads the language from the environment and the catalogues from beside the built program,
  // as the program does at start-up.
  static void StartTranslation();
  // Runs `steps` one per idle moment of whatever loop waits (message boxes included).
  static void Script(std::vector<std::function<void()>> steps);
  static platform::Window& Top();
  static void ClickCentre(const platform::Window& window, int control);

  SilentSoundPlayer sounds_;
};

// The text split at its "|" line breaks.
std::vector<std::string> Lines(std::string_view text);

}  // namespace tilebloom::ui
