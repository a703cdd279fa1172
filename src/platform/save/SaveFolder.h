#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The folder of the player's data: the save, the store's records, analytics and the
// optional remote configuration. The file names inside it are fixed by the code that
// writes them; only the folder may come from the command line.
class SaveFolder {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // `--save-dir` when given, else $XDG_DATA_HOME/boxwright, else ~/.local/share/boxwright.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& saveDirOption);
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& saveDirOption,
                                         const Environment& environment);

    // Resolves and creates the folder; logs when it cannot be created.
    static std::filesystem::path Prepare(const std::optional<std::filesystem::path>& saveDirOption);

    static std::optional<std::string> ProcessEnvironment(const char* name);
};

} // namespace Engine
