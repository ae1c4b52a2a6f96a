// The About window's procedure and runner: the maker's links and the licence box.
#include "ui/AboutWindow.h"

#include <memory>
#include <string>

#include "platform/services/SystemSound.h"
#include "platform/services/Translate.h"
#include "platform/services/UrlOpener.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Window.h"
#include "ui/AboutWindowDefinition.h"
#include "ui/MakerDetails.h"
#include "ui/ProgramServices.h"

namespace tilebloom::ui {

// The runner holds a reference to `window`, so it is released explicitly before the window it
// refers to goes out of scope; RunWindow returns only once the window has closed.
void AboutWindow(ProgramServices& program) {
  platform::Window window(program.toolkit, AboutWindowDefinition());
  auto runner = std::make_unique<AboutWindowRunner>(window, program);
  runner->RunWindow();
  runner.reset();
}

void OpenLink(platform::UrlOpener& opener, std::string_view address) {
  constexpr std::size_t kMaxAddress = 255;
  const auto end = address.find_last_not_of(' ');
  address = end == std::string_view::npos ? std::string_view{} : address.substr(0, end + 1);
  // The cut to 255 characters comes after the trim, so trailing spaces never use up the allowance;
  // a 300-character address keeps its first 255.
  opener.Open(std::string(address.substr(0, kMaxAddress)));
}

AboutWindowRunner::AboutWindowRunner(platform::Window& window, ProgramServices& program)
    : WindowRunner(window, program.errors), program_(program) {}

app::StepResult AboutWindowRunner::SetUp() {
  // Anything but kGoOn from the base sequence is returned at once and no link areas are made.
  if (const app::StepResult result = SetUpSequence("AboutWindow"); result != app::kGoOn) {
    return result;
  }
  CreateLinkArea(kMailArea, kMailLine);
  CreateLinkArea(kWebArea, kWebLine);
  return app::kGoOn;
}

// An invisible area over a contact line that reports every press and release on it.
void AboutWindowRunner::CreateLinkArea(int area, int line) {
  // The area takes the box that the contact line has at this moment. Mouse reporting makes presses
  // and releases on it reach OnFieldEvent. The leading "~" makes the picture lookup take the
  // cursor from the embedded items.
  OwnWindow().CreateRegion(area);
  OwnWindow().SetMouseReporting(area, true);
  OwnWindow().SetControlBox(area, OwnWindow().ControlBox(line));
  OwnWindow().SetHidden(area, false);
  OwnWindow().SetCursor(area, "~hand.cur");
}

app::StepResult AboutWindowRunner::TearDown() { return TearDownSequence(); }

app::StepResult AboutWindowRunner::OnAccepted() {
  // The base handler always runs first, and its result is returned unchanged whatever this method
  // does after it.
  const app::StepResult result = WindowRunner::OnAccepted();
  if (CurrentEvent().control == kLicenseButton) {
    program_.sound.Beep(platform::kSoundInformation);
    // Only the title is translated; the licence text goes to the box as it stands.
    platform::ShowMessageBox(program_.toolkit, kLicenseText, platform::Tr("License Agreement"), "",
                             platform::MessageButtons::Ok, platform::MessageAnswer::Ok);
  }
  return result;
}

app::StepResult AboutWindowRunner::OnFieldEvent() {
  const platform::Event& event = CurrentEvent();
  // Only a release opens a link, so one click opens it once; presses pass straight to the base
  // handler.
  if (event.number == platform::kMouseReleased) {
    if (event.control == kMailArea) {
      OpenLink(program_.opener, kMailLink);
    } else if (event.control == kWebArea) {
      OpenLink(program_.opener, kWebLink);
    }
  }
  return WindowRunner::OnFieldEvent();
}

}  // namespace tilebloom::ui
