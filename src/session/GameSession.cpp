/*
 * Sets up one run from the launch options and carries it to an exit status. The constructor picks
 * the seed and the data folder, locates the assets and starts the SDK; Begin then checks the
 * assets and opens the first scene. The caller drives the runtime, calls End and only then asks
 * ExitStatus, because quitting writes the save whose result counts. RunHeadless is that whole
 * sequence without a window.
 */
#include "session/GameSession.h"

#include "bot/AutoplayBot.h"
#include "level/LevelPreview.h"
#include "platform/headless/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/Application.h"
#include "save/SaveGameManager.h"
#include "session/CoreAssets.h"
#include "session/StartupNotice.h"

#include <cstdlib>
#include <random>

namespace Zarel {
namespace {

std::optional<std::filesystem::path> PathOption(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return std::filesystem::path(value);
}

bool AsksForPreview(const Engine::LaunchOptions& options) {
    return !options.box.empty() || options.level > 0;
}

// A box or level opened from the command line plays on a fresh folder of its own (made
// by mkdtemp, so no other file can be taken for it) and never on the player's save,
// unless the command line names the folder.
std::optional<std::filesystem::path> PreviewFolder(const Engine::LaunchOptions& options) {
    // With level 5 and no save folder named, a fresh folder is made; with a folder named, or with
    // no box and level 0, the answer is none.
    if (!options.saveDir.empty() || !AsksForPreview(options)) return std::nullopt;
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "boxwright-XXXXXX").string();
    // mkdtemp creates the directory and overwrites the X's in place, so pattern then holds the
    // real name; it is not tried when the temporary directory was not found.
    if (!error && mkdtemp(pattern.data())) return std::filesystem::path(pattern);
    Engine::Log::Error("no fresh folder could be made for --box or --level (" + pattern +
                       "); the game starts as usual on the player's save without them");
    return std::nullopt;
}

} // namespace

// Members initialise in the order the header declares them, so previewFolder must stay ahead of
// dataFolder, and dataFolder ahead of sdk.
GameSession::GameSession(const Engine::LaunchOptions& options)
    : seed(options.seed.value_or(static_cast<std::uint32_t>(std::random_device{}()))),
      previewFolder(PreviewFolder(options)),
      dataFolder(
          Engine::SaveFolder::Prepare(previewFolder ? previewFolder : PathOption(options.saveDir))),
      assetFolder(Engine::AssetFolder::Locate(PathOption(options.assetsDir))),
      assets(assetFolder.folder), sdk(dataFolder), sdkScope(sdk) {
    Engine::Application::Reset();
    Engine::Random::InitState(seed);
    runtime.SetAssets(&assets);
    // Without its own folder a preview would change the player's save: it is dropped.
    const bool previewAllowed = previewFolder || !options.saveDir.empty();
    LevelPreview::Request(previewAllowed ? LevelPreview{options.box, options.level}
                                         : LevelPreview{});
    // The stand-in SDK has nothing to wait for; the real one reports ready after its own start-up.
    sdk.Initialize();
}

GameSession::~GameSession() {
    // The quit comes first because it writes the save, which for a preview lies in the folder
    // removed below.
    End();
    if (!previewFolder) return;
    std::error_code error;
    std::filesystem::remove_all(*previewFolder, error);
}

bool GameSession::Begin() {
    if (!assetFolder.usable)
        return Fail("the game's assets were not found", "Its files were not found.");
    // The log gets the full path, the notice only the path inside the asset folder.
    if (const auto problem = CoreAssets::FindProblem(assets))
        return Fail(problem->why + ": " + (assets.Root() / problem->file).string(),
                    "A game file is damaged:\n" + problem->file + "\n(" + problem->why + ")");
    if (!runtime.Scenes().LoadScene("Loading"))
        return Fail("the loading scene did not open", "Its first screen did not open.");
    return true;
}

bool GameSession::Fail(const std::string& reason, const std::string& notice) {
    // A non-empty reason is what makes Failed answer true from here on.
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

// A failure overrides the caller's status: a bot run that ended with 0 still gives 1 when its save
// was not written.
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
    // Zero also selects the bot; a negative count means the frame loop.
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
