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

// What a step tells the loop.
enum StepResult : std::uint8_t {
  kGoOn = 0,     // let the windowing layer's own handling of the event follow
  kStop = 3,     // end the event loop at once
  kHandled = 5,  // skip the windowing layer's own handling (TearDown: nothing to tear down)
};

// Bits of INITED.
inline constexpr std::uint8_t kFirstShown = 1;
inline constexpr std::uint8_t kSizedOnce = 2;

class WindowRunner {
 public:
  WindowRunner(platform::Window& window, ErrorReporter& errors);
  virtual ~WindowRunner() = default;
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;

  virtual void EventLoop();
  virtual std::uint8_t SetUp();
  virtual std::uint8_t TearDown();
  virtual void FirstShow();
  virtual void Refresh(std::uint8_t force);
  virtual void RunWindow();
  virtual std::uint8_t OnAccepted();
  virtual std::uint8_t OnCloseRequest();
  virtual std::uint8_t Dispatch();
  virtual std::uint8_t OnFieldEvent();
  virtual std::uint8_t OnWindowEvent();

  std::int32_t FIRSTFIELD = 0;
  std::uint8_t OPENED = 0;
  std::uint8_t DEAD = 0;
  std::uint8_t INITED = 0;
  std::uint8_t FORCEDRESET = 0;
  ErrorReporter* ERRORS = nullptr;

 protected:
  // The set-up both windows share: name the procedure, run the default, open the window.
  // Returns non-zero when the default refused; the window's own set-up follows on zero.
  std::uint8_t SetUpSequence(std::string_view procedure_name);
  // The tear-down both windows share: the default, then forget the procedure's name.
  std::uint8_t TearDownSequence();

  const platform::Event& CurrentEvent() const;
  platform::Window& OwnWindow() { return window_; }

 private:
  platform::Window& window_;
  ErrorReporter& reporter_;
  bool lists_ready_ = false;  // the default SetUp has prepared the runner's own lists
};

}  // namespace tilebloom::app
