// What the program's windows use beyond their own window, made once in main; tests hand in doubles.
#pragma once

namespace tilebloom::app {
class ErrorReporter;
}

namespace tilebloom::platform {
class SoundPlayer;
class ToolkitContext;
class UrlOpener;
}  // namespace tilebloom::platform

namespace tilebloom::ui {

class GameServices;

struct ProgramServices {
  platform::ToolkitContext& toolkit;  // every window and message box is built in it
  app::ErrorReporter& errors;         // the program's one error reporter
  platform::SoundPlayer& sound;
  platform::UrlOpener& opener;
  GameServices& game;  // the clock, the pause and the random draw
};

}  // namespace tilebloom::ui
