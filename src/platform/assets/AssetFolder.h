#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Finds the folder of the game's assets the way installed games do. In order: the
// `--assets` option, the BOXWRIGHT_ASSETS environment variable, `assets` beside the
// executable, the install prefix's `share/boxwright/assets` (relative to the
// executable, so that an installed tree can be moved), and last the source tree of a
// development build. A folder counts only when it holds the game's main scene.
class AssetFolder {
public:
    struct Candidate {
        std::filesystem::path folder;
        std::string origin; // what it was found by, for the log
    };
    struct Found {
        std::filesystem::path folder;
        std::string origin;
        bool usable = false; // false: none held the game; folder is the last one tried
    };

    // The candidates in the order they are tried.
    static std::vector<Candidate>
    Candidates(const std::optional<std::filesystem::path>& option,
               const std::optional<std::string>& environment,
               const std::optional<std::filesystem::path>& executable);
    static Found Choose(const std::vector<Candidate>& candidates);
    // The candidates of this process, chosen.
    static Found Find(const std::optional<std::filesystem::path>& option);
    // Find, and log the folder used (or every folder tried).
    static Found Locate(const std::optional<std::filesystem::path>& option);

    static bool HoldsGame(const std::filesystem::path& folder);
    // The running executable's own path (Linux: /proc/self/exe); empty when unknown.
    static std::optional<std::filesystem::path> ExecutablePath();
};

} // namespace Engine
