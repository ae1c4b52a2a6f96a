// The program's two global objects, alive from start-up to the end of the process.
#pragma once

namespace tilebloom::app {

class ErrorReporter;
class SettingsFile;

ErrorReporter& GlobalErrorReporter();
SettingsFile& GlobalSettingsFile();

}  // namespace tilebloom::app
