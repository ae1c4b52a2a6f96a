// Starting and stopping the windowing layer, and what it draws pictures from.
#pragma once

namespace tilebloom::platform {

class PictureSource;

// Starts the video side of the windowing layer; false when no display can be opened or the
// screen cannot show the program's colours.
bool StartWindowing();
// Why the last StartWindowing failed, as one line for the user in their language; empty after a
// success.
const char* WindowingFailure();
void StopWindowing();

// Where windows and message boxes find their pictures; nothing is drawn for a name until set.
void SetPictureSource(PictureSource* source);

}  // namespace tilebloom::platform
