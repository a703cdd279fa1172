/*
 * Decides which folder the game's assets are read from. The command-line option, the environment
 * and the executable's place are turned into an ordered list of candidates, and the first that
 * holds the main scene wins. Find answers quietly, while Locate makes the same choice and logs it,
 * or logs what was tried.
 */
#include "platform/assets/AssetFolder.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <system_error>

namespace Engine {
namespace {

std::vector<AssetFolder::Candidate>
ProcessCandidates(const std::optional<std::filesystem::path>& option) {
    std::optional<std::string> environment;
    if (const char* value = std::getenv("BOXWRIGHT_ASSETS")) environment = value;
    return AssetFolder::Candidates(option, environment, AssetFolder::ExecutablePath());
}

} // namespace

std::vector<AssetFolder::Candidate>
AssetFolder::Candidates(const std::optional<std::filesystem::path>& option,
                        const std::optional<std::string>& environment,
                        const std::optional<std::filesystem::path>& executable) {
    // An explicit choice is the only candidate: a wrong --assets must not quietly fall
    // back to another copy of the game.
    if (option) return {{*option, "--assets"}};
    // A variable that is set but empty counts as not set, and the search goes on.
    if (environment && !environment->empty()) return {{*environment, "BOXWRIGHT_ASSETS"}};
    std::vector<Candidate> out;
    if (executable) {
        // For /usr/bin/game these are /usr/bin/assets and then /usr/share/boxwright/assets.
        const std::filesystem::path bin = executable->parent_path();
        out.push_back({bin / "assets", "beside the executable"});
        out.push_back({bin.parent_path() / "share" / "boxwright" / "assets", "install prefix"});
    }
#ifdef BOXWRIGHT_SOURCE_ASSET_DIR
    out.push_back({BOXWRIGHT_SOURCE_ASSET_DIR, "source tree"});
#endif
    return out;
}

AssetFolder::Found AssetFolder::Choose(const std::vector<Candidate>& candidates) {
    for (const Candidate& c : candidates)
        if (HoldsGame(c.folder)) return {c.folder, c.origin, true};
    if (candidates.empty()) return {{}, "nothing", false};
    // When none holds the game, the last candidate is returned as not usable, so the caller still
    // has a folder and origin to name.
    return {candidates.back().folder, candidates.back().origin, false};
}

AssetFolder::Found AssetFolder::Find(const std::optional<std::filesystem::path>& option) {
    return Choose(ProcessCandidates(option));
}

AssetFolder::Found AssetFolder::Locate(const std::optional<std::filesystem::path>& option) {
    // The list is kept so that the error below names exactly the folders that were judged.
    const std::vector<Candidate> candidates = ProcessCandidates(option);
    const Found found = Choose(candidates);
    if (found.usable) {
        Log::Info("assets: " + found.folder.string() + " (" + found.origin + ")");
        return found;
    }
    std::string tried;
    for (const Candidate& c : candidates)
        tried += "\n  " + c.folder.string() + " (" + c.origin + ")";
    Log::Error("assets: no folder holds the game's assets; tried:" + tried);
    return found;
}

bool AssetFolder::HoldsGame(const std::filesystem::path& folder) {
    // With an error code the check does not throw on a file system error; an unreadable folder
    // simply does not hold the game.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "scenes" / "Main.json", error);
}

std::optional<std::filesystem::path> AssetFolder::ExecutablePath() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the two candidates based on the
    // executable are left out.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return std::nullopt;
    return self;
}

} // namespace Engine
