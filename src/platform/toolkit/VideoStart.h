// Starting SDL's video with the few environment variables it reads while it starts.
#pragma once

namespace tilebloom::platform {

// SDL_InitSubSystem(SDL_INIT_VIDEO), with the program's class name and an empty table of compose
// sequences in the environment for that call alone, where the user has set neither; 0 on
// success, as SDL. Programs started later (the address opener, the browser it starts) see the
// environment the program was started with.
int StartVideoSubsystem();

}  // namespace tilebloom::platform
