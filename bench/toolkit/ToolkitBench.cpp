// Figures for the windowing layer under the dummy driver (or a real display when one is set).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <functional>

#include "SampleWindows.h"
#include "platform/testing/MemoryPictureSource.h"
#include "platform/testing/ScopedValue.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tp = tilebloom::platform;

namespace {

tp::testing::MemoryPictureSource& Pictures() {
  static tp::testing::MemoryPictureSource source;
  return source;
}

// 26 controls: panel, hidden default button, 8 flat icon buttons, 16 tiles with 55 x 55 pictures,
// at the device scale the argument gives. One tile turns each time, so every redisplay paints.
void FullRedisplayOfBoardWindow(benchmark::State& state, tp::ToolkitContext& toolkit) {
  const tp::testing::ScopedValue<tp::ScreenFit> scale(toolkit.Screen(),
                                                      {.device_scale = static_cast<int>(state.range(0))});
  std::array<std::uint8_t, 16> latches{};
  tp::Window window(toolkit, tilebloom::testing::SampleWindows::Board(), latches);
  window.Open();
  window.WaitEvent();
  for (int k = 0; k < 16; k += 2) latches[static_cast<std::size_t>(k)] = 1;  // half on: dither drawn too
  for (auto _ : state) {
    latches[15] ^= 1;
    window.Redisplay();
  }
  window.DefaultHandling({tp::kCloseWindow, 0});
}

// A redisplay after an event that changed nothing on the window: the looks are compared, nothing painted.
void RedisplayWithNothingChanged(benchmark::State& state, tp::ToolkitContext& toolkit) {
  const tp::testing::ScopedValue<tp::ScreenFit> scale(toolkit.Screen(),
                                                      {.device_scale = static_cast<int>(state.range(0))});
  std::array<std::uint8_t, 16> latches{};
  tp::Window window(toolkit, tilebloom::testing::SampleWindows::Board(), latches);
  window.Open();
  window.WaitEvent();
  window.Redisplay();
  for (auto _ : state) window.Redisplay();
  window.DefaultHandling({tp::kCloseWindow, 0});
}

void OpenBoardWindowToFirstFrame(benchmark::State& state, tp::ToolkitContext& toolkit) {
  const tp::testing::ScopedValue<tp::ScreenFit> scale(toolkit.Screen(),
                                                      {.device_scale = static_cast<int>(state.range(0))});
  const tp::WindowDef def = tilebloom::testing::SampleWindows::Board();
  std::array<std::uint8_t, 16> latches{};
  for (auto _ : state) {
    tp::Window window(toolkit, def, latches);
    window.Open();
    window.WaitEvent();  // the open event, as a runner takes it
    window.Redisplay();  // first frame presented
    window.DefaultHandling({tp::kCloseWindow, 0});
  }
}
}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  {
    tp::ToolkitContext toolkit;
    if (tp::StartWindowing(toolkit) != tp::WindowingFailure::None) return 1;
    toolkit.SetPictures(&Pictures());
    benchmark::RegisterBenchmark("BM_FullRedisplayOfBoardWindow", FullRedisplayOfBoardWindow, std::ref(toolkit))
        ->Arg(1)
        ->Arg(2)
        ->Arg(3)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RedisplayWithNothingChanged", RedisplayWithNothingChanged, std::ref(toolkit))
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_OpenBoardWindowToFirstFrame", OpenBoardWindowToFirstFrame, std::ref(toolkit))
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  tp::StopWindowing();
  return 0;
}
