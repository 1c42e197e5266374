#pragma once
// `zelto --window`: the app in a window on the wall clock, reading the same commands as the
// terminal runner (from --script FILE or standard input) between frames.
#include "app/runner.h"

namespace app {

// Runs until the window is closed or "quit"; -1 when no window can be opened (no display), before
// anything of the app has run.
int runWindow(const RunnerOptions& opts);

}  // namespace app
