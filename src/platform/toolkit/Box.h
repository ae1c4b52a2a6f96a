// A rectangle in client-area pixels: where a control sits and what a drawing call covers.
#pragma once

namespace tilebloom::platform {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace tilebloom::platform
