#pragma once

#include "platform/reflect/JsonFields.h"

#include <string>
#include <utility>

// Lets JSON name an enum's values: inside namespace Engine write
//   ENGINE_ENUM_NAMES(MeshShape, {"box", MeshShape::Box}, {"sphere", MeshShape::Sphere})
// and a field of that enum reads "sphere" as well as its number.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                               \
    template <> struct EnumNames<Enum> {                                                           \
        static constexpr bool defined = true;                                                      \
        static constexpr std::pair<const char*, Enum> table[] = {__VA_ARGS__};                     \
        static bool Parse(const std::string& text, Enum& out) {                                    \
            for (const auto& [name, value] : table)                                                \
                if (text == name) {                                                                \
                    out = value;                                                                   \
                    return true;                                                                   \
                }                                                                                  \
            return false;                                                                          \
        }                                                                                          \
        static const char* Name(Enum value) {                                                      \
            for (const auto& [name, entry] : table)                                                \
                if (entry == value) return name;                                                   \
            return "?";                                                                            \
        }                                                                                          \
    };
