// The About window's procedure and runner: the maker's links and the licence box.
#pragma once

#include <string_view>

#include "app/WindowRunner.h"

namespace tilebloom::platform {
class ToolkitContext;
}

namespace tilebloom::ui {

// Shows the About window in front of the main window, in its toolkit context; returns when it
// has closed.
void AboutWindow(platform::ToolkitContext& toolkit);

// Hands `address` to the desktop's handler: trailing spaces removed, at most 255 characters kept.
// The desktop's opener acts for the whole session, so no window is named. Failures change nothing.
void OpenLink(std::string_view address);

// The About window's runner.
class AboutWindowRunner final : public app::WindowRunner {
 public:
  AboutWindowRunner(platform::Window& window, app::ErrorReporter& errors);

  app::StepResult SetUp() override;
  app::StepResult TearDown() override;
  app::StepResult OnAccepted() override;
  app::StepResult OnFieldEvent() override;

 private:
  void CreateLinkArea(int area, int line);
};

}  // namespace tilebloom::ui
