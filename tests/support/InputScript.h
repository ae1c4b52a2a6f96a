// Test support: scripts what a test does each time a window loop waits for input.
#pragma once

#include <functional>
#include <vector>

namespace tilebloom::testing {

// Runs one step each time a window loop is about to wait with nothing queued, so a test can
// drive nested loops such as message boxes. Running out fails the test and presses Enter and
// Escape to end whatever still waits; a loop that will not end aborts the run rather than
// hang the suite.
void RunScript(std::vector<std::function<void()>> steps);

// Every fixture's tear-down calls this: it removes the script and fails the test when steps
// were left unrun, as when a window closed before the test's later steps could act.
void EndScript();

}  // namespace tilebloom::testing
