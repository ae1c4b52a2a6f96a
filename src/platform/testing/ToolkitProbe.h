// Test support: reads what the toolkit as a whole holds now: the top window, the mouse capture and
// the open message box. A window's own state is read through Window::Inspect.
#pragma once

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
  // The window that takes input now, null for none.
  static Window* TopWindow(const ToolkitContext& toolkit);
  // Whether the toolkit has asked the system to keep the mouse for a held press.
  static bool MouseCaptured(const ToolkitContext& toolkit);
  // The message box in front of `toolkit`'s other windows, if the top window is one.
  static std::optional<MessageBoxInfo> OpenMessageBox(const ToolkitContext& toolkit);
};

}  // namespace tilebloom::platform::testing
