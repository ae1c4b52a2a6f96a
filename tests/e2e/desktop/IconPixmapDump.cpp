// Writes the icon a window's WM_HINTS carries, its pixmap under its mask, as an RGBA PAM picture,
// so the desktop tests can compare it with the program's icon.
// Usage: icon_pixmap_dump WINDOW_ID OUT.pam   (exit 1 when the window carries no icon pixmap and mask)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

// One 8-bit channel out of the bits of a true-colour visual's mask.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>((((pixel & mask) >> shift) * 255 + top / 2) / top);
}

bool Size(Display* display, Pixmap pixmap, unsigned& width, unsigned& height, unsigned& depth) {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned border = 0;
  return XGetGeometry(display, pixmap, &root, &x, &y, &width, &height, &border, &depth) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XWMHints* hints = XGetWMHints(display, window);
  if (hints == nullptr || (hints->flags & IconPixmapHint) == 0 || (hints->flags & IconMaskHint) == 0) {
    std::fprintf(stderr, "no icon pixmap and mask in WM_HINTS\n");
    return 1;
  }
  unsigned width = 0;
  unsigned height = 0;
  unsigned depth = 0;
  unsigned mask_width = 0;
  unsigned mask_height = 0;
  unsigned mask_depth = 0;
  if (!Size(display, hints->icon_pixmap, width, height, depth) ||
      !Size(display, hints->icon_mask, mask_width, mask_height, mask_depth) || mask_width != width ||
      mask_height != height || mask_depth != 1) {
    std::fprintf(stderr, "the icon's pixmap and mask do not go together\n");
    return 1;
  }
  XImage* picture = XGetImage(display, hints->icon_pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
  XImage* mask = XGetImage(display, hints->icon_mask, 0, 0, width, height, 1, XYPixmap);
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  if (picture == nullptr || mask == nullptr) return 1;
  FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 2;
  std::fprintf(out, "P7\nWIDTH %u\nHEIGHT %u\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width, height);
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(picture, static_cast<int>(x), static_cast<int>(y));
      const bool shown = XGetPixel(mask, static_cast<int>(x), static_cast<int>(y)) != 0;
      std::fputc(static_cast<int>(Channel(pixel, visual->red_mask)), out);
      std::fputc(static_cast<int>(Channel(pixel, visual->green_mask)), out);
      std::fputc(static_cast<int>(Channel(pixel, visual->blue_mask)), out);
      std::fputc(shown ? 255 : 0, out);
    }
  }
  std::fclose(out);
  std::printf("%ux%u\n", width, height);
  XDestroyImage(picture);
  XDestroyImage(mask);
  XFree(hints);
  XCloseDisplay(display);
  return 0;
}
