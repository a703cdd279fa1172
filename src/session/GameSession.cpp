#include "session/GameSession.h"

#include "bot/AutoplayBot.h"
#include "platform/headless/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/Application.h"

#include <random>

namespace Zarel {
namespace {

std::optional<std::filesystem::path> SaveDirOption(const Engine::LaunchOptions& options) {
    if (options.saveDir.empty()) return std::nullopt;
    return std::filesystem::path(options.saveDir);
}

} // namespace

GameSession::GameSession(const Engine::LaunchOptions& options)
    : dataFolder(Engine::SaveFolder::Prepare(SaveDirOption(options))),
      assets(Engine::AssetDatabase::DefaultRoot()), sdk(dataFolder), sdkScope(sdk) {
    Engine::Application::Reset();
    Engine::Random::InitState(
        options.seed.value_or(static_cast<std::uint32_t>(std::random_device{}())));
    runtime.SetAssets(&assets);
    // The stand-in SDK has nothing to wait for; the real one reports ready after its own start-up.
    sdk.Initialize();
}

GameSession::~GameSession() {
    End();
}

bool GameSession::Begin() {
    return runtime.Scenes().LoadScene("Loading");
}

void GameSession::End() {
    Engine::Application::NotifyQuit();
}

int RunHeadless(const Engine::LaunchOptions& options) {
    GameSession session(options);
    if (!session.Begin()) return 1;
    if (options.autoplay >= 0) {
        const int status =
            AutoplayBot::Run(session.Runtime(), options.autoplay, options.fast, stdout);
        session.End();
        return status;
    }
    Engine::FrameLoop::Run(session.Runtime(), options.frames, options.fast, {});
    session.End();
    Engine::Log::Info("headless: ran " + std::to_string(session.Runtime().GetTime().FrameCount()) +
                      " frames");
    return 0;
}

} // namespace Zarel
