#pragma once

#include "platform/save/SaveStore.h"
#include "save/SaveData110.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace Zarel {

// The save record's place on disk: key "SaveData100" of the store "savegame.json" in the
// data folder. Loading mends what it must and logs each mend as an error; when it had to
// mend, the file as it was is kept aside first, so the next write cannot destroy the only
// copy of the player's progress.
class SaveGameFile {
public:
    static constexpr const char* FileName = "savegame.json";
    static constexpr const char* RecordKey = "SaveData100";

    explicit SaveGameFile(const std::filesystem::path& folder);

    // The stored record, or a fresh one when there is none.
    SaveData110 Load();
    // Stores the record and writes the file; false (and logged) when the write failed.
    bool Write(const SaveData110& record);

    const std::filesystem::path& Path() const { return store.Path(); }
    // Keeps the file as it is now beside it, before a mend made after loading is written;
    // logs where.
    void KeepCopyAside() const;

    // The record from the stored value of the key (none: a fresh record), with the old
    // garage name renamed. Mends go to `problems`.
    static SaveData110 ReadRecord(const std::optional<nlohmann::json>& stored,
                                  Engine::ReadProblems& problems);

private:
    Engine::SaveStore store;
};

} // namespace Zarel
