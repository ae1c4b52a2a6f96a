// Under a real X server: the board window has its pixel size and a real click reaches the loop.
// Usage: toolkit_x11_smoke [screenshot.png] [box-screenshot.png]
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SampleWindows.h"
#include "platform/testing/MemoryPictureSource.h"
#include "platform/testing/ToolkitDriver.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

using namespace tilebloom::platform;

namespace {

// Counts failed checks; main turns any nonzero count into exit status 1.
int failures = 0;

void Check(bool ok, const std::string& what) {
  // The output is printed one result per line, so a run shows every check, not only the first
  // failure.
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok) ++failures;
}

std::string Run(const std::string& command) {
  std::string out;
  // If popen fails, the result is an empty string, which makes any Field lookup on it give -1.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
  }
  return out;
}

int Field(const std::string& text, const std::string& name) {
  // Only the first occurrence of the name is used; atoi reads the digits right after it, skipping
  // leading spaces.
  const std::size_t at = text.find(name);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size());
}

// The board window's size, a real click, and the congratulation box, in `toolkit`.
void SmokeTest(ToolkitContext& toolkit, int argc, char** argv) {
  std::array<std::uint8_t, 16> latches{};
  Window board(toolkit, tilebloom::testing::SampleWindows::Board(), latches);
  board.Open();
  Check(board.WaitEvent().number == kOpenWindow, "first event is open window");
  board.Redisplay();
  // Latching a tile and redrawing means the screenshot and the X window show a latched tile as
  // well as plain ones.
  latches[5] = 1;
  board.Redisplay();

  const std::string id = std::to_string(board.Inspect().X11Id());
  const std::string info = Run("xwininfo -id " + id);
  // The same 303 by 309 that the dialog-unit tests compute, now measured by the X server itself.
  Check(Field(info, "Width: ") == 303 && Field(info, "Height: ") == 309,
        "X window is 303 x 309 (" + std::to_string(Field(info, "Width: ")) + " x " +
            std::to_string(Field(info, "Height: ")) + ")");
  // WM_CLASS is printed for the log only; no check depends on it.
  const std::string wm_class = Run("xprop -id " + id + " WM_CLASS 2>/dev/null");
  std::printf("     %s", wm_class.c_str());
  if (argc > 1) Run(std::string("import -window root ") + argv[1]);

  const Box tile = board.ControlBox(13);
  // The click lands 20 pixels into the tile's box, inside a tile of 62 by 59 pixels.
  Run("xdotool mousemove --window " + id + " " + std::to_string(tile.x + 20) + " " + std::to_string(tile.y + 20) +
      " click 1");
  bool accepted = false;
  // Other events may come before the click's, so up to ten are taken; each still gets AfterEvent,
  // as a runner's loop would do.
  for (int i = 0; i < 10 && !accepted; ++i) {
    const Event event = board.WaitEvent();
    accepted = event.number == kAccepted && event.control == 13;
    board.AfterEvent();
  }
  Check(accepted, "a real click on tile 13 comes out as accepted");
  Check(latches[2] == 1, "the tile's byte flipped");

  if (argc > 2) {
    // The congratulation box, photographed from inside its own loop, then answered.
    bool photographed = false;
    // The hook runs while the message box's own loop is idle; the flag makes it photograph and
    // press Enter only once.
    toolkit.Pump().SetIdleHook([&] {
      if (photographed) return;
      photographed = true;
      Run(std::string("import -window root ") + argv[2]);
      testing::ToolkitDriver::PressKey(testing::Key::Enter);
    });
    const MessageAnswer answer =
        ShowMessageBox(toolkit, "CONGRATULATIONS!|You did it in  0:01:23||Do you want to play again?", "WOW", "",
                       MessageButtons::YesNo, MessageAnswer::Yes);
    // Enter takes the default button, given as Yes in the call.
    Check(answer == MessageAnswer::Yes, "message box answered by Enter");
    // Clearing the hook keeps later loops from pressing Enter.
    toolkit.Pump().SetIdleHook({});
  }
  board.DefaultHandling({kCloseWindow, 0});
}

}  // namespace

int main(int argc, char** argv) {
  // With no handler set, SIGALRM ends the process after 40 seconds, even if WaitEvent blocks.
  alarm(40);  // a lost click must not hang the suite
  {
    // The inner scope destroys the context before StopWindowing, the same order
    // StartEnvironmentTest uses.
    ToolkitContext toolkit;
    if (StartWindowing(toolkit) != WindowingFailure::None) {
      std::printf("FAIL no display\n");
      return 1;
    }
    testing::MemoryPictureSource pictures;
    toolkit.SetPictures(&pictures);
    SmokeTest(toolkit, argc, argv);
  }
  StopWindowing();
  return failures == 0 ? 0 : 1;
}
