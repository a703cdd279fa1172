/*
 * Moves the save record between the store on disk and memory. Load fetches the stored value, has
 * ReadRecord mend it, logs each problem and, if there was one, keeps a copy of the file before
 * anything can overwrite it. Write replaces the record in the store and then syncs it.
 */
#include "save/SaveGameFile.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace Zarel {

SaveGameFile::SaveGameFile(const std::filesystem::path& folder)
    : store(Engine::SaveStore::Open(folder / FileName)) {}

SaveData110 SaveGameFile::ReadRecord(const std::optional<nlohmann::json>& stored,
                                     Engine::ReadProblems& problems) {
    SaveData110 record =
        stored ? SaveData110::FromJson(*stored, RecordKey, problems) : SaveData110{};
    // The rename is only logged and adds no problem, so by itself it does not cause a copy to be
    // kept aside.
    if (record.RenameOldGarage())
        Engine::Log::Info("savegame: the old garage name is now Room_Garage");
    return record;
}

SaveData110 SaveGameFile::Load() {
    Engine::ReadProblems problems;
    const std::optional<nlohmann::json> stored = store.LoadJson(RecordKey);
    // A file that reads but holds no record is somebody's save all the same: say so and
    // keep it aside rather than start afresh in silence.
    std::error_code error;
    // The error code overload does not throw; a failed check counts as no file.
    if (!stored && std::filesystem::exists(store.Path(), error))
        problems.push_back(std::string("no \"") + RecordKey + "\" record; a fresh game starts");
    SaveData110 record = ReadRecord(stored, problems);
    if (problems.empty()) return record;
    for (const std::string& problem : problems)
        Engine::Log::Error(std::string(FileName) + ": " + problem);
    KeepCopyAside();
    return record;
}

void SaveGameFile::KeepCopyAside() const {
    std::error_code error;
    if (!std::filesystem::exists(store.Path(), error)) return;
    if (const auto aside = store.KeepCopyAside())
        Engine::Log::Info(std::string("kept the save as it was in ") + aside->filename().string());
}

bool SaveGameFile::Write(const SaveData110& record) {
    // Save hands over the record, and the result of Sync alone decides whether the write
    // succeeded.
    store.Save(RecordKey, record.ToJson());
    return store.Sync();
}

} // namespace Zarel
