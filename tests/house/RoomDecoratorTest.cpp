/*
 * Steps one decorator through a series of styles and checks after each change that its object is
 * active in style 0 and inactive in the others.
 */
#include "house/RoomDecorator.h"

#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class RoomDecoratorTest : public Test::EngineTest {};

// As authored by default: shown in the free style only.
TEST_F(RoomDecoratorTest, AnObjectDecoratorShowsInTheStylesItIsMadeForAndNeverOutsideThem) {
    Engine::GameObject* lamp = Make("Lamp");
    auto* decorator = lamp->AddComponent<Zarel::RoomDecoratorObject>();
    struct Case {
        int state;
        bool shown;
    };
    // Style 0 comes back after 1 and 2, so hiding must be reversible.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{0, true},
                         Case{3, false}, Case{-1, false}}) {
        decorator->SetState(c.state);
        EXPECT_EQ(lamp->ActiveSelf(), c.shown) << "style " << c.state;
    }
}

} // namespace
