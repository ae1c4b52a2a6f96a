// Starting SDL's video with the few environment variables it reads while it starts, and giving it up.
#pragma once

namespace tilebloom::platform {

// SDL_InitSubSystem(SDL_INIT_VIDEO), with the program's class name and an empty table of compose
// sequences in the environment for that call alone, where the user has set neither; 0 on
// success, as SDL. Programs started later (the address opener, the browser it starts) see the
// environment the program was started with. fontconfig loads its configuration meanwhile, on a
// thread of its own that has ended when this returns; when SDL fails, fontconfig is finished too.
int StartVideoSubsystem();

// SDL_QuitSubSystem(SDL_INIT_VIDEO) after a start that is given up, and fontconfig finished where
// nothing else shares it.
void StopVideoSubsystem();

}  // namespace tilebloom::platform
