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
#include <string_view>
#include <type_traits>

namespace Engine {

using Json = nlohmann::json;

// The name of a field being read as messages give it ("materials[2]", "transform.p"):
// where it stands among the fields that hold it, put into words only for a message.
class FieldName {
public:
    FieldName(const char* field) : key(field) {}
    // The member `member` of `parent`, or a field of its own when `parent` is null.
    FieldName(const FieldName* parent, std::string_view member) : outer(parent), key(member) {}
    // The element `element` of the array `parent`.
    FieldName(const FieldName& parent, std::size_t element)
        : outer(&parent), index(element), isElement(true) {}

    std::string Text() const;

private:
    const FieldName* outer = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isElement = false;
};

// A reference field waiting for its target.
class RefSlot {
public:
    template <class T>
    explicit RefSlot(Ref<T>& field)
        : target(&field), assign([](void* slot, Object* object) {
              return detail::AssignRef(*static_cast<Ref<T>*>(slot), object);
          }) {}
    // Points the field at `object`; false when that is of another type (the field is
    // then null).
    bool Assign(Object* object) const { return assign(target, object); }

private:
    void* target;
    bool (*assign)(void*, Object*);
};

// Where a JSON field is being read: the asset it comes from and how its references
// are resolved. References into the same template ("#A/B:Type") wait until the whole
// tree exists; references to other assets ("@data/...") resolve through the database.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Error(const std::string& field, const std::string& message) = 0;
    // Resolves `path` and points `slot` at the object (or null) when it is known; a target
    // of the wrong type is reported against the field `name`.
    virtual void Resolve(const std::string& path, RefSlot slot, const FieldName& name) = 0;
    // What loads `path` later, for a field that loads its target on first use; null when
    // the target is plainly missing. Without a way to load later the target is resolved
    // at once.
    virtual std::function<Object*()> Defer(const std::string& path, const FieldName& name);

protected:
    // For a reference whose slot refused its target.
    void ReportWrongType(const std::string& path, const std::string& field);
};

// Enum fields may be written as their number or, when the enum provides
// `EnumNames<E>`, as their name.
template <class E> struct EnumNames { static constexpr bool defined = false; };

template <class F>
void ReadField(const Json& node, F& field, LoadContext& ctx, const FieldName& name);

namespace detail {
bool ReadVec(const Json& node, float* out, int count);
bool ReadQuat(const Json& node, Quaternion& out);
bool ReadColor(const Json& node, Color& out);
} // namespace detail

// Reads the fields a Reflect visitor declares from the keys of a JSON object.
class JsonReader {
public:
    // `outer` names the record whose fields these are; null for a file's own fields.
    JsonReader(const Json& object, LoadContext& context, const FieldName* outer = nullptr)
        : node(object), ctx(context), record(outer) {}
    template <class F> void operator()(const char* key, F& field) {
        if (const Json* member = JsonAccess::FindMember(node, key))
            ReadField(*member, field, ctx, FieldName(record, key));
    }

private:
    const Json& node;
    LoadContext& ctx;
    const FieldName* record;
};

template <class F>
void ReadField(const Json& node, F& field, LoadContext& ctx, const FieldName& name) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!JsonAccess::ReadBool(node, field)) ctx.Error(name.Text(), "expected true or false");
    } else if constexpr (std::is_enum_v<F>) {
        if (int number = 0; JsonAccess::ReadInteger(node, number))
            field = static_cast<F>(number);
        else if constexpr (EnumNames<F>::defined) {
            std::string text;
            if (JsonAccess::ReadString(node, text) && EnumNames<F>::Parse(text, field)) return;
            ctx.Error(name.Text(), "unknown value " + JsonAccess::Dump(node));
        } else
            ctx.Error(name.Text(), "expected a number");
    } else if constexpr (std::is_arithmetic_v<F>) {
        if (!JsonAccess::ReadNumber(node, field)) ctx.Error(name.Text(), "expected a number");
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!JsonAccess::ReadString(node, field)) ctx.Error(name.Text(), "expected a string");
    } else if constexpr (std::is_same_v<F, Vector2> || std::is_same_v<F, Vector3> ||
                         std::is_same_v<F, Vector4>) {
        if (!detail::ReadVec(node, &field[0], F::length()))
            ctx.Error(name.Text(), "expected an array of numbers");
    } else if constexpr (std::is_same_v<F, Color>) {
        if (!detail::ReadColor(node, field))
            ctx.Error(name.Text(), "expected a colour: [r, g, b, a] or \"#rrggbb[aa]\"");
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        if (!detail::ReadQuat(node, field))
            ctx.Error(name.Text(), "expected Euler angles [x, y, z] or [x, y, z, w]");
    } else if constexpr (IsRef<F>::value) {
        std::string path;
        if (JsonAccess::IsNull(node)) {
            field = nullptr;
        } else if (!JsonAccess::ReadString(node, path)) {
            ctx.Error(name.Text(), "expected a reference path");
        } else {
            ctx.Resolve(path, RefSlot(field), name);
        }
    } else if constexpr (IsDeferredRef<F>::value) {
        std::string path;
        if (JsonAccess::IsNull(node)) {
            field = F();
        } else if (!JsonAccess::ReadString(node, path)) {
            ctx.Error(name.Text(), "expected a reference path");
        } else if (std::function<Object*()> load = ctx.Defer(path, name)) {
            field = F(path, std::move(load));
        } else {
            ctx.Error(name.Text(), "missing reference " + path);
            field = F();
        }
    } else if constexpr (IsVector<F>::value) {
        if (!JsonAccess::IsArray(node)) {
            ctx.Error(name.Text(), "expected an array");
            return;
        }
        const std::size_t size = JsonAccess::ArraySize(node);
        field.clear();
        field.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            ReadField(JsonAccess::ArrayElement(node, i), field[i], ctx, FieldName(name, i));
    } else if constexpr (IsStringMap<F>::value) {
        if (!JsonAccess::IsObject(node)) {
            ctx.Error(name.Text(), "expected an object");
            return;
        }
        JsonAccess::ForEachMember(node, [&](const std::string& key, const Json& value) {
            ReadField(value, field[key], ctx, FieldName(&name, key));
            return true;
        });
    } else if constexpr (Reflectable<F>) {
        if (!JsonAccess::IsObject(node)) {
            ctx.Error(name.Text(), "expected an object");
            return;
        }
        JsonReader reader(node, ctx, &name);
        field.Reflect(reader);
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be read from JSON");
    }
}

} // namespace Engine
