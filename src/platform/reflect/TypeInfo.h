#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Object;
class LoadContext;

// The copies of the objects of a copied tree, by original: made once the whole tree is
// copied, then only read while the copies' references are pointed at the copies.
class RemapTable {
public:
    using Pair = std::pair<const Object*, Object*>;
    explicit RemapTable(std::vector<Pair> originalsAndCopies);
    // The copy of `original`; null when it is not part of the copied tree.
    Object* Find(const Object* original) const;

private:
    std::vector<Pair> pairs; // sorted by original
};

enum class TypeKind { Component, Asset };

// What the engine knows of a reflected type: how to make one, load its fields from
// JSON, copy them onto another instance, and point its references into a copied tree.
// All four come from the type's single Reflect visitor (see Reflect.h).
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::function<std::unique_ptr<Object>()> create;
    std::function<void(Object&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(const Object& from, Object& to)> copy;
    std::function<void(Object&, const RemapTable&)> remap;
};

// The one registry of reflected types, filled by ENGINE_REGISTER at static
// initialisation.
class TypeRegistry {
public:
    static bool Add(const TypeInfo* type);
    static const TypeInfo* Find(const std::string& name);
    static std::vector<const TypeInfo*> All();

private:
    static std::unordered_map<std::string, const TypeInfo*>& Types();
};

} // namespace Engine

// Inside a reflected class: declares its type information.
#define ENGINE_TYPE(Class)                                                                         \
public:                                                                                            \
    static const ::Engine::TypeInfo& StaticType();                                                 \
    const ::Engine::TypeInfo* Type() const override {                                              \
        return &StaticType();                                                                      \
    }                                                                                              \
                                                                                                   \
private:
