#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"

#include <filesystem>

namespace Zarel {

// One run of the game, window or not: the engine runtime, the assets, the player's
// data folder and the publisher SDK over it.
class GameSession {
public:
    explicit GameSession(const Engine::LaunchOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the loading scene; "Main" follows when the SDK is ready.
    bool Begin();
    // Tells the game that the player quits (it writes its save).
    void End();

    Engine::Runtime& Runtime() { return runtime; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    std::filesystem::path dataFolder;
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope;
};

// `--headless`: runs the fixed-step loop for `--frames` frames (or until quit), or lets
// the bot play `--autoplay` levels.
int RunHeadless(const Engine::LaunchOptions& options);

} // namespace Zarel
