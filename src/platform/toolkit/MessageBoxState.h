// What the open message box shows, kept where test support can read it.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/MessageBox.h"

namespace tilebloom::platform {

class Window;

struct MessageBoxState {
  Window* window = nullptr;
  std::string caption;
  std::vector<std::string> lines;    // after "|" breaks and wrapping
  std::vector<std::string> buttons;  // labels as given, with their "&" marks
  MessageAnswer default_button = MessageAnswer::Ok;
  bool has_icon = false;
};

}  // namespace tilebloom::platform
