// Test support: doubles that keep what the program asked of the system sound and the address opener.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/SystemSound.h"
#include "platform/services/UrlOpener.h"
#include "platform/testing/ToolkitProbe.h"

namespace tilebloom::testing {

// Keeps every sound code instead of playing it, and whether a message box of `toolkit` was open
// as it played.
class RecordingSoundPlayer final : public platform::SoundPlayer {
 public:
  explicit RecordingSoundPlayer(const platform::ToolkitContext& toolkit) : toolkit_(toolkit) {}
  struct Played {
    std::uint32_t code = 0;
    bool box_open = false;
  };
  void Beep(std::uint32_t code) override {
    played.push_back({code, platform::testing::ToolkitProbe::OpenMessageBox(toolkit_).has_value()});
  }
  std::vector<std::uint32_t> Codes() const {
    std::vector<std::uint32_t> codes;
    for (const Played& sound : played) codes.push_back(sound.code);
    return codes;
  }
  std::vector<Played> played;

 private:
  const platform::ToolkitContext& toolkit_;
};

// Keeps every address it is asked to open instead of starting a program.
class RecordingOpener final : public platform::UrlOpener {
 public:
  void Open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string> opened;
};

}  // namespace tilebloom::testing
