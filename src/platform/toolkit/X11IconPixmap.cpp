// The icon pixmap and mask of WM_HINTS: the only icon some window managers read (IceWM, metacity).
#include "platform/toolkit/X11IconPixmap.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tilebloom::platform {
namespace {

// The pixmaps of the one connection that made them; they live as long as it does.
struct IconPixmaps {
  Display* display = nullptr;
  Pixmap icon = 0;
  Pixmap mask = 0;
};
IconPixmaps shared;

// One 8-bit channel scaled into the bits of a true-colour visual's mask.
unsigned long Channel(std::uint32_t value, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  return ((value * top + 127) / 255) << shift;
}

// The picture at the screen's depth; see-through pixels get their colour all the same, as the
// mask hides them.
Pixmap MakeIcon(Display* display, const Image& icon) {
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return 0;
  XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(icon.width), static_cast<unsigned>(icon.height), 32, 0);
  if (image == nullptr) return 0;
  image->data = static_cast<char*>(
      std::calloc(static_cast<std::size_t>(image->bytes_per_line), static_cast<std::size_t>(icon.height)));
  if (image->data == nullptr) {
    XDestroyImage(image);
    return 0;
  }
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::uint32_t argb = icon.At(x, y);
      XPutPixel(image, x, y,
                Channel((argb >> 16) & 0xFF, visual->red_mask) | Channel((argb >> 8) & 0xFF, visual->green_mask) |
                    Channel(argb & 0xFF, visual->blue_mask));
    }
  }
  const Pixmap pixmap = XCreatePixmap(display, RootWindow(display, screen), static_cast<unsigned>(icon.width),
                                      static_cast<unsigned>(icon.height), static_cast<unsigned>(depth));
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(icon.width),
            static_cast<unsigned>(icon.height));
  XFreeGC(display, gc);
  XDestroyImage(image);  // frees the pixels too
  return pixmap;
}

// One bit a pixel, set where the picture is at least half opaque; rows padded to whole bytes,
// the first pixel in the lowest bit, as XCreateBitmapFromData reads them.
Pixmap MakeMask(Display* display, const Image& icon) {
  const int row_bytes = (icon.width + 7) / 8;
  std::vector<unsigned char> bits(static_cast<std::size_t>(row_bytes) * static_cast<std::size_t>(icon.height), 0);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if ((icon.At(x, y) >> 24) < 128) continue;
      unsigned char& byte =
          bits[(static_cast<std::size_t>(y) * static_cast<std::size_t>(row_bytes)) + static_cast<std::size_t>(x / 8)];
      byte = static_cast<unsigned char>(byte | (1U << (x % 8)));
    }
  }
  return XCreateBitmapFromData(display, RootWindow(display, DefaultScreen(display)),
                               reinterpret_cast<const char*>(bits.data()), static_cast<unsigned>(icon.width),
                               static_cast<unsigned>(icon.height));
}

}  // namespace

void SetIconPixmap(Display* display, unsigned long window, const Image& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  // Pixmaps of another connection went with it (ReleaseIconPixmaps ran before it closed).
  if (shared.display != display) shared = {display, MakeIcon(display, icon), MakeMask(display, icon)};
  if (shared.icon == 0) return;
  XWMHints* hints = XGetWMHints(display, window);
  XWMHints fresh{};
  XWMHints& wanted = hints != nullptr ? *hints : fresh;
  wanted.flags |= IconPixmapHint | IconMaskHint;
  wanted.icon_pixmap = shared.icon;
  wanted.icon_mask = shared.mask;
  XSetWMHints(display, window, &wanted);
  if (hints != nullptr) XFree(hints);
}

void ReleaseIconPixmaps() {
  if (shared.display != nullptr) {
    if (shared.icon != 0) XFreePixmap(shared.display, shared.icon);
    if (shared.mask != 0) XFreePixmap(shared.display, shared.mask);
  }
  shared = {};
}

}  // namespace tilebloom::platform
