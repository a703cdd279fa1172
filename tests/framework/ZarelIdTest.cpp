/*
 * Pins down the typed string ids: compile-time checks keep the kinds apart, and the tests cover
 * emptiness, equality, hashing, ordering and the JSON form. Two sorts of absence run through them,
 * a missing id (null pointer or empty optional) and a present id without text. Both count as
 * empty, yet they are not equal to each other. Equality, hash and order rest on the text, with
 * letter case significant.
 */
#include "framework/Ids.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>

namespace Zarel {
namespace {

// An ill-formed expression inside a concept gives false instead of a compile error, which lets the
// asserts below demand that a comparison does not exist.
template <class A, class B>
concept EqualityComparable = requires(const A& a, const B& b) {
    a == b;
};

// Ids of two kinds never meet in ==, and an id is no string.
static_assert(EqualityComparable<ItemId, ItemId>);
static_assert(!EqualityComparable<ItemId, RoomId>);
static_assert(!EqualityComparable<BoxId, GroupId>);
// The conversion goes one way only: an id passes where a string is expected, but a string becomes
// an id only by explicit construction.
static_assert(!std::is_convertible_v<std::string, ItemId>);
static_assert(std::is_convertible_v<ItemId, std::string>);
// The generic id is abstract: only concrete ids are objects.
static_assert(!std::is_destructible_v<Base::ZarelId<Item>>);
// The trait is false when outside code cannot call the destructor, so nobody can delete an id
// through a base pointer.
static_assert(!std::is_destructible_v<Base::ZarelIdBase>);

TEST(ZarelId, EmptyAndMissingIdsAreNullOrEmpty) {
    EXPECT_TRUE(ItemId().IsEmpty());
    EXPECT_TRUE(ItemId("").IsEmpty());
    EXPECT_FALSE(ItemId("Sofa").IsEmpty());

    const ItemId empty;
    const ItemId sofa("Sofa");
    EXPECT_TRUE(ItemId::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(ItemId::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ItemId::IsNullOrEmpty(&sofa));
    EXPECT_TRUE(Base::IsNullOrEmpty(std::optional<ItemId>()));
    EXPECT_TRUE(Base::IsNullOrEmpty(std::optional<ItemId>(empty)));
    EXPECT_FALSE(Base::IsNullOrEmpty(std::optional<ItemId>(sofa)));
}

TEST(ZarelId, MissingIdsEqualOnlyEachOther) {
    const ItemId sofa("Sofa");
    const ItemId empty;
    struct Case {
        const ItemId* left;
        const ItemId* right;
        bool equal;
    };
    const Case cases[] = {
        {nullptr, nullptr, true}, {nullptr, &sofa, false},  {&sofa, nullptr, false},
        {nullptr, &empty, false}, {&empty, nullptr, false}, {&sofa, &sofa, true},
    };
    for (const Case& c : cases) {
        // Each row goes through the pointer helper and through std::optional's own comparison, so
        // both ways of holding a maybe-missing id must agree.
        EXPECT_EQ(ItemId::AreEqual(c.left, c.right), c.equal);
        const auto left = c.left ? std::optional<ItemId>(*c.left) : std::nullopt;
        const auto right = c.right ? std::optional<ItemId>(*c.right) : std::nullopt;
        EXPECT_EQ(left == right, c.equal);
        EXPECT_EQ(left != right, !c.equal);
    }
}

TEST(ZarelId, SameTextIsEqualAndHashesAlike) {
    const ItemId a("Sofa");
    // Joined from two pieces, so that equal content and not a shared literal has to make the ids
    // equal.
    const ItemId b(std::string("So") + "fa");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(std::hash<ItemId>{}(a), std::hash<ItemId>{}(b));
    EXPECT_EQ(a.GetHashCode(), std::hash<std::string>{}("Sofa"));

    std::unordered_set<ItemId> owned{a};
    EXPECT_TRUE(owned.contains(b));
}

TEST(ZarelId, LetterCaseMatters) {
    const ItemId lower("sofa");
    const ItemId upper("Sofa");
    EXPECT_FALSE(lower == upper);
    EXPECT_TRUE(lower != upper);
    EXPECT_FALSE(lower.Equals(upper));
}

TEST(ZarelId, AnyObjectEqualityChecksTheKind) {
    const ItemId item("Kitchen");
    const RoomId room("Kitchen");
    const ItemId sameItem("Kitchen");
    // Seen as the base type, the kind counts too: room and item both hold "Kitchen" and still
    // differ.
    const Base::ZarelIdBase& asAny = room;
    EXPECT_FALSE(item.Equals(asAny));
    EXPECT_FALSE(room.Equals(static_cast<const Base::ZarelIdBase&>(item)));
    EXPECT_TRUE(item.Equals(static_cast<const Base::ZarelIdBase&>(sameItem)));
    EXPECT_FALSE(item.Equals(static_cast<const Base::ZarelIdBase*>(nullptr)));
    EXPECT_TRUE(item.Equals(static_cast<const Base::ZarelIdBase*>(&sameItem)));
}

TEST(ZarelId, OrdersByText) {
    EXPECT_LT(ItemId("Armchair"), ItemId("Bed"));
    // Capitals sort before small letters, since 'B' is 66 and 'b' is 98.
    EXPECT_LT(ItemId("Bed"), ItemId("bed"));
    EXPECT_EQ(ItemId("Bed").CompareTo(ItemId("Bed")), 0);
    EXPECT_EQ(ItemId("Bed").CompareTo(ItemId("Armchair")), 1);
    EXPECT_EQ(ItemId("Armchair").CompareTo(ItemId("Bed")), -1);

    std::map<ItemId, int> counts{{ItemId("Lamp"), 1}, {ItemId("Bed"), 2}};
    EXPECT_EQ(counts.begin()->first.Id(), "Bed");
}

TEST(ZarelId, CreateAndEmptyBuildTheConcreteKind) {
    const ArchetypeId created = ArchetypeId::Create<ArchetypeId>("Cozy");
    EXPECT_EQ(created.Id(), "Cozy");
    EXPECT_TRUE(ArchetypeId::Empty<ArchetypeId>().IsEmpty());

    const std::string& text = created;
    EXPECT_EQ(text, "Cozy");
    EXPECT_EQ(created.ToString(), "Cozy");
}

TEST(ZarelId, SavedAsARecordWithOneField) {
    const nlohmann::json saved = BoxId("ShippingSmall");
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"id": "ShippingSmall"})"));

    const std::vector<ItemId> items{ItemId("Sofa"), ItemId("Lamp")};
    const nlohmann::json list = items;
    EXPECT_EQ(list.dump(), R"([{"id":"Sofa"},{"id":"Lamp"}])");
    EXPECT_EQ(list.get<std::vector<ItemId>>(), items);
    EXPECT_EQ(saved.get<BoxId>(), BoxId("ShippingSmall"));
}

TEST(ZarelId, BrokenRecordsReadAsEmptyWithAnError) {
    // A bare string, a record without the field, a field of the wrong type and null: each gives an
    // empty id instead of an exception.
    for (const char* text : {R"("Sofa")", R"({})", R"({"id": 3})", "null"}) {
        // A new capture for each text, so the single error counted below belongs to this record.
        Engine::LogCapture log;
        const ItemId id = nlohmann::json::parse(text).get<ItemId>();
        EXPECT_TRUE(id.IsEmpty()) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("Identifier record")) << text;
    }
}

} // namespace
} // namespace Zarel
