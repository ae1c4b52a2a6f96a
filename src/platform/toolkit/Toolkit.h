// Starting and stopping the windowing layer.
#pragma once

namespace tilebloom::platform {

class ToolkitContext;

enum class WindowingFailure { None, NoDisplay, TooFewColours };

// Starts the video side of the windowing layer, once for the process however often it is called
// (SDL's video is the process's), and sets `context` up for the display: its device scale and its
// resolution. NoDisplay when no display can be opened, TooFewColours when the screen cannot show
// the program's colours.
WindowingFailure StartWindowing(ToolkitContext& context);
// Why the start failed, as one line for the user in their language; empty for None.
const char* FailureText(WindowingFailure failure);
// Stops the video side; every context made meanwhile must be gone by then (its fonts close with it).
void StopWindowing();

}  // namespace tilebloom::platform
