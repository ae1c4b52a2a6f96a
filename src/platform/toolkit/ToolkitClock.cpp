// Milliseconds from SDL's tick counter, or from a hand-moved counter while a test asks for one.
#include "platform/toolkit/ToolkitClock.h"

#include <SDL.h>

namespace tilebloom::platform {
namespace {
bool fake = false;
std::uint64_t fake_now = 1000;
}  // namespace

std::uint64_t ToolkitClock::NowMs() { return fake ? fake_now : SDL_GetTicks64(); }
void ToolkitClock::UseFake(bool on) { fake = on; }
void ToolkitClock::Advance(std::uint64_t ms) { fake_now += ms; }

}  // namespace tilebloom::platform
