// A read-only view of a window's inner state, for tests and benchmarks: what the pointer, the keys
// and the delays have done to it, and what it put on the screen. A message box also reads here
// which system window lies below it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/Image.h"
#include "platform/toolkit/Box.h"
#include "platform/toolkit/WindowDefinition.h"

namespace tilebloom::platform {

struct WindowParts;

class WindowInspector {
 public:
  explicit WindowInspector(const WindowParts& parts) : parts_(parts) {}

  int Hovered() const;  // 0 for none
  int Pressed() const;  // the push button or check control held down with the pointer on it
  int Focused() const;
  bool FocusMarkShown() const;
  std::string Tooltip() const;  // empty while none is shown
  Box TooltipBox() const;       // on the screen; empty while none is shown
  // Whether the window is open and the top one, the only one that takes input.
  bool IsEnabled() const;
  bool IsShown() const;
  // Whether an event waits for the window's runner.
  bool HasEvent() const;

  // What the window was built from.
  const WindowDef& Definition() const;

  // Per control: the pointer name chosen, and whether it found a pointer (else the arrow); the
  // picture's name and whether it found one; hidden (also when there is no such control).
  std::string CursorName(int control) const;
  bool CursorFound(int control) const;
  std::string PictureName(int control) const;
  bool HasPicture(int control) const;
  bool IsHidden(int control) const;

  // The system window: its id in system events, 0 while it does not exist; where it lies on the
  // screen, our own frame included, empty while it does not exist; our own frame's width in
  // screen pixels; the X window behind it, 0 when it has none (not open, or not on X11).
  std::uint32_t SystemId() const;
  Box SystemBox() const;
  int FramePixels() const;
  std::uint64_t X11Id() const;
  // What the window last put on the screen, its client area only, in screen pixels; empty while
  // it is not shown.
  Image Presented() const;

 private:
  const WindowParts& parts_;
};

}  // namespace tilebloom::platform
