#pragma once

#include "platform/headless/LaunchOptions.h"

namespace Engine {

// Opens the game window and runs the real frame loop until the player quits.
// Answers the process exit status.
int RunWindowed(const LaunchOptions& options);

} // namespace Engine
