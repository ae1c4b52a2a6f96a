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

class RecordingRunner : public WindowRunner {
 public:
  RecordingRunner(platform::Window& window, ErrorReporter& errors, std::string name = "Probe   ")
      : WindowRunner(window, errors), name_(std::move(name)) {}

  std::vector<std::string> calls;           // "SetUp", "OnAccepted 1/3" (event number/control) and so on
  std::uint8_t own_set_up = kGoOn;          // what the window's own set-up step returns
  std::optional<std::int32_t> first_field;  // replaces the sequence's FIRSTFIELD when set
  std::uint8_t close_result = kGoOn;
  std::function<std::uint8_t(int control)> on_accepted;  // none: the default step's result

  void EventLoop() override {
    calls.push_back("EventLoop");
    WindowRunner::EventLoop();
  }
  std::uint8_t SetUp() override {
    calls.push_back("SetUp");
    if (const std::uint8_t result = SetUpSequence(name_); result != kGoOn) return result;
    if (first_field) FIRSTFIELD = *first_field;
    return own_set_up;
  }
  std::uint8_t TearDown() override {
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
  std::uint8_t OnAccepted() override {
    calls.push_back("OnAccepted " + Current());
    const std::uint8_t result = WindowRunner::OnAccepted();
    return on_accepted ? on_accepted(CurrentEvent().control) : result;
  }
  std::uint8_t OnCloseRequest() override {
    calls.push_back("OnCloseRequest");
    WindowRunner::OnCloseRequest();
    return close_result;
  }
  std::uint8_t OnFieldEvent() override {
    calls.push_back("OnFieldEvent " + Current());
    return WindowRunner::OnFieldEvent();
  }
  std::uint8_t OnWindowEvent() override {
    calls.push_back("OnWindowEvent " + Current());
    return WindowRunner::OnWindowEvent();
  }

  // The calls noted since the last Take, which forgets them.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  std::string Current() const {
    return std::to_string(CurrentEvent().number) + "/" + std::to_string(CurrentEvent().control);
  }

  std::string name_;
};

}  // namespace tilebloom::app
