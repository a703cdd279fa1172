#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Zarel::Base {

// What every identifier shares, whatever it identifies. It exists so that an id
// can be compared with "any identifier" at run time, and refuse one of another
// kind even when the texts match.
class ZarelIdBase {
public:
    const std::string& Id() const { return id; }
    const std::string& ToString() const { return id; }
    operator const std::string&() const { return id; }

    bool IsEmpty() const { return id.empty(); }

    // Inside a saved or authored record an identifier is a record of its own,
    // {"id": "..."}, as the JSON serializer below writes it.
    template <class V> void Reflect(V& v) { v("id", id); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(id); }

    // Equal only to an identifier over the same tag with the same text (exact,
    // case-sensitive). The pointer form answers false for no identifier at all.
    bool Equals(const ZarelIdBase& any) const { return tag == any.tag && id == any.id; }
    bool Equals(const ZarelIdBase* any) const { return any != nullptr && Equals(*any); }

protected:
    // Tags are only declared where ids are, so they cannot be told apart with
    // typeid; the address of one variable per tag serves instead.
    template <class Tag> struct TagKey { static constexpr char key = 0; };

    ZarelIdBase(const void* tagKey, std::string text) : id(std::move(text)), tag(tagKey) {}
    // Copies only between ids of one kind (through the derived classes), so that
    // assigning through a base reference can never change an id's kind.
    ZarelIdBase(const ZarelIdBase&) = default;
    ZarelIdBase& operator=(const ZarelIdBase&) = default;
    ZarelIdBase(ZarelIdBase&&) noexcept = default;
    ZarelIdBase& operator=(ZarelIdBase&&) noexcept = default;
    ~ZarelIdBase() = default;

    std::string id;

private:
    const void* tag;
};

// A string identifier of one kind of catalogue object. An ItemId and a RoomId
// with the same text are different things: comparing them with == does not
// compile, and Equals answers false. Only the concrete ids (Ids.h) are objects;
// this class cannot be destroyed on its own.
template <class Tag> class ZarelId : public ZarelIdBase {
public:
    ZarelId() : ZarelIdBase(&TagKey<Tag>::key, std::string()) {}
    explicit ZarelId(std::string text) : ZarelIdBase(&TagKey<Tag>::key, std::move(text)) {}

    using ZarelIdBase::Equals;
    bool Equals(const ZarelId& other) const { return id == other.id; }

    // -1, 0 or 1, by the texts' characters (no culture rules).
    int CompareTo(const ZarelId& other) const {
        const int order = id.compare(other.id);
        return (order > 0) - (order < 0);
    }

    friend bool operator==(const ZarelId& left, const ZarelId& right) {
        return left.id == right.id;
    }
    friend std::strong_ordering operator<=>(const ZarelId& left, const ZarelId& right) {
        return left.id.compare(right.id) <=> 0;
    }

    // == where either side may be no identifier: two missing ids are equal, a
    // missing one equals no present one. std::optional<ItemId> behaves alike.
    static bool AreEqual(const ZarelId* left, const ZarelId* right) {
        if (left == nullptr) return right == nullptr;
        return left->Equals(static_cast<const ZarelIdBase*>(right));
    }

    static bool IsNullOrEmpty(const ZarelId* id) { return id == nullptr || id->IsEmpty(); }
    static bool IsNullOrEmpty(const ZarelId& id) { return id.IsEmpty(); }

    // Builds a D the way a loader does: empty first, then given its text.
    template <class D> static D Create(std::string text) {
        static_assert(std::is_base_of_v<ZarelId, D>, "Create builds identifiers of this kind only");
        D created;
        static_cast<ZarelId&>(created).id = std::move(text);
        return created;
    }

    template <class D> static D Empty() {
        static_assert(std::is_base_of_v<ZarelId, D>, "Empty builds identifiers of this kind only");
        return D();
    }

protected:
    ~ZarelId() = default;
    ZarelId(const ZarelId&) = default;
    ZarelId& operator=(const ZarelId&) = default;
    ZarelId(ZarelId&&) noexcept = default;
    ZarelId& operator=(ZarelId&&) noexcept = default;
};

template <class D>
requires std::derived_from<D, ZarelIdBase>
bool IsNullOrEmpty(const std::optional<D>& id) {
    return !id.has_value() || id->IsEmpty();
}

// The save file keeps an identifier as a record {"id": "..."}. A record without a
// text "id" reads as the empty identifier, with a logged error.
void LogBadIdRecord(const std::string& record);

} // namespace Zarel::Base

namespace std {
template <class D>
requires std::derived_from<D, Zarel::Base::ZarelIdBase>
struct hash<D> {
    std::size_t operator()(const D& id) const { return id.GetHashCode(); }
};
} // namespace std

// A serializer of its own, because an identifier also converts to std::string and
// would otherwise be written as a bare string.
namespace nlohmann {
template <class D>
struct adl_serializer<D, std::enable_if_t<std::is_base_of_v<Zarel::Base::ZarelIdBase, D>>> {
    template <class Json> static void to_json(Json& json, const D& id) {
        json = Json::object();
        json["id"] = id.Id();
    }

    template <class Json> static void from_json(const Json& json, D& id) {
        const auto text = json.is_object() ? json.find("id") : json.end();
        if (text == json.end() || !text->is_string()) {
            Zarel::Base::LogBadIdRecord(json.dump());
            id = D();
            return;
        }
        id = D(text->template get<std::string>());
    }
};
} // namespace nlohmann
