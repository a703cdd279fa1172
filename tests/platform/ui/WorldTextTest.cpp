/*
 * Checks how text standing in the world is projected to the screen, kept readable, hidden and
 * drawn. Most tests ask a label for its placement with an explicit camera and screen size. That
 * yields the text and plate rectangles, the font size in pixels and the depth, or false when the
 * label is not to be drawn. The last test goes through the draw list instead and checks the order
 * of labels among themselves and against a canvas.
 */
#include "platform/ui/WorldText.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The main camera stands at the origin looking along +z with a 60 degree view on the
// portrait 540 x 960 screen: one metre five metres ahead is 960 / (10 tan 30) pixels tall.
class WorldTextTest : public Test::EngineTest {
protected:
    static constexpr float PixelsPerMetreAtFive = 166.277f;

    WorldTextTest() {
        Make("Camera")->AddComponent<Engine::Camera>();
        label = Label("Label", {0, 0, 5}, "Rare");
    }
    ~WorldTextTest() override { Engine::Screen::SetSize(540, 960); }

    Engine::WorldText* Label(const char* name, const Vector3& position, const char* text) {
        Engine::GameObject* object = Make(name);
        object->transform()->SetPosition(position);
        auto* made = object->AddComponent<Engine::WorldText>();
        made->SetText(text);
        // The font size is a height in metres. At five metres 0.2 becomes 0.2 * 166.277 = 33.3
        // pixels, which lies between the size limits, so the distance tests see the plain
        // projection.
        made->SetFontSize(0.2f);
        return made;
    }
    bool Place(Engine::WorldTextPlacement& out) const {
        // The screen size is an argument, so a test can try another resolution without changing
        // the real screen.
        return label->TryPlace(*Engine::Camera::Main(), {540, 960}, out);
    }
    static Vector2 Centre(const Engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    Engine::WorldText* label = nullptr;
};

TEST_F(WorldTextTest, SitsOnTheProjectionOfItsAnchorAtItsSizeInTheWorld) {
    Engine::WorldTextPlacement where;
    ASSERT_TRUE(Place(where));
    EXPECT_NEAR(Centre(where.plate).x, 270, 1);
    EXPECT_NEAR(Centre(where.plate).y, 480, 1);
    EXPECT_NEAR(where.fontPixels, 0.2f * PixelsPerMetreAtFive, 0.05f);
    EXPECT_NEAR(where.depth, 5, 1e-4f);
    EXPECT_GT(where.plate.width, where.text.width) << "the plate pads the text";

    label->SetPivot({0.5f, 0});
    ASSERT_TRUE(Place(where));
    EXPECT_NEAR(where.plate.y, 480, 1) << "pivot (0.5, 0) hangs the plate above the point";
}

TEST_F(WorldTextTest, FollowsItsAnchorAndItsScale) {
    Engine::GameObject* anchor = Make("Anchor");
    anchor->transform()->SetPosition({0, 0, 5});
    // Keeping the world position while the anchor stands on the same point leaves the label with
    // no offset from it. Doubling the anchor's scale then enlarges the label without moving it.
    label->transform()->SetParent(anchor->transform(), true);
    Engine::WorldTextPlacement before, after;
    ASSERT_TRUE(Place(before));
    anchor->transform()->SetPosition({0.5f, -0.25f, 5});
    anchor->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Place(after));
    // Half a metre to the right is about 83 pixels. Below, a quarter metre down is about 42 pixels
    // less, since y grows upward.
    EXPECT_NEAR(Centre(after.plate).x - 270, 0.5f * PixelsPerMetreAtFive, 1);
    EXPECT_NEAR(Centre(after.plate).y - 480, -0.25f * PixelsPerMetreAtFive, 1);
    // Twice 33.3 is 66.5 pixels, more than the largest size of 64. This holds because the limit is
    // applied before the scale.
    EXPECT_NEAR(after.fontPixels, 2 * before.fontPixels, 0.05f);
}

struct HiddenCase {
    const char* name;
    Vector3 position;
    float scale;
    bool drawn;
};

class WorldTextVisibility : public WorldTextTest,
                            public ::testing::WithParamInterface<HiddenCase> {};

// A false result means the label is left out. The placement is not read here, since the test is
// about that answer alone.
TEST_P(WorldTextVisibility, IsDrawnOnlyInFrontOfTheCameraOnTheScreenAndWhenNotScaledAway) {
    label->transform()->SetPosition(GetParam().position);
    label->transform()->SetLocalScale(Vector3(GetParam().scale));
    Engine::WorldTextPlacement where;
    EXPECT_EQ(Place(where), GetParam().drawn);
}

