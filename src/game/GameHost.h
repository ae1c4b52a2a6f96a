// What the game tells its window, and what it asks of the clock and chance: all in slots and times.
#pragma once

#include <cstdint>
#include <string_view>

namespace tilebloom::game {

// The answer to "play again?"; the numbers are those of the message box's Yes and No buttons, which
// the board keeps as the button pressed.
enum class BoxAnswer : std::int32_t { Yes = 6, No = 7 };

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Slot `slot`'s tile is to show `picture`, a face name or kBackPicture, from the next redisplay on.
  virtual void SetTilePicture(int slot, std::string_view picture) = 0;
  // Puts everything set so far on the screen now, the tiles' on/off latches included.
  virtual void Redisplay() = 0;
  // Plays the system sound with this code (64: information).
  virtual void Beep(int sound_code) = 0;
  // Every pair is found, `elapsed_hundredths` after the deal: the host congratulates the player
  // with the time in a modal box and returns the answer to whether to play again.
  virtual BoxAnswer GameWon(std::int32_t elapsed_hundredths) = 0;
  // Time of day in hundredths of a second since local midnight, plus one: 1 to 8,640,000.
  virtual std::int32_t Clock() = 0;
  // A random integer from low to high, both included, every value equally likely.
  virtual int Random(int low, int high) = 0;
  // Holds the program for this many hundredths of a second; input waits in the window's queue.
  virtual void Pause(int hundredths) = 0;
};

}  // namespace tilebloom::game
