// Hands an address to the desktop's default handler, behind a seam that tests replace.
#pragma once

#include <string>

namespace tilebloom::platform {

// Opens an address.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

// Asks the desktop to open `address` with its default handler (xdg-open: the browser for an
// "http://" address, a new mail message for a "mailto:" one). Returns at once; failures are ignored.
void OpenUrl(const std::string& address);

// Replaces the process-wide opener and returns the one it replaces. Null stands for the real
// one. For tests: a double that records the addresses instead of launching anything.
UrlOpener* SetUrlOpener(UrlOpener* opener);

}  // namespace tilebloom::platform
