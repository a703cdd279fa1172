#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/curve/Color.h"
#include "platform/math/Math.h"
#include "platform/reflect/FieldVisitors.h"
#include "platform/reflect/RefTarget.h"
#include "platform/scene/GameObject.h"

namespace Engine {

using Json = nlohmann::json;

// Where a JSON field is being read: the asset it comes from and how its references
// are resolved. References into the same template ("#A/B:Type") wait until the whole
// tree exists; references to other assets ("@data/...") resolve through the database.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Error(const std::string& field, const std::string& message) = 0;
    // Resolves `path` and hands the object (or null) to `assign` when it is known.
    virtual void Resolve(const std::string& path, std::function<void(Object*)> assign) = 0;
};

// Enum fields may be written as their number or, when the enum provides
// `EnumNames<E>`, as their name.
template <class E> struct EnumNames {
    static constexpr bool defined = false;
};

template <class F> void ReadField(const Json& node, F& field, LoadContext& ctx, const std::string& name);

namespace detail {
bool ReadVec(const Json& node, float* out, int count);
bool ReadQuat(const Json& node, Quaternion& out);
bool ReadColor(const Json& node, Color& out);
} // namespace detail

// Reads the fields a Reflect visitor declares from the keys of a JSON object.
class JsonReader {
public:
    JsonReader(const Json& object, LoadContext& context, std::string fieldPrefix = {})
        : node(object), ctx(context), prefix(std::move(fieldPrefix)) {}
    template <class F> void operator()(const char* key, F& field) {
        auto it = node.find(key);
        if (it != node.end()) ReadField(*it, field, ctx, prefix + key);
    }

private:
    const Json& node;
    LoadContext& ctx;
    std::string prefix;
};

template <class F>
void ReadField(const Json& node, F& field, LoadContext& ctx, const std::string& name) {
    if constexpr (std::is_same_v<F, bool>) {
        if (node.is_boolean()) field = node.get<bool>();
        else ctx.Error(name, "expected true or false");
    } else if constexpr (std::is_enum_v<F>) {
        if (node.is_number_integer()) field = static_cast<F>(node.get<int>());
        else if constexpr (EnumNames<F>::defined) {
            if (node.is_string() && EnumNames<F>::Parse(node.get<std::string>(), field)) return;
            ctx.Error(name, "unknown value " + node.dump());
        } else ctx.Error(name, "expected a number");
    } else if constexpr (std::is_arithmetic_v<F>) {
        if (node.is_number()) field = node.get<F>();
        else ctx.Error(name, "expected a number");
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (node.is_string()) field = node.get<std::string>();
        else ctx.Error(name, "expected a string");
    } else if constexpr (std::is_same_v<F, Vector2> || std::is_same_v<F, Vector3> || std::is_same_v<F, Vector4>) {
        if (!detail::ReadVec(node, &field[0], F::length())) ctx.Error(name, "expected an array of numbers");
    } else if constexpr (std::is_same_v<F, Color>) {
        if (!detail::ReadColor(node, field)) ctx.Error(name, "expected a colour: [r, g, b, a] or \"#rrggbb[aa]\"");
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        if (!detail::ReadQuat(node, field)) ctx.Error(name, "expected Euler angles [x, y, z] or [x, y, z, w]");
    } else if constexpr (IsRef<F>::value) {
        if (node.is_null()) {
            field = nullptr;
        } else if (!node.is_string()) {
            ctx.Error(name, "expected a reference path");
        } else {
            F* slot = &field;
            const std::string path = node.get<std::string>();
            ctx.Resolve(path, [slot, path, name, &ctx](Object* o) {
                if (!detail::AssignRef(*slot, o)) ctx.Error(name, "reference " + path + " has the wrong type");
            });
        }
    } else if constexpr (IsVector<F>::value) {
        if (!node.is_array()) {
            ctx.Error(name, "expected an array");
            return;
        }
        field.clear();
        field.resize(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) ReadField(node[i], field[i], ctx, name + "[" + std::to_string(i) + "]");
    } else if constexpr (IsStringMap<F>::value) {
        if (!node.is_object()) {
            ctx.Error(name, "expected an object");
            return;
        }
        for (auto it = node.begin(); it != node.end(); ++it) ReadField(it.value(), field[it.key()], ctx, name + "." + it.key());
    } else if constexpr (Reflectable<F>) {
        if (!node.is_object()) {
            ctx.Error(name, "expected an object");
            return;
        }
        JsonReader reader(node, ctx, name + ".");
        field.Reflect(reader);
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be read from JSON");
    }
}

} // namespace Engine
