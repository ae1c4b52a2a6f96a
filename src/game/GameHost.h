// The game's only way out to its window and the platform: tile pictures, redisplay, sound, boxes, time, chance.
#pragma once

#include <cstdint>
#include <string_view>

namespace tilebloom::game {

enum class BoxButtons { Ok, YesNo };
// Same numbers as the platform's message box answers, so the board can keep the button pressed.
enum class BoxAnswer : std::int32_t { Ok = 1, Yes = 6, No = 7 };

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Shows the named picture on a control of the main window (tiles are controls 11 to 26).
  virtual void SetPicture(int control, std::string_view picture) = 0;
  // Repaints the whole window now, tile on/off looks included, so what was set is on the screen.
  virtual void Redisplay() = 0;
  // Plays the system sound with this code (64: information).
  virtual void Beep(int sound_code) = 0;
  // A modal box; "|" in the text breaks the line. Returns the button pressed.
  virtual BoxAnswer ShowMessageBox(std::string_view text, std::string_view caption, std::string_view icon,
                                   BoxButtons buttons, BoxAnswer default_button) = 0;
  // Time of day in hundredths of a second since local midnight, plus one: 1 to 8,640,000.
  virtual std::int32_t Clock() = 0;
  // A random integer from low to high, both included, every value equally likely.
  virtual int Random(int low, int high) = 0;
  // Holds the program for this many hundredths of a second; input waits in the window's queue.
  virtual void Pause(int hundredths) = 0;
};

}  // namespace tilebloom::game
