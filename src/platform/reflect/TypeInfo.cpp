#include "platform/reflect/TypeInfo.h"

#include "platform/log/Log.h"

namespace Engine {

std::unordered_map<std::string, const TypeInfo*>& TypeRegistry::Types() {
    static std::unordered_map<std::string, const TypeInfo*> types;
    return types;
}

bool TypeRegistry::Add(const TypeInfo* type) {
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
