// The language tests' shared pieces.
#include "LanguageFixture.h"

#include "platform/services/Translate.h"

namespace tilebloom::ui {

void LanguageTest::StartTranslation() { platform::StartTranslation(platform::LocaleFolderFor(TILEBLOOM_PROGRAM)); }

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return lines;
    start = bar + 1;
  }
}

}  // namespace tilebloom::ui
