// A runner for tests: notes every step it runs and answers as the test tells it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/WindowRunner.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::app {

// An event's name as the program spells it, or its number when it has none.
inline std::string EventName(int number) {
  switch (number) {
    case platform::kAccepted:
      return "kAccepted";
    case platform::kMouseReleased:
      return "kMouseReleased";
    case platform::kCloseWindow:
      return "kCloseWindow";
    case platform::kCloseDown:
      return "kCloseDown";
    case platform::kOpenWindow:
      return "kOpenWindow";
    case platform::kGainFocus:
      return "kGainFocus";
    case platform::kSized:
      return "kSized";
    default:
      return std::to_string(number);
  }
}

class RecordingRunner : public WindowRunner {
 public:
  RecordingRunner(platform::Window& window, ErrorReporter& errors, std::string name = "Probe   ")
      : WindowRunner(window, errors), name_(std::move(name)) {}

  std::vector<std::string> calls;           // "SetUp", "OnAccepted kAccepted/3" (event/control) and so on
  StepResult own_set_up = kGoOn;            // what the window's own set-up step returns
  std::optional<std::int32_t> first_field;  // replaces the sequence's FIRSTFIELD when set
  StepResult close_result = kGoOn;
  std::function<StepResult(int control)> on_accepted;  // none: the default step's result

  void EventLoop() override {
    calls.push_back("EventLoop");
    WindowRunner::EventLoop();
  }
  StepResult SetUp() override {
    calls.push_back("SetUp");
    if (const StepResult result = SetUpSequence(name_); result != kGoOn) return result;
    if (first_field) SetFirstField(*first_field);
    return own_set_up;
  }
  StepResult TearDown() override {
    calls.push_back("TearDown");
    return TearDownSequence();
  }
  void FirstShow() override {
    calls.push_back("FirstShow");
    WindowRunner::FirstShow();
  }
  void Refresh(std::uint8_t force) override {
    calls.push_back("Refresh " + std::to_string(force));
    WindowRunner::Refresh(force);
  }
  StepResult OnAccepted() override {
    calls.push_back("OnAccepted " + Current());
    const StepResult result = WindowRunner::OnAccepted();
    return on_accepted ? on_accepted(CurrentEvent().control) : result;
  }
  StepResult OnCloseRequest() override {
    calls.push_back("OnCloseRequest");
    WindowRunner::OnCloseRequest();
    return close_result;
  }
  StepResult OnFieldEvent() override {
    calls.push_back("OnFieldEvent " + Current());
    return WindowRunner::OnFieldEvent();
  }
  StepResult OnWindowEvent() override {
    calls.push_back("OnWindowEvent " + Current());
    return WindowRunner::OnWindowEvent();
  }

  // The calls noted since the last Take, which forgets them.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  std::string Current() const {
    return EventName(CurrentEvent().number) + "/" + std::to_string(CurrentEvent().control);
  }

  std::string name_;
};

}  // namespace tilebloom::app
