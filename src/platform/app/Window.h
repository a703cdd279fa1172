#pragma once

#include "platform/headless/LaunchOptions.h"

namespace Engine {

// Opens the game window and runs the real frame loop of the current runtime until the
// player quits (or --frames have run), then writes --screenshot when asked.
// Answers the process exit status: 1 when there is no display to open.
int RunWindowed(const LaunchOptions& options);

} // namespace Engine
