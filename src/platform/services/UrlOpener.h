// Hands an address to the desktop's default handler, behind an interface that tests implement.
#pragma once

#include <memory>
#include <string>

namespace tilebloom::platform {

// Opens an address.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

// The desktop's opener: hands each address to the default handler (xdg-open: the browser for an
// "http://" address, a new mail message for a "mailto:" one), returns at once and ignores
// failures. Tests hand the program a double that records the addresses instead.
std::unique_ptr<UrlOpener> MakeDesktopUrlOpener();

}  // namespace tilebloom::platform
