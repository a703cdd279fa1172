/*
 * Lays the game's views out on a small and a tall phone size and measures where their elements
 * land. The screen size is set before the test body writes a save and starts the game. The body
 * then brings up one view, turns its components into named screen rectangles with Of and hands
 * them to ExpectLaidOut. The last test works differently: a bot plays a level to its end, and the
 * freed 3D part is projected to the screen and compared with the celebration's rectangles.
 */
#include "bot/AutoplayBot.h"
#include "box/Box.h"
#include "items/ItemPart.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Rect.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/CoinCounter.h"
#include "ui/IngameBoxProgress.h"
#include "ui/IngameLevelNumber.h"
#include "ui/IngameWorldProgress.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/MoveCounter.h"
#include "ui/PuzzleSubPanel.h"
#include "ui/TokenCounter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct ScreenCase {
    std::string name;
    int width;
    int height;
};

// The screens laid out on a small and a tall phone: every element on screen, and no
// two elements of one view over each other.
class IngameLayout : public Test::LevelScene, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override { Engine::Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override {
        // The screen size is static state that outlives the fixture, so it goes back to 540 by
        // 960; otherwise a test run after the tall case would start at 1080 by 2400.
        Engine::Screen::SetSize(540, 960);
        LevelScene::TearDown();
    }

    struct Element {
        std::string name;
        Engine::Rect rect;
    };
    // The component itself must not be null, as its game object is read for the name. One without
    // a UiRect yields a default rectangle.
    static Element Of(const Engine::Component* component) {
        const auto* rect = component->GetComponent<Engine::UiRect>();
        return {component->gameObject()->Name(), rect ? rect->ScreenRect() : Engine::Rect{}};
    }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
    // at x 0 and width 100, and b at x 100, the test 100 < 100 fails.
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    static void ExpectLaidOut(const std::vector<Element>& elements) {
        const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height())};
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Engine::Rect& r = elements[i].rect;
            // The rectangles are axis-aligned, so checking two opposite corners is enough to place
            // the whole of one inside the screen.
            EXPECT_TRUE(screen.Contains({r.x, r.y}) &&
                        screen.Contains({r.x + r.width, r.y + r.height}))
                << elements[i].name << " leaves the screen";
            // Starting at i + 1 compares a pair once and never an element with itself, which would
            // count as an overlap.
            for (std::size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(Overlap(r, elements[j].rect))
                    << elements[i].name << " covers " << elements[j].name;
        }
    }
    Zarel::IngamePanel& Panel() { return *Mode().IngamePanel(); }
};

TEST_P(IngameLayout, TheWorldViewsDisplaysStandApart) {
    WriteSave(5, {"Mailer"});
    StartGame();
    ExpectLaidOut({Of(Panel().Coins()), Of(Panel().LevelNumber()), Of(Panel().WorldProgress()),
                   Of(Panel().Tokens()), Of(Build()->OpenBtn())});
}

TEST_P(IngameLayout, TheBoxViewsDisplaysAndHintsStandApart) {
    // The move counter measured below depends on this switch, which is set before the game starts.
    sdk.remoteVariables.SetOverride("B_MOVES", true);
    WriteSave(2, {"Mailer"});
    StartGame();
    OpenNextBox();
    auto* puzzle = Panel().GetSubPanel<Zarel::PuzzleSubPanel>();
    ASSERT_TRUE(puzzle->RotateTutorial()->ActiveInHierarchy()) << "level 2 teaches turning";
    ExpectLaidOut({Of(Panel().Coins()), Of(Panel().LevelNumber()), Of(Panel().WorldProgress()),
                   Of(Panel().BoxProgress()), Of(Panel().Moves()),
                   Of(puzzle->RotateTutorial()->transform())});
}

TEST_P(IngameLayout, TheCelebrationsTitleCounterAndClaimsStandApart) {
    WriteSave(4, {"Mailer"});
    StartGame();
    auto* overlay = Ui().ShowOverlay<Zarel::LevelCompleteOverlay>();
    overlay->ShowClaimBtns(false);
    // The rectangles are read after a second of frames, not in the frame that shows the overlay.
    StepSeconds(1);
    auto* title = overlay->transform()->Find("Title");
    ASSERT_NE(title, nullptr);
    ExpectLaidOut({Of(title), Of(overlay->Counter()), Of(overlay->ClaimRvBtn()),
                   Of(overlay->ClaimBtn()), Of(Panel().Coins())});
}

// The tallest kind of part, freed from its box and floating over the celebration: its
// picture stays above the title and the counter.
TEST_P(IngameLayout, TheFreedPartFloatsClearOfTheCelebrationsTitleAndCounter) {
    Zarel::SaveData110 record;
    // The backlog entry decides which part the bot will free; the check on the part's id further
    // down confirms that this part was really played.
    record.backlog.emplace_back(Zarel::BoxId("Mailer"), "Bookshelf_Frame");
    WriteSave(4, {}, record);
    StartGame();
    Zarel::AutoplayBot player(runtime, true);
    player.SetWatchesClaimVideos(false);
    Zarel::AutoplayLevel played;
    ASSERT_TRUE(player.PlayLevel(played));
    auto* overlay = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
    // The wait is capped at 300 frames, so a claim button that never shows fails the assertion
    // below instead of hanging the run.
    for (int frame = 0; frame < 300 && !Shows(overlay->ClaimBtn()); ++frame)
        Step();
    ASSERT_TRUE(Shows(overlay->ClaimBtn()));
    Zarel::ItemPart* part = TheLevel().CurrentBox()->GetItemPart();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->Id(), "Bookshelf_Frame");
    Engine::BoundsBuilder onScreen;
    for (const auto* r : part->GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::Bounds b = r->WorldBounds();
        // The three low bits of the index pick the sign on x, y and z: corner 5 is binary 101 and
        // gives (1, -1, 1), so 0 to 7 visit the eight corners of the box.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1,
                                       (corner & 4) ? 1 : -1);
            // Every corner is projected because the box's world minimum and maximum need not be
            // the extremes of its picture on screen.
            onScreen.Add(Engine::Camera::Main()->WorldToScreenPoint(b.center + sign * b.extents));
        }
    }
    const Engine::Bounds shown = onScreen.Result();
    const Engine::Rect partRect{shown.Min().x, shown.Min().y, shown.Size().x, shown.Size().y};
    // Guards the overlap checks, which a tiny picture could pass without proving much: the part
    // must be taller than 192 pixels on the small screen and 480 on the tall one.
    ASSERT_GT(partRect.height, Engine::Screen::Height() * 0.2f) << "a tall part is drawn tall";
    const Element title = Of(overlay->transform()->Find("Title"));
    const Element counter = Of(overlay->Counter());
    EXPECT_FALSE(Overlap(partRect, title.rect)) << "the part covers the title";
    EXPECT_FALSE(Overlap(partRect, counter.rect)) << "the part covers the counter";
}

INSTANTIATE_TEST_SUITE_P(Phones, IngameLayout,
                         ::testing::Values(ScreenCase{"Small540x960", 540, 960},
                                           ScreenCase{"Tall1080x2400", 1080, 2400}),
                         Testing::CaseName());

} // namespace
