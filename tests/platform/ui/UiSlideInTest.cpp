/*
 * Shows and hides a screen twice and checks that it slides from its offset position to its resting
 * place each time it is activated.
 */
#include "platform/ui/UiSlideIn.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

class UiSlideInTest : public Test::EngineTest {
protected:
    UiSlideInTest() {
        auto* canvas = Make("Canvas")->AddComponent<Engine::Canvas>();
        screen = Make("Screen", canvas->transform());
        // The screen is inactive while it is put together, so the slide cannot begin before its
        // offset and duration are set.
        screen->SetActive(false);
        rect = screen->AddComponent<Engine::UiRect>();
        rect->SetAnchoredPosition({10, 20});
        slide = screen->AddComponent<Engine::UiSlideIn>();
        slide->SetOffset({0, -300});
        slide->SetSeconds(0.5f);
    }

    Engine::GameObject* screen = nullptr;
    Engine::UiRect* rect = nullptr;
    Engine::UiSlideIn* slide = nullptr;
};

TEST_F(UiSlideInTest, AShownScreenSlidesFromItsOffsetToItsPlaceEveryTimeItIsShown) {
    // The second round shows that the resting place survives a slide: 20 - 300 = -280 again, with
    // no offset adding up.
    for (int showing = 0; showing < 2; ++showing) {
        screen->SetActive(true);
        EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(10, -280));
        StepSeconds(0.25f);
        const float y = rect->AnchoredPosition().y;
        EXPECT_GT(y, -140) << "an ease out covers most of the way in the first half";
        EXPECT_LT(y, 20);
        // 0.25 + 0.3 seconds passes the 0.5 second duration, so the exact place must be reached.
        StepSeconds(0.3f);
        EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(10, 20));
        EXPECT_FALSE(slide->IsSliding());
        screen->SetActive(false);
    }
}

} // namespace
