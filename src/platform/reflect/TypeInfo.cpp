/*
 * Holds the lookup from originals to copies and the registry of types by name. The remap table is
 * sorted once and then searched by halving; the registry stores only pointers, so each registered
 * TypeInfo must outlive its use.
 */
#include "platform/reflect/TypeInfo.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace Engine {

namespace {
// Pointers of unrelated objects are ordered by std::less only.
bool ByOriginal(const RemapTable::Pair& pair, const Object* original) {
    return std::less<const Object*>()(pair.first, original);
}
} // namespace

RemapTable::RemapTable(std::vector<Pair> originalsAndCopies)
    : pairs(std::move(originalsAndCopies)) {
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& a, const Pair& b) { return ByOriginal(a, b.first); });
}

Object* RemapTable::Find(const Object* original) const {
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), original, ByOriginal);
    // lower_bound gives the first entry not ordered before `original`, which may belong to another
    // object, hence the equality test.
    return it != pairs.end() && it->first == original ? it->second : nullptr;
}

std::unordered_map<std::string, const TypeInfo*>& TypeRegistry::Types() {
    // Created on first call, so registrations from other sources' static initialisers find it
    // ready in whatever order they run.
    static std::unordered_map<std::string, const TypeInfo*> types;
    return types;
}

bool TypeRegistry::Add(const TypeInfo* type) {
    // With a duplicate name, emplace keeps the first type.
    auto [it, inserted] = Types().emplace(type->name, type);
    if (!inserted) Log::Error("type registered twice: " + type->name);
    return inserted;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, type] : Types())
        out.push_back(type);
    return out;
}

} // namespace Engine
