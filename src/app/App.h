#pragma once
#include "app/CommandLine.h"

namespace wr {

// Builds the engine and the platform services for the options and runs the game loop.
// Returns the process exit status.
int RunApp(const AppOptions& options);

}  // namespace wr
