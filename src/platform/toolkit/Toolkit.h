// Starting and stopping the windowing layer.
#pragma once

namespace tilebloom::platform {

// Starts the video side of the windowing layer; false when no display can be opened or the
// screen cannot show the program's colours.
bool StartWindowing();
// Why the last StartWindowing failed, as one line for the user in their language; empty after a
// success.
const char* WindowingFailure();
void StopWindowing();

}  // namespace tilebloom::platform
