// What the windowing layer keeps for the whole program: the picture source and the resolution.
#pragma once

namespace tilebloom::platform {

class PictureSource;

PictureSource* CurrentPictureSource();
// Dots per inch of the display, 96 where the display does not say or says something absurd.
int DisplayDpi();

}  // namespace tilebloom::platform
