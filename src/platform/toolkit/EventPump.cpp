// One thread, many windows: events go to the window they belong to, input only to the top one.
#include "platform/toolkit/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace tilebloom::platform {
namespace {

MouseButton ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

bool MovesFocus(SDL_Keycode key) {
  return key == SDLK_TAB || key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
}

}  // namespace

PumpedWindow* EventPump::ById(std::uint32_t id) const {
  for (PumpedWindow* window : windows_) {
    if (window->SystemId() == id) return window;
  }
  return nullptr;
}

void EventPump::RouteWindowEvent(const SDL_WindowEvent& event) {
  PumpedWindow* window = ById(event.windowID);
  if (window == nullptr) return;
  PumpedWindow* top = TopPumped();
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      window->OnExposed();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (window == top) window->OnSized();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (window == top) {
        window->OnFocusGained();
      } else if (top != nullptr) {
        top->Raise(false);
      }
      break;
    case SDL_WINDOWEVENT_LEAVE:
      window->OnMouseLeave();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (window == top) window->OnCloseRequest();
      break;
    default:
      break;
  }
}

void EventPump::Route(const SDL_Event& event) {
  PumpedWindow* top = TopPumped();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      RouteWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      if (PumpedWindow* window = ById(event.motion.windowID); window != nullptr && window == top) {
        window->OnMouseMotion(event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (PumpedWindow* window = ById(event.button.windowID); window != nullptr && window == top) {
        window->OnMouseButton(event.button.x, event.button.y, ButtonOf(event.button.button),
                              event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_QUIT:
      // Every window's loop takes the close down in turn, the top one first.
      for (PumpedWindow* window : windows_) window->OnEndProgram();
      break;
    case SDL_KEYDOWN:
      // Keys belong to the top window whatever window the system says has the focus.
      if (top == nullptr) break;
      // A held key repeats only where repeating means something: moving the focus.
      if (event.key.repeat != 0 && !MovesFocus(event.key.keysym.sym)) break;
      top->OnKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0);
      break;
    default:
      break;
  }
}

// Runs every window's delays; the result is the wait until the next one, -1 for none.
int EventPump::RunTimers() {
  int next = -1;
  for (PumpedWindow* window : windows_) {
    const int wait = window->RunTimers();
    if (wait >= 0 && (next < 0 || wait < next)) next = wait;
  }
  return next;
}

void EventPump::RepaintAll() {
  for (PumpedWindow* window : windows_) {
    // A released check control keeps its pressed look until its click is handled and the latch
    // flips, rather than showing its old state for a moment in between.
    if (window->IsShown() && !window->LatchFlipWaits()) window->RepaintIfDirty();
  }
}

int EventPump::DrainPending() {
  SDL_Event event;
  int count = 0;
  while (SDL_PollEvent(&event) != 0) {
    Route(event);
    ++count;
  }
  return count;
}

void EventPump::Register(PumpedWindow* window) {
  if (PumpedWindow* below = TopPumped()) below->OnCovered();
  windows_.push_back(window);
}

void EventPump::Unregister(PumpedWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  if (PumpedWindow* top = TopPumped()) top->OnUncovered();
}

void EventPump::ActivateTop() const {
  PumpedWindow* top = TopPumped();
  if (top == nullptr || !top->IsShown()) return;
  // Without a window manager nobody else hands the keyboard focus back once the window that
  // had it is gone.
  top->Raise(true);
}

void EventPump::Pump(PumpedWindow* waiter, bool block) {
  DrainPending();
  int next_timer = RunTimers();
  RepaintAll();
  if (!block || waiter == nullptr || !waiter->IsOpen() || waiter->HasEvent()) return;

  if (idle_hook_) {
    // A scripted test takes its next step, then we look again without a long sleep. The step may
    // replace the hook: it runs from a copy.
    std::function<void()> hook = idle_hook_;
    hook();
    if (DrainPending() == 0) SDL_Delay(1);
    RunTimers();
    RepaintAll();
    return;
  }

  // Sleep until input arrives; wake early only when a tooltip is due. With nothing due the
  // program sleeps for good: an idle game takes no processor time at all.
  SDL_Event event;
  const int timeout = next_timer >= 0 ? std::max(next_timer, 1) : -1;
  if (SDL_WaitEventTimeout(&event, timeout) != 0) Route(event);
  DrainPending();
  RunTimers();
  RepaintAll();
}

}  // namespace tilebloom::platform
