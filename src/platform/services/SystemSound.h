// The system sound by code: the desktop's event sounds, behind an interface that tests implement.
#pragma once

#include <cstdint>
#include <memory>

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

// The desktop's player, through libcanberra, loaded at its first sound. Failures (no sound card,
// no sound theme, sounds muted) are ignored. Tests hand the program a double instead.
std::unique_ptr<SoundPlayer> MakeDesktopSoundPlayer();

}  // namespace tilebloom::platform
