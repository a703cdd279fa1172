/*
 * Decides which folder holds the player's data and, through Prepare, has it created. Resolve only
 * works out a path, trying the command line, XDG_DATA_HOME, HOME and then the working directory.
 * It gets the environment as a function, so other values can be supplied without changing the real
 * one.
 */
#include "platform/save/SaveFolder.h"

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"

#include <cstdlib>

namespace Engine {
namespace {

constexpr const char* GameFolderName = "boxwright";

// The XDG rules ignore a relative or empty base; so do we.
std::optional<std::filesystem::path> AbsoluteFrom(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

} // namespace

std::optional<std::string> SaveFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, and a string must not be built from null.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::filesystem::path
SaveFolder::Resolve(const std::optional<std::filesystem::path>& saveDirOption) {
    return Resolve(saveDirOption, &SaveFolder::ProcessEnvironment);
}

std::filesystem::path SaveFolder::Resolve(const std::optional<std::filesystem::path>& saveDirOption,
                                          const Environment& environment) {
    // Taken as it stands, even when relative; an empty option counts as none.
    if (saveDirOption && !saveDirOption->empty()) return *saveDirOption;
    if (const auto dataHome = AbsoluteFrom(environment("XDG_DATA_HOME")))
        return *dataHome / GameFolderName;
    if (const auto home = AbsoluteFrom(environment("HOME")))
        return *home / ".local" / "share" / GameFolderName;
    // Also reached when both variables are set but empty or relative, as AbsoluteFrom turns those
    // away.
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping the save in ./boxwright");
    return std::filesystem::path(GameFolderName);
}

std::filesystem::path
SaveFolder::Prepare(const std::optional<std::filesystem::path>& saveDirOption) {
    std::filesystem::path folder = Resolve(saveDirOption);
    EnsureFolder(folder);
    return folder;
}

} // namespace Engine
