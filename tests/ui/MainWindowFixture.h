// Runs the real Main under the dummy display with fake game services, scripted step by step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "platform/toolkit/Window.h"
#include "ui/MainWindowDefinition.h"

namespace tilebloom::ui {

using Step = std::function<void()>;

// How a tile control is drawn now: raised (off), sunken with the dither (on), or neither.
enum class Look { Off, On, Other };
inline std::ostream& operator<<(std::ostream& out, Look look) {
  return out << (look == Look::Off ? "off" : look == Look::On ? "on" : "other");
}

class MainWindowTest : public tilebloom::testing::ProgramTest {
 protected:
  // Runs Main, taking `steps` one per idle moment of whatever loop waits; the main window is
  // known from the first step on. Fails when Main returns before the last step or the script
  // runs out while a window still waits; checks that Main leaves the procedure names as it found
  // them and names itself while it runs.
  void PlayMain(std::vector<Step> steps);

  platform::Window& Main() const { return *main_; }
  void ClickControl(int control) const;
  void ClickTile(int slot) const { ClickControl(TileControl(slot)); }
  std::string Picture(int slot) const;        // the picture name tile `slot` shows
  std::vector<std::string> Pictures() const;  // all sixteen, slot 1 first
  Look TileLook(int slot) const;
  std::vector<std::uint32_t> TileCentre(int slot) const;  // the middle 21 by 21 pixels of a tile
  std::vector<Look> Looks() const;

 private:
  platform::Window* main_ = nullptr;
};

// The sixteen names a deal of identity order shows face up with this set's face prefix.
std::vector<std::string> IdentityFaces(const std::string& prefix);
std::vector<std::string> AllBacks();

}  // namespace tilebloom::ui
