#include "bonus/NineSlotMachine.h"
#include "box/BoxPart.h"
#include "box/BoxPartStrap.h"
#include "box/CoinGem.h"
#include "box/MultiCollider.h"
#include "box/Peanut.h"
#include "box/PeanutBox.h"
#include "box/Styrofoam.h"
#include "building/ItemBuildSlot.h"
#include "framework/Layers.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "orders/Container.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "support/EngineTest.h"

#include <optional>
#include <string>

namespace {

namespace Layers = Zarel::Base::Layers;

// The layer the game's physics queries look for on this object, from the nearest owner
// up the tree: the flap rules probe the parts' box colliders on BoxSide, fingers select
// on BoxPartTouch (the parts' hulls and the foam's touch box), the foam's tap effect
// lands on Styrofoam, peanuts test for content on Item and cardboard on BoxSide from
// their own layer; taps pick build slots on ItemBuildSlot, the nine-slot machine on NineSlot,
// a pack's container on Container and coin-gems on CoinGem; a
// strap's buckle and band take taps on BoxPartTouch and its body, asleep on the box,
// lies on BoxSideOff. Nothing: a collider no query would know what to do with.
std::optional<int> StrapLayer(const Zarel::BoxPartStrap& strap, const Engine::GameObject& object) {
    if (strap.Opening() && strap.Opening()->gameObject() == &object) return Layers::BoxPartTouch;
    for (const Engine::Transform* t = object.transform(); t; t = t->Parent()) {
        if (strap.TouchGroup() && strap.TouchGroup()->gameObject() == t->gameObject())
            return Layers::BoxPartTouch;
        if (strap.Shape() == t->gameObject()) return Layers::BoxSideOff;
    }
    return Layers::BoxSide;
}

std::optional<int> ExpectedLayer(const Engine::GameObject& object) {
    if (!object.GetComponent<Engine::Collider>()) return Layers::Default;
    for (const Engine::Transform* t = object.transform(); t; t = t->Parent()) {
        const Engine::GameObject& owner = *t->gameObject();
        if (owner.GetComponent<Zarel::CoinGem>()) return Layers::CoinGem;
        if (const auto* strap = owner.GetComponent<Zarel::BoxPartStrap>())
            return StrapLayer(*strap, object);
        if (owner.GetComponent<Zarel::Peanut>() || owner.GetComponent<Zarel::PeanutBox>())
            return Layers::Peanut;
        if (const auto* foam = owner.GetComponent<Zarel::Styrofoam>()) {
            const bool looks = foam->Mesh() && foam->Mesh()->gameObject() == &object;
            return looks ? Layers::Styrofoam : Layers::BoxPartTouch;
        }
        if (owner.GetComponent<Zarel::BoxPart>())
            return object.GetComponent<Engine::MeshCollider>() ? Layers::BoxPartTouch
                                                               : Layers::BoxSide;
        if (owner.GetComponent<Zarel::Item>() || owner.GetComponent<Zarel::ItemPart>())
            return Layers::Item;
        if (owner.GetComponent<Zarel::ItemBuildSlot>()) return Layers::ItemBuildSlot;
        if (owner.GetComponent<Zarel::NineSlotMachine>()) return Layers::NineSlot;
        if (owner.GetComponent<Zarel::Container>()) return Layers::Container;
    }
    return std::nullopt;
}

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* t = object.transform()->Parent(); t; t = t->Parent())
        path = t->gameObject()->Name() + "/" + path;
    return path;
}

void ExpectLayersAsTheGameQueries(const Engine::GameObject& object, int& colliders) {
    if (object.GetComponent<Engine::Collider>()) ++colliders;
    const std::optional<int> expected = ExpectedLayer(object);
    if (!expected)
        ADD_FAILURE() << PathOf(object) << ": a collider outside any box part, foam or peanut";
    else
        EXPECT_EQ(object.Layer(), *expected) << PathOf(object);
    for (const Engine::Transform* child : object.transform()->Children())
        ExpectLayersAsTheGameQueries(*child->gameObject(), colliders);
}

// The generators write layer numbers of their own (tools/boxgen); every template they
// wrote must put each collider on the layer the game's queries use for it.
class TemplateLayersContentTest : public Test::EngineTest {};

TEST_F(TemplateLayersContentTest, EveryColliderOfTheShippedTemplatesLiesOnTheLayerTheGameQueries) {
    int boxes = 0;
    for (const std::string& path : assets.List("prefabs")) {
        SCOPED_TRACE(path);
        Engine::GameObject* root = assets.Template(path);
        ASSERT_NE(root, nullptr);
        int colliders = 0;
        ExpectLayersAsTheGameQueries(*root, colliders);
        if (path.starts_with("prefabs/boxes/")) {
            ++boxes;
            EXPECT_GT(colliders, 0) << "a box with nothing to tap";
        }
    }
    EXPECT_GE(boxes, 6);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

} // namespace
