// Test support: reads what a window's input state and the open message box are now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::platform::testing {

struct MessageBoxInfo {
  Window* window = nullptr;
  std::string caption;
  std::string text;                  // the lines joined with "|"
  std::vector<std::string> lines;    // as shown, after wrapping
  std::vector<std::string> buttons;  // labels with their "&" marks
  MessageAnswer default_button = MessageAnswer::Ok;
  bool has_icon = false;
};

class ToolkitProbe {
 public:
  static int Hovered(const Window& window);  // 0 for none
  static int Pressed(const Window& window);  // push button or check control held down
  static int Focused(const Window& window);
  static bool FocusMarkShown(const Window& window);
  static std::string Tooltip(const Window& window);  // empty while none is shown
  static Box TooltipBox(const Window& window);       // on the screen; empty while none is shown
  // The system window on the screen, our own frame included; empty while it does not exist.
  static Box SystemBox(const Window& window);
  // The pointer name chosen for a control, and whether it found a pointer (else the arrow).
  static std::string CursorName(const Window& window, int control);
  static bool CursorFound(const Window& window, int control);
  static std::string PictureName(const Window& window, int control);
  static bool HasPicture(const Window& window, int control);
  static bool IsHidden(const Window& window, int control);
  static bool IsEnabled(const Window& window);
  static bool IsShown(const Window& window);
  // The X window behind a window, 0 when it has none (not open, or not on X11).
  static std::uint64_t X11Id(const Window& window);
  // What the window last put on the screen, its client area only, in screen pixels; empty while
  // it is not shown.
  static Image Presented(const Window& window);
  static Window* TopWindow(const ToolkitContext& toolkit);
  // Whether the toolkit has asked the system to keep the mouse for a held press.
  static bool MouseCaptured(const ToolkitContext& toolkit);
  // The message box in front of `toolkit`'s other windows, if the top window is one.
  static std::optional<MessageBoxInfo> OpenMessageBox(const ToolkitContext& toolkit);
};

}  // namespace tilebloom::platform::testing
