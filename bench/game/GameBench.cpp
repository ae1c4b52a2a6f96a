// What one deal costs: NewGame against a window that does nothing.
#include <benchmark/benchmark.h>

#include <random>

#include "game/Game.h"

namespace tilebloom::game {
namespace {

// Each callback returns at once or gives a fixed answer, so the timed loop costs only what the
// game's own code does.
class QuietHost : public GameHost {
 public:
  // DoNotOptimize keeps each picture handed over in use, so the compiler cannot drop the work of
  // producing it.
  void SetTilePicture(int, std::string_view picture) override { benchmark::DoNotOptimize(picture.data()); }
  void Redisplay() override {}
  void Beep(int) override {}
  BoxAnswer GameWon(std::int32_t) override { return BoxAnswer::No; }
  std::int32_t Clock() override { return 1; }
  // The engine starts from a fixed seed, so every run of the benchmark sees the same sequence of
  // deals.
  int Random(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }
  void Pause(int) override {}

 private:
  std::mt19937 engine_{42};
};

void BM_NewGame(benchmark::State& state) {
  QuietHost host;
  Game game(host);
  // The tile set is chosen once, outside the timed loop.
  game.ChooseTileSet(1);
  for (auto _ : state) {
    game.NewGame();
    // Reading one deal slot keeps the deal's result in use.
    benchmark::DoNotOptimize(game.GetBoard().DealOrder[16]);
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tilebloom::game

BENCHMARK_MAIN();
