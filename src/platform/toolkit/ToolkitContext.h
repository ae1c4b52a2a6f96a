// What the windowing layer keeps for one program: made in main (and by each test fixture) and
// handed to every window built in it.
#pragma once

#include <cstdint>

#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/FontCache.h"

struct SDL_Cursor;

namespace tilebloom::platform {

class PictureSource;

class ToolkitContext {
 public:
  ToolkitContext() = default;
  ~ToolkitContext();
  ToolkitContext(const ToolkitContext&) = delete;
  ToolkitContext& operator=(const ToolkitContext&) = delete;

  // The open windows and the routing of system events to them.
  EventPump& Pump() { return pump_; }
  const EventPump& Pump() const { return pump_; }
  // Fonts at the display's resolution.
  FontCache& Fonts() { return fonts_; }
  // The device scale the desktop asks for and the room on the screen: windows built from then on
  // take them.
  ScreenFit& Screen() { return screen_; }
  const ScreenFit& Screen() const { return screen_; }
  // The scale for a window whose client area is `client` layout pixels, with our own frame of
  // `own_frame` pixels around it (0 for a window with a title bar).
  int ScaleFor(const PixelSize& client, int own_frame) const;

  // Where windows and message boxes find their pictures; null draws nothing for a name.
  PictureSource* Pictures() const { return pictures_; }
  void SetPictures(PictureSource* pictures) { pictures_ = pictures; }

  // SDL keeps the mouse for whichever window has the keyboard until the wish is withdrawn, so
  // every capture taken for a press goes through here and is given back the same way.
  bool MouseCaptured() const { return mouse_captured_; }
  void CaptureMouse(bool on);
  // The standard arrow pointer, made once.
  SDL_Cursor* ArrowCursor();

  // Milliseconds for the toolkit's delays (tooltips): SDL's tick counter, or, once a test has
  // asked for it, a counter moved by hand.
  std::uint64_t NowMs() const;
  void UseHandMovedClock() { hand_moved_clock_ = true; }
  void AdvanceClock(std::uint64_t ms) { hand_moved_now_ += ms; }

 private:
  EventPump pump_;
  FontCache fonts_;
  ScreenFit screen_;
  PictureSource* pictures_ = nullptr;
  bool mouse_captured_ = false;
  SDL_Cursor* arrow_ = nullptr;
  bool hand_moved_clock_ = false;
  std::uint64_t hand_moved_now_ = 1000;
};

}  // namespace tilebloom::platform
