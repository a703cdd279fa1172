/*
 * Runs colour, material and interface blinks over stepped engine time and checks both what they
 * put on and what they give back. The fixture builds one root with a colour blink and two child
 * renderers: one already carries a colour override and the other has none, so a correct ending
 * puts an override back on the first and clears it on the second. A test triggers a blink, steps
 * into a phase or past the end, then reads the renderers or the image.
 */
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/UiImage.h"
#include "presentation/BlinkFxColor.h"
#include "presentation/BlinkFxController.h"
#include "presentation/BlinkFxExclude.h"
#include "presentation/BlinkFxMaterial.h"
#include "presentation/BlinkFxUi.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const Engine::Vector4 Blue{0, 0, 1, 1};
const Engine::Vector4 Red{1, 0.2f, 0.2f, 1}; // the blink's colour

class BlinkFxTest : public Test::EngineTest {
protected:
    BlinkFxTest() {
        root = Make("Flap");
        own = Make("Own", root->transform())->AddComponent<Engine::MeshRenderer>();
        // This must be set before a blink is triggered, as it is the colour the tests expect back
        // afterwards.
        own->SetColor(Blue);
        plain = Make("Plain", root->transform())->AddComponent<Engine::MeshRenderer>();
        blink = root->AddComponent<Zarel::BlinkFxColor>();
        Step();
    }
    // Answers for `own` alone and by exact comparison; a test that cares about `plain` reads it
    // directly.
    bool Blinking() const { return own->ColorOverride() == Red; }

    Engine::GameObject* root;
    Engine::MeshRenderer* own;
    Engine::MeshRenderer* plain;
    Zarel::BlinkFxColor* blink;
};

TEST_F(BlinkFxTest, OneBlinkRestoresTheColoursWhenItsTimeIsUp) {
    blink->Trigger(0.3f);
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(plain->ColorOverride(), Red);
    // 0.25 s is still inside the 0.3 s blink; the next 0.1 s brings the total to 0.35 s, past its
    // end.
    StepSeconds(0.25f);
    EXPECT_TRUE(Blinking());
    StepSeconds(0.1f);
    EXPECT_FALSE(blink->Active());
    EXPECT_EQ(own->ColorOverride(), Blue);
    EXPECT_FALSE(plain->HasColorOverride()) << "back to its material's colour";
}

TEST_F(BlinkFxTest, ALoopingBlinkAlternatesAndEndsStandard) {
    blink->SetLoops(3, true);
    blink->Trigger(0.2f);
    std::vector<bool> seen;
    // With three phases of 0.2 s, the samples fall at 0.1, 0.3, 0.5 and 0.7 s: the middle of on,
    // off and on, then after the end at 0.6 s. Staying away from the boundaries keeps frame
    // rounding out of the result.
    for (float at : {0.1f, 0.2f, 0.2f, 0.2f}) {
        StepSeconds(at);
        seen.push_back(Blinking());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(blink->Active());
}

TEST_F(BlinkFxTest, TriggeringAgainWhileOnNeverTakesTheBlinkForTheStandardColour) {
    blink->Trigger(0.3f);
    Step(3);
    // The renderers are red at this moment. If this trigger recorded their current colours afresh,
    // red would be given back at the end and both checks below would fail.
    blink->Trigger(0.3f);
    StepSeconds(0.5f);
    EXPECT_EQ(own->ColorOverride(), Blue);
    EXPECT_FALSE(plain->HasColorOverride());
}

TEST_F(BlinkFxTest, ARendererGoneDuringTheBlinkIsSkippedAndExcludedOnesNeverBlink) {
    auto* kept = Make("Kept", root->transform());
    kept->AddComponent<Zarel::BlinkFxExclude>();
    auto* keptRenderer = kept->AddComponent<Engine::MeshRenderer>();
    blink->Trigger(0.3f);
    EXPECT_FALSE(keptRenderer->HasColorOverride());
    // Destroyed between the trigger and the end, so the restoring pass meets a renderer that is
    // gone and must still reach `own`.
    runtime.Destroy(plain->gameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(own->ColorOverride(), Blue);
    EXPECT_FALSE(keptRenderer->HasColorOverride());
}

TEST_F(BlinkFxTest, AControllerLetsOneBlinkRunAtATime) {
    auto* other = Make("Other")->AddComponent<Zarel::BlinkFxColor>();
    auto* controller = Make("Controller")->AddComponent<Zarel::BlinkFxController>();
    blink->Trigger(1.0f);
    controller->OnBlinkTriggered(blink);
    other->Trigger(1.0f);
    // No time is stepped in this test, so a blink of 1 s can only have ended because the
    // controller stopped it, and its colours must be back at once.
    controller->OnBlinkTriggered(other);
    EXPECT_FALSE(blink->Active());
    EXPECT_EQ(own->ColorOverride(), Blue);
    EXPECT_TRUE(other->Active());
}

TEST_F(BlinkFxTest, AnInterfaceBlinkRecoloursTheImagesOfTheElementItIsTriggeredOn) {
    auto* button = Make("Button");
    auto* image = button->AddComponent<Engine::UiImage>();
    image->SetColor(Blue);
    auto* ui = Make("Blink")->AddComponent<Zarel::BlinkFxUi>();
    ui->TriggerOnWithLoops(*image, 3);
    EXPECT_EQ(image->Color(), Engine::Vector4(1, 1, 1, 1));
    StepSeconds(0.3f);
    EXPECT_EQ(image->Color(), Blue) << "the second of three phases";
    StepSeconds(0.4f);
    EXPECT_FALSE(ui->Active());
    EXPECT_EQ(image->Color(), Blue);
}

TEST_F(BlinkFxTest, AMaterialBlinkSwapsEveryMaterialAndGivesTheRecordedOnesBack) {
    assets.AddRaw("data/materials/blink_red",
                  Engine::Json::parse(R"({"type": "Material", "color": [1, 0, 0, 1]})"));
    assets.AddRaw("data/materials/blink_card",
                  Engine::Json::parse(R"({"type": "Material", "color": [0.8, 0.6, 0.4, 1]})"));
    Engine::Material* red = assets.Get<Engine::Material>("data/materials/blink_red");
    Engine::Material* ghost = assets.Get<Engine::Material>("data/materials/blink_card");
    ASSERT_TRUE(red && ghost);
    // Two slots, so the checks show that each slot is swapped and that the number of slots stays
    // the same.
    plain->SetSharedMaterials({ghost, ghost});
    auto* swap = root->AddComponent<Zarel::BlinkFxMaterial>();
    swap->SetMaterial(red);
    swap->SetLoops(2, true);
    swap->Trigger(0.2f);
    EXPECT_EQ(plain->SharedMaterials(), (std::vector<Engine::Material*>{red, red}));
    swap->Trigger(0.2f); // again while on: the blink material is never taken as standard
    // Two phases of 0.2 s take 0.4 s, so 0.5 s is past the end even when counted from the second
    // trigger.
    StepSeconds(0.5f);
    EXPECT_FALSE(swap->Active());
    EXPECT_EQ(plain->SharedMaterials(), (std::vector<Engine::Material*>{ghost, ghost}));
}

} // namespace
