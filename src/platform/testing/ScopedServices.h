// Test support: puts a double in place of the system sound or the address opener for a guard's lifetime.
#pragma once

#include "platform/services/SystemSound.h"
#include "platform/services/UrlOpener.h"

namespace tilebloom::platform::testing {

class ScopedSoundPlayer {
 public:
  explicit ScopedSoundPlayer(SoundPlayer* player) : previous_(SetSoundPlayer(player)) {}
  ~ScopedSoundPlayer() { SetSoundPlayer(previous_); }
  ScopedSoundPlayer(const ScopedSoundPlayer&) = delete;
  ScopedSoundPlayer& operator=(const ScopedSoundPlayer&) = delete;

 private:
  SoundPlayer* previous_;
};

class ScopedUrlOpener {
 public:
  explicit ScopedUrlOpener(UrlOpener* opener) : previous_(SetUrlOpener(opener)) {}
  ~ScopedUrlOpener() { SetUrlOpener(previous_); }
  ScopedUrlOpener(const ScopedUrlOpener&) = delete;
  ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

 private:
  UrlOpener* previous_;
};

}  // namespace tilebloom::platform::testing
