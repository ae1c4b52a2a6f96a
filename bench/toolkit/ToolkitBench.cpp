// Figures for the windowing layer under the dummy driver (or a real display when one is set).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "SampleWindows.h"
#include "platform/testing/MemoryPictureSource.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tp = tilebloom::platform;

namespace {

tp::testing::MemoryPictureSource& Pictures() {
  static tp::testing::MemoryPictureSource source;
  return source;
}

// 26 controls: panel, hidden default button, 8 flat icon buttons, 16 tiles with 55 x 55 pictures.
void BM_FullRedisplayOfBoardWindow(benchmark::State& state) {
  std::array<std::uint8_t, 16> latches{};
  tp::Window window(tilebloom::testing::SampleWindows::Board(), latches);
  window.Open();
  window.WaitEvent();
  for (int k = 0; k < 16; k += 2) latches[static_cast<std::size_t>(k)] = 1;  // half on: dither drawn too
  for (auto _ : state) window.Redisplay();
  window.DefaultHandling({tp::kCloseWindow, 0});
}
BENCHMARK(BM_FullRedisplayOfBoardWindow)->Unit(benchmark::kMicrosecond);

void BM_OpenBoardWindowToFirstFrame(benchmark::State& state) {
  const tp::WindowDef def = tilebloom::testing::SampleWindows::Board();
  std::array<std::uint8_t, 16> latches{};
  for (auto _ : state) {
    tp::Window window(def, latches);
    window.Open();
    window.WaitEvent();  // the open event, as a runner takes it
    window.Redisplay();  // first frame presented
    window.DefaultHandling({tp::kCloseWindow, 0});
  }
}
BENCHMARK(BM_OpenBoardWindowToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!tp::StartWindowing()) return 1;
  {
    const tp::ScopedPictureSource pictures_in_use(&Pictures());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  tp::StopWindowing();
  return 0;
}
