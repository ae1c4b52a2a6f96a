// The About window's procedure and runner: the maker's links and the licence box.
#pragma once

#include <string_view>

#include "app/WindowRunner.h"

namespace tilebloom::platform {
class UrlOpener;
}

namespace tilebloom::ui {

struct ProgramServices;

// Shows the About window in front of the main window; returns when it has closed.
void AboutWindow(ProgramServices& program);

// Hands `address` to the desktop's handler: trailing spaces removed, at most 255 characters kept.
// The desktop's opener acts for the whole session, so no window is named. Failures change nothing.
void OpenLink(platform::UrlOpener& opener, std::string_view address);

// The About window's runner.
class AboutWindowRunner final : public app::WindowRunner {
 public:
  AboutWindowRunner(platform::Window& window, ProgramServices& program);

  app::StepResult SetUp() override;
  app::StepResult TearDown() override;
  app::StepResult OnAccepted() override;
  app::StepResult OnFieldEvent() override;

 private:
  void CreateLinkArea(int area, int line);

  ProgramServices& program_;
};

}  // namespace tilebloom::ui
