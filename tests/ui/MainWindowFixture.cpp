// The main window fixture's shared pieces.
#include "MainWindowFixture.h"

#include "app/ErrorReporter.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/Canvas.h"
#include "ui/MainWindow.h"

namespace tilebloom::ui {

using platform::testing::ToolkitProbe;

// Pushes "Caller" and counts the reporter's entries before Main runs, so the checks after it
// returns can confirm that Main popped back to that name and logged no new entries. The name is
// popped only after those checks.
void MainWindowTest::PlayMain(std::vector<Step> steps) {
  app::ErrorReporter& reporter = errors_;
  reporter.PushProcedureName("Caller");
  const std::size_t entries_before = reporter.Entries().size();
  // This step goes before the caller's steps, so main_ is set at the first idle moment, before any
  // step calls Main(). The check that Main names itself also runs while Main is still running.
  steps.insert(steps.begin(), [this, &reporter] {
    main_ = ToolkitProbe::TopWindow(toolkit_);
    EXPECT_EQ(reporter.CurrentProcedure(), "Main");
  });
  Script(std::move(steps));

  ui::Main(program_);

  script_.End();
  // Cleared so main_ never points at a window that closed when Main returned.
  main_ = nullptr;
  EXPECT_EQ(ToolkitProbe::TopWindow(toolkit_), nullptr) << "a window outlived Main";
  EXPECT_EQ(reporter.Entries().size(), entries_before);
  EXPECT_EQ(reporter.CurrentProcedure(), "Caller");
  reporter.PopProcedureName();
}

void MainWindowTest::ClickControl(int control) const { ClickCentre(Main(), control); }

std::string MainWindowTest::Picture(int slot) const { return Main().Inspect().PictureName(TileControl(slot)); }

std::vector<std::string> MainWindowTest::Pictures() const {
  std::vector<std::string> names;
  for (int slot = 1; slot <= 16; ++slot) names.push_back(Picture(slot));
  return names;
}

Look MainWindowTest::TileLook(int slot) const {
  const platform::Image shot = Main().Snapshot();
  const platform::Box box = Main().ControlBox(TileControl(slot));
  const int n = Main().DeviceScale();  // layout pixels to screen pixels
  // Off needs the highlight colour at the tile's top-left corner and no dither. On needs the
  // shadow colour and the dither. Any other mix, such as shadow without dither, is Other.
  const std::uint32_t corner = shot.At(box.x * n, box.y * n);
  // The left margin between the border and the centred picture shows the dither when on.
  const int margin_x = (box.x + 2) * n;
  // Two vertically adjacent layout pixels in the margin differ only when the dither pattern is
  // drawn.
  const bool dither = shot.At(margin_x, (box.y + 2) * n) != shot.At(margin_x, (box.y + 3) * n);
  if (corner == platform::kHighlight && !dither) return Look::Off;
  if (corner == platform::kShadow && dither) return Look::On;
  return Look::Other;
}

std::vector<std::uint32_t> MainWindowTest::TileCentre(int slot) const {
  const platform::Image shot = Main().Snapshot();
  const platform::Box box = Main().ControlBox(TileControl(slot));
  std::vector<std::uint32_t> pixels;
  for (int y = -10; y <= 10; ++y) {
    for (int x = -10; x <= 10; ++x) pixels.push_back(shot.At(box.x + box.width / 2 + x, box.y + box.height / 2 + y));
  }
  return pixels;
}

std::vector<Look> MainWindowTest::Looks() const {
  std::vector<Look> looks;
  for (int slot = 1; slot <= 16; ++slot) looks.push_back(TileLook(slot));
  return looks;
}

std::vector<std::string> IdentityFaces(const std::string& prefix) {
  std::vector<std::string> names;
  // Slots k and k + 8 share a face. With prefix "~", slots 1 and 9 both give "~1.bmp", and slots 8
  // and 16 both give "~8.bmp".
  for (int slot = 1; slot <= 16; ++slot) names.push_back(prefix + std::to_string((slot - 1) % 8 + 1) + ".bmp");
  return names;
}

std::vector<std::string> AllBacks() {
  // Not a braced list: that would read as two names.
  std::vector<std::string> backs(16, "~BACK.BMP");
  return backs;
}

}  // namespace tilebloom::ui
