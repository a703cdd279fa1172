#pragma once

#include "platform/reflect/RefTarget.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// A record (struct or class) whose fields are declared by a Reflect visitor.
template <class T>
concept Reflectable = requires(T& t, int& visitor) {
    t.template Reflect<int>(visitor);
};

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T> struct IsStringMap<std::map<std::string, T>> : std::true_type {};

// Copying: the source's fields are counted, collected in declaration order, then
// assigned to the destination's fields in the same order.
class FieldCounter {
public:
    template <class F> void operator()(const char*, F&) { ++count; }
    std::size_t count = 0;
};

class FieldCollector {
public:
    explicit FieldCollector(std::size_t fieldCount) { fields.reserve(fieldCount); }
    template <class F> void operator()(const char*, F& field) { fields.push_back(&field); }
    std::vector<const void*> fields;
};

class FieldAssigner {
public:
    explicit FieldAssigner(const std::vector<const void*>& source) : fields(source) {}
    template <class F> void operator()(const char*, F& field) {
        field = *static_cast<const F*>(fields[next++]);
    }

private:
    const std::vector<const void*>& fields;
    std::size_t next = 0;
};

// Points references that target objects of a copied tree at their copies.
class RefRemapper {
public:
    explicit RefRemapper(const RemapTable& table) : map(table) {}
    template <class F> void operator()(const char*, F& field) { Remap(field); }

private:
    template <class F> void Remap(F& field) {
        if constexpr (IsRef<F>::value) {
            detail::RemapRef(field, map);
        } else if constexpr (IsVector<F>::value) {
            for (auto& element : field)
                Remap(element);
        } else if constexpr (IsStringMap<F>::value) {
            for (auto& [key, value] : field)
                Remap(value);
        } else if constexpr (Reflectable<F>) {
            field.Reflect(*this);
        }
    }
    const RemapTable& map;
};

} // namespace Engine
