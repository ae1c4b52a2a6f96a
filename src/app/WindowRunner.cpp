// Runs one window from opening to closing; each window derives from it and overrides a few steps.
#include "app/WindowRunner.h"

#include "app/ErrorReporter.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::app {

WindowRunner::WindowRunner(platform::Window& window, ErrorReporter& errors) : window_(window), reporter_(errors) {}

void WindowRunner::RunWindow() {
  if (SetUp() == kGoOn) EventLoop();
  TearDown();
}

void WindowRunner::EventLoop() {
  if (DEAD) return;
  while (window_.IsOpen()) {
    const platform::Event event = window_.WaitEvent();
    const StepResult result = Dispatch();
    if (result == kStop) return;
    if (result != kHandled) window_.DefaultHandling(event);
    if (window_.IsOpen()) window_.AfterEvent();
  }
}

StepResult WindowRunner::Dispatch() {
  const platform::Event& event = CurrentEvent();
  if (event.control == 0) {
    if (const StepResult result = OnWindowEvent(); result != kGoOn) return result;
  }
  if (event.number == platform::kAccepted) {
    if (const StepResult result = OnAccepted(); result != kGoOn) return result;
  }
  if (event.control != 0) return OnFieldEvent();
  return kGoOn;
}

StepResult WindowRunner::OnWindowEvent() {
  switch (CurrentEvent().number) {
    case platform::kOpenWindow:
      if (!(INITED & kFirstShown)) FirstShow();
      if (FIRSTFIELD != 0) window_.SetFocus(FIRSTFIELD);
      return kGoOn;
    case platform::kGainFocus:
      if (INITED & kFirstShown) {
        Refresh(0);
      } else {
        FirstShow();
      }
      return kGoOn;
    case platform::kSized:
      if (INITED & kSizedOnce) {
        Refresh(0);
      } else {
        INITED |= kSizedOnce;
      }
      return kGoOn;
    case platform::kCloseWindow:
    case platform::kCloseDown:
      return OnCloseRequest();
    default:
      return kGoOn;
  }
}

// Neither window edits anything that could be lost, so every close is granted at once.
StepResult WindowRunner::OnCloseRequest() { return kGoOn; }

StepResult WindowRunner::OnAccepted() { return kGoOn; }

StepResult WindowRunner::OnFieldEvent() { return kGoOn; }

void WindowRunner::FirstShow() {
  Refresh(0);
  INITED |= kFirstShown;
}

// A full redisplay draws every control whatever the force asks, so the force and FORCEDRESET
// change nothing on the screen; the step still uses up FORCEDRESET as it promises.
void WindowRunner::Refresh(std::uint8_t) {
  FORCEDRESET = 0;
  window_.Redisplay();
}

StepResult WindowRunner::SetUp() {
  lists_ready_ = true;
  return kGoOn;
}

StepResult WindowRunner::TearDown() {
  if (DEAD || !lists_ready_) return kHandled;
  lists_ready_ = false;
  DEAD = 1;
  return kGoOn;
}

StepResult WindowRunner::SetUpSequence(std::string_view procedure_name) {
  reporter_.PushProcedureName(procedure_name);
  if (const StepResult result = WindowRunner::SetUp(); result != kGoOn) return result;
  FIRSTFIELD = 1;
  ERRORS = &reporter_;
  window_.Open();
  OPENED = 1;
  return kGoOn;
}

StepResult WindowRunner::TearDownSequence() {
  const StepResult result = WindowRunner::TearDown();
  if (result == kGoOn) reporter_.PopProcedureName();
  return result;
}

const platform::Event& WindowRunner::CurrentEvent() const { return window_.CurrentEvent(); }

}  // namespace tilebloom::app
