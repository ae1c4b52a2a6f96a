// Runs one window from opening to closing; each window derives from it and overrides a few steps.
#pragma once

#include <cstdint>
#include <string_view>

namespace tilebloom::platform {
class Window;
struct Event;
}  // namespace tilebloom::platform

namespace tilebloom::app {

class ErrorReporter;

// What a step tells the loop, by the numbers the classic runner gives them.
enum StepResult : std::uint8_t {
  kGoOn = 0,     // let the windowing layer's own handling of the event follow
  kStop = 3,     // end the event loop at once
  kHandled = 5,  // skip the windowing layer's own handling (TearDown: nothing to tear down)
};

// Bits of INITED.
enum InitedBit : std::uint8_t {
  kFirstShown = 1,
  kSizedOnce = 2,
};

class WindowRunner {
 public:
  WindowRunner(platform::Window& window, ErrorReporter& errors);
  virtual ~WindowRunner() = default;
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;

  virtual void EventLoop();
  virtual StepResult SetUp();
  virtual StepResult TearDown();
  virtual void FirstShow();
  virtual void Refresh(std::uint8_t force);
  virtual void RunWindow();
  virtual StepResult OnAccepted();
  virtual StepResult OnCloseRequest();
  virtual StepResult Dispatch();
  virtual StepResult OnFieldEvent();
  virtual StepResult OnWindowEvent();

  // The runner's state, written only by its own steps.
  std::int32_t FirstField() const { return FIRSTFIELD; }
  bool Opened() const { return OPENED != 0; }
  bool Dead() const { return DEAD != 0; }
  std::uint8_t Inited() const { return INITED; }
  const ErrorReporter* Errors() const { return ERRORS; }

 protected:
  // The set-up both windows share: name the procedure, run the default, open the window.
  // Returns non-zero when the default refused; the window's own set-up follows on zero.
  StepResult SetUpSequence(std::string_view procedure_name);
  // The tear-down both windows share: the default, then forget the procedure's name.
  StepResult TearDownSequence();
  // A window's own set-up may name another control than the first for the focus.
  void SetFirstField(std::int32_t control) { FIRSTFIELD = control; }

  const platform::Event& CurrentEvent() const;
  platform::Window& OwnWindow() { return window_; }

 private:
  platform::Window& window_;
  ErrorReporter& reporter_;
  bool lists_ready_ = false;  // the default SetUp has prepared the runner's own lists

  // The classic runner's fields, under their classic names; all zero until the steps set them.
  std::int32_t FIRSTFIELD = 0;   // the control that takes the focus when the window is first shown
  std::uint8_t OPENED = 0;       // 1 once SetUp has opened the window
  std::uint8_t DEAD = 0;         // 1 once the default TearDown has run
  std::uint8_t INITED = 0;       // InitedBit values
  std::uint8_t FORCEDRESET = 0;  // force the next Refresh adds to its own, then clears
  ErrorReporter* ERRORS = nullptr;
};

}  // namespace tilebloom::app
