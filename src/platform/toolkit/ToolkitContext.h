// What the windowing layer keeps for the whole program, in one place, and the guards that swap it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/toolkit/DeviceScale.h"
#include "platform/toolkit/FontCache.h"

struct SDL_Cursor;

namespace tilebloom::platform {

class Font;
class PictureSource;
class Window;
struct FontSpec;
struct MessageBoxState;

class ToolkitContext {
 public:
  // The program's one context.
  static ToolkitContext& Get();

  // The open windows, the top one last: only the top one takes input.
  const std::vector<Window*>& Windows() const { return windows_; }
  Window* Top() const { return windows_.empty() ? nullptr : windows_.back(); }
  void PushWindow(Window* window);
  void RemoveWindow(Window* window);

  // Runs whenever a window loop is about to wait with nothing queued for it; empty for none.
  const std::function<void()>& IdleHook() const { return idle_hook_; }
  // Each setter returns what it replaces, for the guards below.
  std::function<void()> SetIdleHook(std::function<void()> hook);

  // Where windows and message boxes find their pictures; null draws nothing for a name.
  PictureSource* Pictures() const { return pictures_; }
  PictureSource* SetPictures(PictureSource* pictures);

  // SDL keeps the mouse for whichever window has the keyboard until the wish is withdrawn, so
  // every capture taken for a press goes through here and is given back the same way.
  bool MouseCaptured() const { return mouse_captured_; }
  void CaptureMouse(bool on);
  // The standard arrow pointer, made once.
  SDL_Cursor* ArrowCursor();

  // The open message boxes, the innermost last.
  const MessageBoxState* CurrentMessageBox() const { return boxes_.empty() ? nullptr : boxes_.back(); }
  void PushMessageBox(const MessageBoxState* box);
  void PopMessageBox();

  // Milliseconds for the toolkit's delays (tooltips): SDL's tick counter, or a counter moved by hand.
  std::uint64_t NowMs() const;
  bool SetFakeClock(bool on);
  void AdvanceFakeClock(std::uint64_t ms) { fake_now_ += ms; }

  // Fonts at the display's resolution: the font a definition asks for, null when none opens;
  // with a device scale, at that many times its pixel size.
  Font* FontFor(const FontSpec& wanted, int scale = 1) { return fonts_.Get(wanted, dpi_, scale); }
  // Dots per inch of the display, 96 where the display does not say or says something absurd.
  int Dpi() const { return dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }
  // How many screen pixels each layout pixel becomes, as the desktop asks (see ChooseScale), and
  // the screen's usable area (a side of 0: no limit). A window takes the largest scale up to
  // this one that lets it fit.
  int DeviceScale() const { return device_scale_; }
  const PixelSize& UsableArea() const { return usable_; }
  // Returns the scale it replaces, for ScopedDeviceScale.
  std::pair<int, PixelSize> SetDeviceScale(int scale, const PixelSize& usable);
  // The scale for a window whose client area is `client` layout pixels, with our own frame of
  // `own_frame` pixels around it (0 for a window with a title bar).
  int ScaleFor(const PixelSize& client, int own_frame) const;
  // Forgets every open font, at the end of the windowing layer; see FontCache::Clear.
  void ClearFonts(bool finish_fontconfig = true) { fonts_.Clear(finish_fontconfig); }

 private:
  std::vector<Window*> windows_;
  std::function<void()> idle_hook_;
  PictureSource* pictures_ = nullptr;
  bool mouse_captured_ = false;
  SDL_Cursor* arrow_ = nullptr;
  std::vector<const MessageBoxState*> boxes_;
  bool fake_clock_ = false;
  std::uint64_t fake_now_ = 1000;
  FontCache fonts_;
  int dpi_ = 96;
  int device_scale_ = 1;
  PixelSize usable_;
};

// Puts a picture source in place for the guard's lifetime, then the one it replaced.
class ScopedPictureSource {
 public:
  explicit ScopedPictureSource(PictureSource* pictures) : previous_(ToolkitContext::Get().SetPictures(pictures)) {}
  ~ScopedPictureSource() { ToolkitContext::Get().SetPictures(previous_); }
  ScopedPictureSource(const ScopedPictureSource&) = delete;
  ScopedPictureSource& operator=(const ScopedPictureSource&) = delete;

 private:
  PictureSource* previous_;
};

// Runs `hook` at every idle moment of a window loop for the guard's lifetime.
class ScopedIdleHook {
 public:
  explicit ScopedIdleHook(std::function<void()> hook) : previous_(ToolkitContext::Get().SetIdleHook(std::move(hook))) {}
  ~ScopedIdleHook() { ToolkitContext::Get().SetIdleHook(std::move(previous_)); }
  ScopedIdleHook(const ScopedIdleHook&) = delete;
  ScopedIdleHook& operator=(const ScopedIdleHook&) = delete;

 private:
  std::function<void()> previous_;
};

// The toolkit's delays follow a clock moved by hand (AdvanceFakeClock) for the guard's lifetime.
class ScopedFakeClock {
 public:
  ScopedFakeClock() : previous_(ToolkitContext::Get().SetFakeClock(true)) {}
  ~ScopedFakeClock() { ToolkitContext::Get().SetFakeClock(previous_); }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

 private:
  bool previous_;
};

// Puts a device scale and usable area in place for the guard's lifetime, then the ones it
// replaced. Windows built meanwhile take it; the default usable area sets no limit.
class ScopedDeviceScale {
 public:
  explicit ScopedDeviceScale(int scale, const PixelSize& usable = {})
      : previous_(ToolkitContext::Get().SetDeviceScale(scale, usable)) {}
  ~ScopedDeviceScale() { ToolkitContext::Get().SetDeviceScale(previous_.first, previous_.second); }
  ScopedDeviceScale(const ScopedDeviceScale&) = delete;
  ScopedDeviceScale& operator=(const ScopedDeviceScale&) = delete;

 private:
  std::pair<int, PixelSize> previous_;
};

}  // namespace tilebloom::platform
