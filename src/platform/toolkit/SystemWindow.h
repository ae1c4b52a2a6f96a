// The system's window behind a toolkit window: created centred on its display, shown, presented, destroyed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/toolkit/Canvas.h"

struct SDL_Window;

namespace tilebloom::platform {

class PictureSource;

class SystemWindow {
 public:
  SystemWindow() = default;
  ~SystemWindow() { Destroy(); }
  SystemWindow(const SystemWindow&) = delete;
  SystemWindow& operator=(const SystemWindow&) = delete;

  // Creates the window hidden, centred on the primary display or, over an owner, on the
  // owner's display, with a title bar when there is a caption,
  // over `owner` (null for none) as far as the window manager cares; `name` is what task switchers
  // call a window without a caption; its icons come from `pictures` (null: none). False when the
  // system refuses.
  bool Create(const std::string* caption, const std::string& name, int width, int height, const SystemWindow* owner,
              PictureSource* pictures);
  void Show();
  void Destroy();
  bool Exists() const { return window_ != nullptr; }
  bool Shown() const { return shown_; }
  std::uint32_t Id() const { return id_; }
  SDL_Window* Handle() const { return window_; }

  // How many screen pixels make one of the points the system reports positions in: the
  // compositor's scale on native Wayland, else 1.
  int PixelsPerPoint() const { return points_; }

  // Brings the window to the front; with `keyboard`, hands it the keyboard focus too.
  void Raise(bool keyboard);
  // The window's own pixels inside a dialog frame `frame` layout pixels wide, when the client can
  // be painted there in place (see WindowSurface).
  std::optional<PixelView> Client(int frame, int scale, int width, int height) const;
  // Puts `client` on the screen inside a dialog frame `frame` layout pixels wide, at a device scale.
  void Present(const PixelView& client, int frame, int scale);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Window* owner_ = nullptr;
  std::uint32_t id_ = 0;
  int points_ = 1;
  bool shown_ = false;
};

}  // namespace tilebloom::platform
