// The language tests' shared pieces.
#include "LanguageFixture.h"

#include "platform/services/Translate.h"

namespace tilebloom::ui {

void LanguageTest::StartTranslation() { platform::StartTranslation(platform::LocaleFolderFor(TILEBLOOM_PROGRAM)); }

}  // namespace tilebloom::ui
