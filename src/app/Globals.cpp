// The program's two global objects, alive from start-up to the end of the process.
#include "app/Globals.h"

#include "app/ErrorReporter.h"
#include "app/SettingsFile.h"

namespace tilebloom::app {

ErrorReporter& GlobalErrorReporter() {
  static ErrorReporter reporter;
  return reporter;
}

SettingsFile& GlobalSettingsFile() {
  static SettingsFile settings;
  return settings;
}

}  // namespace tilebloom::app
