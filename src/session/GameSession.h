#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetFolder.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Zarel {

// One run of the game, window or not: the engine runtime, the assets, the player's
// data folder and the publisher SDK over it.
class GameSession {
public:
    explicit GameSession(const Engine::LaunchOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the loading scene; "Main" follows when the SDK is ready. False, after one
    // logged error, when the game cannot start (its assets are not found or a core one is
    // missing or broken); the runtime then shows a notice saying so.
    bool Begin();
    // Tells the game that the player quits (it writes its save).
    void End();

    Engine::Runtime& Runtime() { return runtime; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    // The seed of the run's random source: --seed, else drawn at start.
    std::uint32_t Seed() const { return seed; }
    // The game could not start, or stopped because it cannot go on.
    bool Failed() const;
    // The run's last write of the save failed (logged when it happened).
    bool SaveFailed() const;
    // The process exit status for a run that ended with `status`: failing when the game
    // could not start or its progress was not saved.
    int ExitStatus(int status) const;

private:
    // Logs the reason, shows the notice in its place, answers false.
    bool Fail(const std::string& reason, const std::string& notice);

    std::uint32_t seed;
    // The fresh folder a box or level preview plays on, removed at the end of the run.
    std::optional<std::filesystem::path> previewFolder;
    std::filesystem::path dataFolder;
    Engine::AssetFolder::Found assetFolder;
    std::string failure;
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope;
};

// `--headless`: runs the fixed-step loop for `--frames` frames (or until quit), or lets
// the bot play `--autoplay` levels.
int RunHeadless(const Engine::LaunchOptions& options);

} // namespace Zarel
