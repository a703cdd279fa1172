#pragma once

// Everything a reflected type needs: declare the class with ENGINE_TYPE(Class) inside
// its body and a `template <class V> void Reflect(V& v)` listing its fields, then
// register it once in its source file with ENGINE_REGISTER_COMPONENT(Class) or
// ENGINE_REGISTER_ASSET(Class). The single Reflect serves loading, copying and remapping.

#include "platform/reflect/FieldVisitors.h"
#include "platform/reflect/JsonFields.h"
#include "platform/reflect/TypeInfo.h"

#include <memory>

namespace Engine {

template <class T> TypeInfo MakeTypeInfo(const char* name, TypeKind kind) {
    TypeInfo info;
    info.name = name;
    info.kind = kind;
    if constexpr (!std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    info.load = [](Object& o, const Json& j, LoadContext& ctx) {
        JsonReader reader(j, ctx);
        static_cast<T&>(o).Reflect(reader);
    };
    info.copy = [](const Object& from, Object& to) {
        T& source = const_cast<T&>(static_cast<const T&>(from));
        FieldCounter counter;
        source.Reflect(counter);
        FieldCollector collector(counter.count);
        source.Reflect(collector);
        FieldAssigner assigner(collector.fields);
        static_cast<T&>(to).Reflect(assigner);
    };
    info.remap = [](Object& o, const RemapTable& table) {
        RefRemapper remapper(table);
        static_cast<T&>(o).Reflect(remapper);
    };
    return info;
}

} // namespace Engine

#define ENGINE_REGISTER_TYPE_AS(Class, Name, Kind)                                                 \
    const ::Engine::TypeInfo& Class::StaticType() {                                                \
        static const ::Engine::TypeInfo info = ::Engine::MakeTypeInfo<Class>(Name, Kind);          \
        return info;                                                                               \
    }                                                                                              \
    [[maybe_unused]] static const bool registered_##Class =                                        \
        ::Engine::TypeRegistry::Add(&Class::StaticType());

#define ENGINE_REGISTER_COMPONENT(Class)                                                           \
    ENGINE_REGISTER_TYPE_AS(Class, #Class, ::Engine::TypeKind::Component)
#define ENGINE_REGISTER_ASSET(Class)                                                               \
    ENGINE_REGISTER_TYPE_AS(Class, #Class, ::Engine::TypeKind::Asset)