// At five metres the screen's right edge is 270 / 166.277 = 1.62 metres from the middle, so that
// label is centred on the edge and half of it shows. At 2.2 its centre is some 96 pixels outside.
// The lower edge is at -2.89, so -3.6 is well below it. The point straight behind would still
// project to the middle of the screen, so its depth has to rule it out, and a point at the camera
// has no depth to divide by.
INSTANTIATE_TEST_SUITE_P(
    Anchors, WorldTextVisibility,
    ::testing::Values(HiddenCase{"InFront", {0, 0, 5}, 1, true},
                      HiddenCase{"BehindTheCamera", {0, 0, -5}, 1, false},
                      HiddenCase{"BehindAndAside", {0.3f, 0.2f, -0.5f}, 1, false},
                      HiddenCase{"AtTheCamera", {0, 0, 0}, 1, false},
                      HiddenCase{"HalfOverTheRightEdge", {1.62f, 0, 5}, 1, true},
                      HiddenCase{"PastTheRightEdge", {2.2f, 0, 5}, 1, false},
                      HiddenCase{"BelowTheScreen", {0, -3.6f, 5}, 1, false},
                      HiddenCase{"ScaledToNothing", {0, 0, 5}, 0, false},
                      HiddenCase{"FarAway", {0, 0, 80}, 1, true}),
    Testing::CaseName());

TEST_F(WorldTextTest, KeepsAReadableSizeFarAwayAndCloseUpBeforeItsScale) {
    Engine::WorldTextPlacement where;
    label->transform()->SetPosition({0, 0, 80});
    ASSERT_TRUE(Place(where));
    // At 80 metres the projected size would be about 2 pixels, so the lower limit takes over.
    EXPECT_FLOAT_EQ(where.fontPixels, 14) << "the default smallest size";
    label->transform()->SetPosition({0, 0, 0.5f});
    label->transform()->SetLocalScale(Vector3(0.5f));
    ASSERT_TRUE(Place(where));
    // At half a metre the text would be over 300 pixels tall. It is held at 64, and the scale of
    // 0.5 makes that 32.
    EXPECT_FLOAT_EQ(where.fontPixels, 32) << "the default largest size, then halved by the scale";
    ASSERT_TRUE(label->TryPlace(*Engine::Camera::Main(), {1080, 1920}, where));
    // Twice the screen height doubles the limit to 128, halved again by the scale.
    EXPECT_FLOAT_EQ(where.fontPixels, 64) << "the limits grow with the screen";
}

TEST_F(WorldTextTest, DrawsFarthestFirstUnderTheCanvasesAndLeavesOutHiddenLabels) {
    // With the fixture's label at depth 5, the labels are created in the order 5, 3, 8, so
    // creation order cannot pass for depth order. The inactive one at depth 4 would show up
    // between the other two.
    Label("Near", {0, 0, 3}, "Near");
    Label("Gone", {0, 0, 4}, "Gone")->gameObject()->SetActive(false);
    Engine::WorldText* plain = Label("Far", {0, 0.5f, 8}, "Far");
    // A fully transparent plate adds no shapes, neither the plate nor its shadow.
    plain->SetPlateColor({0, 0, 0, 0});
    auto* canvas = Make("Canvas")->AddComponent<Engine::Canvas>();
    auto* panel = Make("Panel", canvas->transform());
    panel->AddComponent<Engine::UiRect>()->SetSizeDelta({100, 100});
    panel->AddComponent<Engine::UiImage>();
    Step();

    Engine::UiDrawList list;
    list.Build();
    std::vector<std::string> texts;
    // Counts the shapes met after the farthest label's two texts and before the next label's first
    // one. They can belong only to the second label.
    int shapesBeforeText = 0;
    for (const Engine::UiDrawCommand& c : list.Commands()) {
        if (c.kind == Engine::UiDrawCommand::Kind::Text)
            texts.push_back(c.text);
        else if (texts.size() == 2)
            ++shapesBeforeText;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Far", "Far", "Rare", "Rare", "Near", "Near"}))
        << "each text comes after its shadow";
    EXPECT_EQ(shapesBeforeText, 2) << "a plate and its shadow under the second label";
    EXPECT_EQ(list.Commands().front().kind, Engine::UiDrawCommand::Kind::Text)
        << "a label without a plate is its text alone";
    EXPECT_EQ(list.Commands().back().kind, Engine::UiDrawCommand::Kind::Shape)
        << "the canvas's image comes over the world's labels";
}

} // namespace
