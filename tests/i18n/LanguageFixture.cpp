// The language tests' shared pieces.
#include "LanguageFixture.h"

#include <fstream>

#include "platform/services/Translate.h"

namespace tilebloom::ui {

void LanguageTest::StartTranslation() { platform::StartTranslation(platform::LocaleFolderFor(TILEBLOOM_PROGRAM)); }

std::vector<std::string> LanguageTest::Languages() {
  std::ifstream file(TILEBLOOM_LINGUAS);
  std::vector<std::string> languages;
  // Words are whitespace-separated; a word starting with '#' makes getline drop the rest of that
  // line, so "# de fr" adds nothing.
  for (std::string word; file >> word;) {
    if (word.starts_with('#')) {
      std::getline(file, word);
    } else {
      languages.push_back(word);
    }
  }
  // An unreadable file gives an empty list.
  return languages;
}

}  // namespace tilebloom::ui
