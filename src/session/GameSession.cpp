#include "session/GameSession.h"

#include "bot/AutoplayBot.h"
#include "platform/headless/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/Application.h"
#include "save/SaveGameManager.h"
#include "session/CoreAssets.h"
#include "session/StartupNotice.h"

#include <random>

namespace Zarel {
namespace {

std::optional<std::filesystem::path> PathOption(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

GameSession::GameSession(const Engine::LaunchOptions& options)
    : seed(options.seed.value_or(static_cast<std::uint32_t>(std::random_device{}()))),
      dataFolder(Engine::SaveFolder::Prepare(PathOption(options.saveDir))),
      assetFolder(Engine::AssetFolder::Locate(PathOption(options.assetsDir))),
      assets(assetFolder.folder), sdk(dataFolder), sdkScope(sdk) {
    Engine::Application::Reset();
    Engine::Random::InitState(seed);
    runtime.SetAssets(&assets);
    // The stand-in SDK has nothing to wait for; the real one reports ready after its own start-up.
    sdk.Initialize();
}

GameSession::~GameSession() {
    End();
}

bool GameSession::Begin() {
    if (!assetFolder.usable)
        return Fail("the game's assets were not found", "Its files were not found.");
    if (const auto problem = CoreAssets::FindProblem(assets))
        return Fail(problem->why + ": " + (assets.Root() / problem->file).string(),
                    "A game file is damaged:\n" + problem->file + "\n(" + problem->why + ")");
    if (!runtime.Scenes().LoadScene("Loading"))
        return Fail("the loading scene did not open", "Its first screen did not open.");
    return true;
}

bool GameSession::Fail(const std::string& reason, const std::string& notice) {
    failure = reason;
    Engine::Log::Error("start-up stopped: " + reason);
    StartupNotice::Show(runtime, notice);
    return false;
}

bool GameSession::Failed() const {
    return !failure.empty() || Engine::Application::Failed();
}

bool GameSession::SaveFailed() const {
    return SaveGameManager::LastWriteFailed();
}

int GameSession::ExitStatus(int status) const {
    if (Failed()) return 1;
    if (SaveFailed()) {
        Engine::Log::Error("the last save of this run could not be written");
        return 1;
    }
    return status;
}

void GameSession::End() {
    Engine::Application::NotifyQuit();
}

int RunHeadless(const Engine::LaunchOptions& options) {
    GameSession session(options);
    if (!session.Begin()) return 1;
    if (options.autoplay >= 0) {
        const AutoplaySettings settings{options.autoplay, options.fast, options.mistakes,
                                        session.Seed()};
        const int status = AutoplayBot::Run(session.Runtime(), settings, stdout);
        session.End();
        return session.ExitStatus(status);
    }
    Engine::FrameLoop::Run(session.Runtime(), options.frames, options.fast, {});
    session.End();
    Engine::Log::Info("headless: ran " + std::to_string(session.Runtime().GetTime().FrameCount()) +
                      " frames");
    return session.ExitStatus(0);
}

} // namespace Zarel
