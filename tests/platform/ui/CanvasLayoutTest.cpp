/*
 * Checks where a canvas places its elements, both in canvas units and in screen pixels.
 * Coordinates start at the bottom left corner with y growing upward, and the canvas is laid out
 * against a 540 x 960 reference. Each test builds elements from anchors, pivot, position and size,
 * then compares the resulting rectangles. The screen size has to be set before rectangles are
 * read, because the canvas scale follows from it.
 */
#include "platform/camera/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using Engine::Vector2;

// The screen is process-wide; every test leaves it at the portrait default.
class CanvasTest : public Test::EngineTest {
protected:
    CanvasTest() { canvas = Make("Canvas")->AddComponent<Engine::Canvas>(); }
    ~CanvasTest() override { Engine::Screen::SetSize(540, 960); }

    // The size is the parent's size times the anchor span, plus the size delta. The pivot point
    // lies at the anchored position measured from the anchors. A bar anchored across the top of
    // 540 with delta -40 is 500 wide. With its top pivot at 960 - 10 = 950 and a height of 60, its
    // lower edge is at 890.
    Engine::UiRect* Element(const char* name, Engine::Transform* parent, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
        auto* r = Make(name, parent)->AddComponent<Engine::UiRect>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        return r;
    }

    Engine::Canvas* canvas = nullptr;
};

void ExpectRect(const Engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct ScaleCase {
    const char* name;
    int width, height;
    // 0 follows the width alone and 1 the height alone.
    float match;
    float expectedScale;
};

class CanvasScale : public CanvasTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, ScalesWithTheScreenByTheMatchBetweenWidthAndHeight) {
    const ScaleCase& c = GetParam();
    Engine::Screen::SetSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-4f);
    // The canvas measures the screen in its own units, so size times scale must give back the
    // pixels: at scale 2 a screen 1080 wide is a canvas 540 wide.
    EXPECT_NEAR(canvas->Size().x * canvas->ScaleFactor(), static_cast<float>(c.width), 1e-2f);
}

// In between, the two ratios are blended by their geometric mean. The landscape case has ratios
// 3.556 and 1.125, whose product is 4, so the scale is 2. A plain average would give 2.34.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{"reference", 540, 960, 0.5f, 1},
                                           ScaleCase{"retina", 1080, 1920, 0.5f, 2},
                                           ScaleCase{"tall_phone_by_width", 1080, 2340, 0, 2},
                                           ScaleCase{"tall_phone_by_height", 1080, 2340, 1,
                                                     2340.0f / 960.0f},
                                           ScaleCase{"landscape_even", 1920, 1080, 0.5f,
                                                     std::sqrt(1920.0f / 540 * 1080.0f / 960)}),
                         Testing::CaseName());

TEST_F(CanvasTest, AnchorsPivotAndSizeDeltaPlaceAnElement) {
    Engine::Transform* root = canvas->transform();
    // A button 300 x 100 whose bottom edge sits 80 above the bottom centre.
    ExpectRect(
        Element("Button", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {300, 100})->CanvasRect(),
        120, 80, 300, 100);
    // A bar stretched across the top with 20 of margin on each side, 60 tall.
    ExpectRect(Element("Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60})->CanvasRect(),
               20, 890, 500, 60);
    // Full screen.
    ExpectRect(Element("Panel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->CanvasRect(),
               0, 0, 540, 960);
}

TEST_F(CanvasTest, ChildrenLayOutInTheirParentAndFollowItsScale) {
    Engine::UiRect* panel = Element("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0, 0}, {200, 100});
    Engine::UiRect* icon =
        Element("Icon", panel->transform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    ExpectRect(panel->CanvasRect(), 170, 430, 200, 100);
    // The panel's top right corner is (370, 530). The icon's top right pivot sits 10 inside it at
    // (360, 520), and its 20 x 20 size puts the lower left corner at (340, 500).
    ExpectRect(icon->CanvasRect(), 340, 500, 20, 20);
    // The panel grows around its centre, so its corner moves to (470, 580). The icon's margin
    // doubles to 20 and its size to 40, which leads to (410, 520).
    panel->transform()->SetLocalScale({2, 2, 1});
    ExpectRect(panel->CanvasRect(), 70, 380, 400, 200);
    // A popping panel grows its children around its pivot.
    ExpectRect(icon->CanvasRect(), 410, 520, 40, 40);
    EXPECT_EQ(icon->Size(), Vector2(20, 20)) << "the layout size ignores scale";
}

TEST_F(CanvasTest, ScreenRectScalesTheCanvasRect) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::UiRect* button = Element("Button", canvas->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                     {0, 80}, {300, 100});
    // The screen is twice the reference in both directions, so each number of the canvas rectangle
    // (120, 80, 300, 100) doubles.
    ExpectRect(button->ScreenRect(), 240, 160, 600, 200);
}

TEST_F(CanvasTest, SetScreenPositionPutsThePivotOnThePoint) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::UiRect* panel =
        Element("Panel", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 100});
    panel->transform()->SetLocalScale({3, 3, 1});
    Engine::UiRect* marker = Element("Marker", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The call has to undo both the canvas scale of 2 and the panel scale of 3. The point (500,
    // 700) is (250, 350) on the canvas, which is (80, 113.3) from the panel's corner in panel
    // units. The marker's pivot is its centre, so the centre is what must land on the point.
    marker->SetScreenPosition({500, 700});
    EXPECT_NEAR(marker->ScreenRect().Center().x, 500, 1e-2f);
    EXPECT_NEAR(marker->ScreenRect().Center().y, 700, 1e-2f);
}

} // namespace
