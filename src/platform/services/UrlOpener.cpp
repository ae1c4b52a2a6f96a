// Hands an address to the desktop's default handler, behind an interface that tests implement.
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

}  // namespace

std::unique_ptr<UrlOpener> MakeDesktopUrlOpener() { return std::make_unique<DesktopOpener>(); }

}  // namespace tilebloom::platform
