// Makes sure the standard input, output and error descriptors exist before anything else opens one.
#pragma once

namespace tilebloom::platform {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. A launcher may start the
// program with them closed; the next file or connection opened would then take such a number,
// and the first line any library prints to standard error would go into it (into the X
// connection, which then waits for ever on a reply that never comes).
void OpenClosedStandardStreams();

}  // namespace tilebloom::platform
