// One thread, many windows: events go to the window they belong to, input only to the top one.
#include "platform/toolkit/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "platform/toolkit/WindowImpl.h"

namespace tilebloom::platform {
namespace {

std::vector<Window::Impl*>& WindowStack() {
  static std::vector<Window::Impl*> stack;
  return stack;
}

std::function<void()>& IdleHook() {
  static std::function<void()> hook;
  return hook;
}

Window::Impl* ById(std::uint32_t id) {
  for (Window::Impl* window : WindowStack()) {
    if (window->sdl_id == id) return window;
  }
  return nullptr;
}

MouseButton ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

void RouteWindowEvent(const SDL_WindowEvent& event) {
  Window::Impl* window = ById(event.windowID);
  if (window == nullptr) return;
  const bool top = window == EventPump::Top();
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      // Disabled windows repaint too: only their input is taken away.
      window->RepaintIfDirty();
      window->Present();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (top) window->Queue(kSized, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (top) {
        window->Queue(kGainFocus, 0);
      } else if (EventPump::Top() != nullptr && EventPump::Top()->sdl != nullptr) {
        SDL_RaiseWindow(EventPump::Top()->sdl);
      }
      break;
    case SDL_WINDOWEVENT_LEAVE:
      window->OnMouseLeave();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (top) window->OnCloseRequest();
      break;
    default:
      break;
  }
}

void Route(const SDL_Event& event) {
  Window::Impl* top = EventPump::Top();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      RouteWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION: {
      Window::Impl* window = ById(event.motion.windowID);
      if (window != nullptr && window == top) {
        window->OnMouseMotion(event.motion.x - window->frame, event.motion.y - window->frame);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Window::Impl* window = ById(event.button.windowID);
      if (window == nullptr || window != top) break;
      const int x = event.button.x - window->frame;
      const int y = event.button.y - window->frame;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        window->OnMouseDown(x, y, ButtonOf(event.button.button));
      } else {
        window->OnMouseUp(x, y, ButtonOf(event.button.button));
      }
      break;
    }
    case SDL_QUIT:
      // Every window's loop takes the close down in turn, the top one first.
      for (Window::Impl* window : WindowStack()) window->Queue(kCloseDown, 0);
      break;
    case SDL_KEYDOWN:
      // Keys belong to the top window whatever window the system says has the focus.
      if (top == nullptr) break;
      if (event.key.repeat != 0 && event.key.keysym.sym != SDLK_TAB) break;
      top->OnKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0, (event.key.keysym.mod & KMOD_ALT) != 0);
      break;
    default:
      break;
  }
}

// Runs every window's delays; the result is the wait until the next one, -1 for none.
int RunTimers() {
  int next = -1;
  for (Window::Impl* window : WindowStack()) {
    const int wait = window->RunTimers();
    if (wait >= 0 && (next < 0 || wait < next)) next = wait;
  }
  return next;
}

void RepaintAll() {
  for (Window::Impl* window : WindowStack()) {
    // A released check control keeps its pressed look until its click is handled and the latch
    // flips, rather than showing its old state for a moment in between.
    if (window->shown && !window->LatchFlipWaits()) window->RepaintIfDirty();
  }
}

int DrainPending() {
  SDL_Event event;
  int count = 0;
  while (SDL_PollEvent(&event) != 0) {
    Route(event);
    ++count;
  }
  return count;
}

}  // namespace

void EventPump::Register(Window::Impl* window) {
  if (Window::Impl* below = Top()) below->OnDisabled();
  WindowStack().push_back(window);
}

void EventPump::Unregister(Window::Impl* window) {
  auto& stack = WindowStack();
  stack.erase(std::remove(stack.begin(), stack.end(), window), stack.end());
  if (Window::Impl* top = Top()) top->dirty = true;
}

void EventPump::ActivateTop() {
  Window::Impl* top = Top();
  if (top == nullptr || top->sdl == nullptr || !top->shown) return;
  SDL_RaiseWindow(top->sdl);
  // Without a window manager nobody else hands the keyboard focus back once the window that
  // had it is gone.
  SDL_SetWindowInputFocus(top->sdl);
}

Window::Impl* EventPump::Top() { return WindowStack().empty() ? nullptr : WindowStack().back(); }
const std::vector<Window::Impl*>& EventPump::Stack() { return WindowStack(); }

void EventPump::Pump(Window::Impl* waiter, bool block) {
  DrainPending();
  int next_timer = RunTimers();
  RepaintAll();
  if (!block || waiter == nullptr || !waiter->open || !waiter->queue.empty()) return;

  if (IdleHook()) {
    // A scripted test takes its next step, then we look again without a long sleep.
    std::function<void()> hook = IdleHook();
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

void EventPump::SetIdleHook(std::function<void()> hook) { IdleHook() = std::move(hook); }

}  // namespace tilebloom::platform
