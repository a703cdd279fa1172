#pragma once

#include <string>

#include "platform/save/JsonRecord.h"

// Stand-ins for the typed identifiers until the save game is wired to them: the save
// keeps only their texts, so the record is written against plain strings.
namespace Zarel {

using ItemIdText = std::string;
using RoomIdText = std::string;
using BoxIdText = std::string;
using ArchetypeIdText = std::string;
using OrderIdText = std::string;

// An identifier as it is stored inside a record: an object with its single field "id".
struct StoredId {
    std::string id;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
    }
    friend bool operator==(const StoredId&, const StoredId&) = default;
};

// The saved result of a time challenge; the values are those of the challenge states.
enum class ChallengeState { Open = 0, Failed = 1, Completed = 2, Closed = 3, Unknown = 5 };

} // namespace Zarel
