#pragma once

namespace Engine {

struct AppOptions;

// Opens the game window and runs the real frame loop until the player quits.
// Answers the process exit status.
int RunWindowed(const AppOptions& options);

} // namespace Engine
