// Shared set-up for About window tests: the dummy display, the real pictures and recording services.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/SystemSound.h"
#include "platform/services/UrlOpener.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::ui {

// Keeps every address it is asked to open instead of starting a program.
class RecordingOpener final : public platform::UrlOpener {
 public:
  void Open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string> opened;
};

// Keeps every sound code, and whether a message box was already open when it played.
class RecordingSoundPlayer final : public platform::SoundPlayer {
 public:
  struct Played {
    std::uint32_t code = 0;
    bool box_open = false;
  };
  void Beep(std::uint32_t code) override;
  std::vector<Played> played;
};

class AboutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Runs `steps` one per idle moment of whatever loop waits; running out fails the test and
  // presses Enter and Escape, so a window or box left open cannot hang the suite.
  static void Script(std::vector<std::function<void()>> steps);
  // The program's top window now; fails the test when there is none.
  static platform::Window& Top();
  // Centre of a control in client pixels.
  static std::pair<int, int> Centre(const platform::Window& window, int control);

  RecordingOpener opener_;
  RecordingSoundPlayer sounds_;
};

}  // namespace tilebloom::ui
