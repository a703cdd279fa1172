#pragma once

#include "platform/curve/Color.h"
#include "platform/math/Math.h"
#include "platform/reflect/DeferredRef.h"
#include "platform/reflect/FieldVisitors.h"
#include "platform/reflect/JsonAccess.h"
#include "platform/reflect/RefTarget.h"
#include "platform/scene/GameObject.h"

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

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
    // What loads `path` later, for a field that loads its target on first use; null when
    // the target is plainly missing. Without a way to load later the target is resolved
    // at once.
    virtual std::function<Object*()> Defer(const std::string& path);
};

// Enum fields may be written as their number or, when the enum provides
// `EnumNames<E>`, as their name.
template <class E> struct EnumNames { static constexpr bool defined = false; };

template <class F>
void ReadField(const Json& node, F& field, LoadContext& ctx, const std::string& name);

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
        if (const Json* member = JsonAccess::FindMember(node, key))
            ReadField(*member, field, ctx, prefix + key);
    }

private:
    const Json& node;
    LoadContext& ctx;
    std::string prefix;
};

template <class F>
void ReadField(const Json& node, F& field, LoadContext& ctx, const std::string& name) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!JsonAccess::ReadBool(node, field)) ctx.Error(name, "expected true or false");
    } else if constexpr (std::is_enum_v<F>) {
        if (int number = 0; JsonAccess::ReadInteger(node, number))
            field = static_cast<F>(number);
        else if constexpr (EnumNames<F>::defined) {
            std::string text;
            if (JsonAccess::ReadString(node, text) && EnumNames<F>::Parse(text, field)) return;
            ctx.Error(name, "unknown value " + JsonAccess::Dump(node));
        } else
            ctx.Error(name, "expected a number");
    } else if constexpr (std::is_arithmetic_v<F>) {
        if (!JsonAccess::ReadNumber(node, field)) ctx.Error(name, "expected a number");
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!JsonAccess::ReadString(node, field)) ctx.Error(name, "expected a string");
    } else if constexpr (std::is_same_v<F, Vector2> || std::is_same_v<F, Vector3> ||
                         std::is_same_v<F, Vector4>) {
        if (!detail::ReadVec(node, &field[0], F::length()))
            ctx.Error(name, "expected an array of numbers");
    } else if constexpr (std::is_same_v<F, Color>) {
        if (!detail::ReadColor(node, field))
            ctx.Error(name, "expected a colour: [r, g, b, a] or \"#rrggbb[aa]\"");
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        if (!detail::ReadQuat(node, field))
            ctx.Error(name, "expected Euler angles [x, y, z] or [x, y, z, w]");
    } else if constexpr (IsRef<F>::value) {
        std::string path;
        if (JsonAccess::IsNull(node)) {
            field = nullptr;
        } else if (!JsonAccess::ReadString(node, path)) {
            ctx.Error(name, "expected a reference path");
        } else {
            F* slot = &field;
            ctx.Resolve(path, [slot, path, name, &ctx](Object* o) {
                if (!detail::AssignRef(*slot, o))
                    ctx.Error(name, "reference " + path + " has the wrong type");
            });
        }
    } else if constexpr (IsDeferredRef<F>::value) {
        std::string path;
        if (JsonAccess::IsNull(node)) {
            field = F();
        } else if (!JsonAccess::ReadString(node, path)) {
            ctx.Error(name, "expected a reference path");
        } else if (std::function<Object*()> load = ctx.Defer(path)) {
            field = F(path, std::move(load));
        } else {
            ctx.Error(name, "missing reference " + path);
            field = F();
        }
    } else if constexpr (IsVector<F>::value) {
        if (!JsonAccess::IsArray(node)) {
            ctx.Error(name, "expected an array");
            return;
        }
        const std::size_t size = JsonAccess::ArraySize(node);
        field.clear();
        field.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            ReadField(JsonAccess::ArrayElement(node, i), field[i], ctx,
                      name + "[" + std::to_string(i) + "]");
    } else if constexpr (IsStringMap<F>::value) {
        if (!JsonAccess::IsObject(node)) {
            ctx.Error(name, "expected an object");
            return;
        }
        JsonAccess::ForEachMember(node, [&](const std::string& key, const Json& value) {
            ReadField(value, field[key], ctx, name + "." + key);
            return true;
        });
    } else if constexpr (Reflectable<F>) {
        if (!JsonAccess::IsObject(node)) {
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
