// A stand-in for the main window that records what the game tells and asks it, with a scripted clock and dice.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/Board.h"
#include "game/ElapsedTime.h"
#include "game/GameHost.h"

namespace tilebloom::game::testing {

enum class Call { Picture, Redisplay, Beep, Won, Pause };

struct HostCall {
  HostCall(Call c, int n = 0, std::string t = {}) : call(c), number(n), text(std::move(t)) {}
  Call call;
  int number;        // slot, sound code, elapsed or paused hundredths
  std::string text;  // picture name
  bool operator==(const HostCall&) const = default;
};

struct PauseSeen {
  int hundredths;
  int pick_count;                     // of the watched board when the pause began
  std::array<std::string, 16> tiles;  // what the tiles of slots 1 to 16 showed then
};

class FakeHost : public GameHost {
 public:
  void SetTilePicture(int slot, std::string_view picture) override {
    pictures[slot] = std::string(picture);
    calls.push_back({Call::Picture, slot, std::string(picture)});
  }
  void Redisplay() override { calls.push_back({Call::Redisplay}); }
  void Beep(int sound_code) override { calls.push_back({Call::Beep, sound_code}); }

  BoxAnswer GameWon(std::int32_t elapsed_hundredths) override {
    calls.push_back({Call::Won, elapsed_hundredths});
    wins.push_back(elapsed_hundredths);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected win after " << elapsed_hundredths << " hundredths";
      return BoxAnswer::No;
    }
    const BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::int32_t Clock() override { return now; }

  int Random(int low, int high) override {
    ++draw_count;
    if (!draws.empty()) {
      const int value = draws.front();
      draws.pop_front();
      return value;
    }
    return std::uniform_int_distribution<int>(low, high)(dice);
  }

  // Time passes only here, as it would on the real clock; it wraps at midnight like the real one.
  void Pause(int hundredths) override {
    calls.push_back({Call::Pause, hundredths});
    pauses.push_back({hundredths, watched != nullptr ? watched->PickCount : -1, Tiles()});
    now += hundredths;
    if (now > kDayHundredths) now -= kDayHundredths;
  }

  std::array<std::string, 16> Tiles() const {
    std::array<std::string, 16> tiles;
    for (int slot = 1; slot <= 16; ++slot) {
      const auto it = pictures.find(slot);
      tiles[static_cast<std::size_t>(slot - 1)] = it == pictures.end() ? std::string() : it->second;
    }
    return tiles;
  }

  std::vector<HostCall> calls;
  std::map<int, std::string> pictures;  // by slot
  std::vector<std::int32_t> wins;       // the elapsed time of each
  std::deque<BoxAnswer> answers;
  std::vector<PauseSeen> pauses;
  const Board* watched = nullptr;
  std::int32_t now = 1;
  std::deque<int> draws;
  int draw_count = 0;
  std::mt19937 dice{20240613};
};

}  // namespace tilebloom::game::testing
