#pragma once

#include "platform/save/JsonFile.h"
#include "save/SaveGameFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Testing {

// Runs the save loader over the text of a save file as the game would (the store's parse,
// then the record's reading and mending), writes the result and reads it again. Returns
// what went wrong, or nothing when the loader behaved: whatever it loads, it writes a
// record that reads back the same and needs no mending.
inline std::optional<std::string> CheckSaveLoader(std::string_view text) {
    std::string whyNot;
    std::optional<nlohmann::json> stored;
    if (const std::optional<nlohmann::json> document = Engine::ParseJsonObject(text, whyNot)) {
        const auto found = document->find(Zarel::SaveGameFile::RecordKey);
        if (found != document->end()) stored = *found;
    }
    Engine::ReadProblems problems;
    const Zarel::SaveData110 record = Zarel::SaveGameFile::ReadRecord(stored, problems);

    const std::string written = Engine::DumpJson(record.ToJson());
    const std::optional<nlohmann::json> reparsed = Engine::ParseJsonObject(written, whyNot);
    if (!reparsed) return "the written record does not parse: " + whyNot;
    Engine::ReadProblems again;
    const Zarel::SaveData110 reread = Zarel::SaveGameFile::ReadRecord(*reparsed, again);
    if (!again.empty()) return "the written record needs mending: " + again.front();
    if (!(reread == record)) return "the written record reads back differently";
    return std::nullopt;
}

} // namespace Testing
