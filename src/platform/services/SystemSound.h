// The system sound by code: the desktop's event sounds, behind a seam that tests replace.
#pragma once

#include <cstdint>

namespace tilebloom::platform {

// The classic sound codes.
inline constexpr std::uint32_t kSoundDefault = 0;
inline constexpr std::uint32_t kSoundError = 16;
inline constexpr std::uint32_t kSoundQuestion = 32;
inline constexpr std::uint32_t kSoundWarning = 48;
inline constexpr std::uint32_t kSoundInformation = 64;
inline constexpr std::uint32_t kSoundSimpleBeep = 0xFFFFFFFF;

// Plays the sound of a code.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Beep(std::uint32_t code) = 0;
};

// The freedesktop sound event of a code: 16 "dialog-error", 32 "dialog-question",
// 48 "dialog-warning", 64 "dialog-information", any other code "bell".
const char* SoundEventId(std::uint32_t code);

// Plays the sound of `code` through the current player. Failures (no sound card, no sound
// theme, sounds muted) are ignored.
void MessageBeep(std::uint32_t code);

// Replaces the process-wide player and returns the one it replaces. Null stands for the real
// player, which plays through libcanberra. For tests: a double that records the codes.
SoundPlayer* SetSoundPlayer(SoundPlayer* player);

}  // namespace tilebloom::platform
