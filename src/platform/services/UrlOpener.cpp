// Hands an address to the desktop's default handler, behind a seam that tests replace.
#include "platform/services/UrlOpener.h"

#include <SDL.h>

namespace tilebloom::platform {
namespace {

// SDL_OpenURL needs no SDL_Init: on Linux it starts "xdg-open" with the address as its one
// argument (no shell) in a detached grandchild and waits only for the short-lived child.
class DesktopOpener final : public UrlOpener {
 public:
  void Open(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

DesktopOpener real_opener;
UrlOpener* current_opener = nullptr;

}  // namespace

void OpenUrl(const std::string& address) {
  if (current_opener != nullptr) {
    current_opener->Open(address);
  } else {
    real_opener.Open(address);
  }
}

UrlOpener* SetUrlOpener(UrlOpener* opener) {
  UrlOpener* previous = current_opener;
  current_opener = opener;
  return previous;
}

}  // namespace tilebloom::platform
