/*
 * Sends finger presses through the pointer functions and checks which element reacts, then checks
 * the draw commands the same elements produce. A press picks the front-most element under the
 * finger, and the release decides whether that press becomes a click. Tests place buttons by their
 * centre, count clicks with listeners and compare the counts with what the release returned. The
 * press is remembered between the down and up calls, so each down needs a matching up or cancel.
 */
#include "platform/camera/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShadow.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "support/EngineTest.h"

namespace {

using Engine::Vector2;

// Buttons on a 540 x 960 canvas; a tap is a finger down and up through the canvas's
// pointer entry points, as the touch layer sends them.
class UiInputTest : public Test::EngineTest {
protected:
    // The tests leave the screen at its default size, where the canvas scale is 1. That is why
    // taps can be given in canvas coordinates.
    UiInputTest() { canvas = Make("Canvas")->AddComponent<Engine::Canvas>(); }

    template <class T = Engine::UiButton>
    T* Button(const char* name, Vector2 center, Vector2 size, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Make(name, parent ? parent : canvas->transform());
        auto* rect = go->AddComponent<Engine::UiRect>();
        // With both anchors on the bottom left corner, the anchored position is simply the place
        // on the canvas, and the given size is not stretched by the parent.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        go->AddComponent<Engine::UiImage>();
        auto* button = go->AddComponent<T>();
        return button;
    }

    // The listener captures the fixture and the button's address, which is also the key of its
    // count. The zero is stored first so that a button never clicked has an entry too.
    int Counter(Engine::UiButton* button) {
        clicks[button] = 0;
        button->onClick.AddListener([this, button] { ++clicks[button]; });
        return 0;
    }

    // The answer comes from the release alone: it is true when the press turned into a click.
    // Different points for down and up make a slide.
    bool Tap(Vector2 at, Vector2 upAt) {
        Engine::UiPointerDown(0, at);
        return Engine::UiPointerUp(0, upAt);
    }
    bool Tap(Vector2 at) { return Tap(at, at); }

    Engine::Canvas* canvas = nullptr;
    std::map<Engine::UiButton*, int> clicks;
};

TEST_F(UiInputTest, TheFrontMostElementTakesTheTap) {
    Engine::UiButton* back = Button("Back", {270, 480}, {200, 200});
    Engine::UiButton* front = Button("Front", {300, 480}, {100, 100});
    Counter(back);
    Counter(front);
    EXPECT_EQ(Engine::UiFindSelectable({300, 480}), front) << "the later sibling draws on top";
    EXPECT_TRUE(Tap({300, 480}));
    // Back covers x from 170 to 370 and Front from 250 to 350, so 200 hits Back alone.
    EXPECT_TRUE(Tap({200, 480}));
    EXPECT_EQ(clicks[front], 1);
    EXPECT_EQ(clicks[back], 1);
    EXPECT_FALSE(Tap({20, 20})) << "nothing there";
}

TEST_F(UiInputTest, ANonInteractableButtonSwallowsTheTapWithoutClicking) {
    Engine::UiButton* below = Button("Below", {270, 480}, {300, 300});
    Engine::UiButton* disabled = Button("Disabled", {270, 480}, {100, 100});
    Counter(below);
    Counter(disabled);
    disabled->SetInteractable(false);
    // The front-most element is found first and asked for its interactable state afterwards. A
    // search that skipped disabled buttons would click the one behind.
    EXPECT_FALSE(Tap({270, 480}));
    EXPECT_EQ(clicks[disabled], 0);
    EXPECT_EQ(clicks[below], 0) << "it still blocks what lies behind it";
    EXPECT_TRUE(Engine::UiHitTest({270, 480})) << "the finger is over the interface all the same";
    disabled->SetInteractable(true);
    EXPECT_TRUE(Tap({270, 480}));
    EXPECT_EQ(clicks[disabled], 1);
}

TEST_F(UiInputTest, AClickNeedsTheSameFingerUpOverTheSameInteractableElement) {
    Engine::UiButton* a = Button("A", {100, 100}, {100, 100});
    Engine::UiButton* b = Button("B", {400, 100}, {100, 100});
    Counter(a);
    Counter(b);
    // The release is compared with the element that was pressed, so neither button clicks even
    // though the finger was over a button at both ends.
    EXPECT_FALSE(Tap({100, 100}, {400, 100})) << "slid from A to B";
    Engine::UiPointerDown(0, {100, 100});
    EXPECT_TRUE(a->IsPressed());
    // The state is read again at the release, so being interactable at the press is not enough.
    a->SetInteractable(false);
    EXPECT_FALSE(Engine::UiPointerUp(0, {100, 100})) << "turned off while held";
    a->SetInteractable(true);
    Engine::UiPointerDown(1, {100, 100});
    Engine::UiPointerCancel(1);
    EXPECT_FALSE(a->IsPressed());
    // The cancel has already forgotten the press of finger 1, so this release has nothing to
    // match.
    EXPECT_FALSE(Engine::UiPointerUp(1, {100, 100}));
    EXPECT_EQ(clicks[a] + clicks[b], 0);
}

TEST_F(UiInputTest, LabelsAndInactiveElementsLetTheFingerThrough) {
    Engine::UiButton* button = Button("Button", {270, 480}, {200, 100});
    Counter(button);
    Engine::GameObject* label = Make("Label", canvas->transform());
    auto* labelRect = label->AddComponent<Engine::UiRect>();
    // Wider and taller than the canvas and created after the button, so it would take the tap if
    // labels took part in the search.
    labelRect->SetSizeDelta({1000, 1000});
    label->AddComponent<Engine::UiText>()->SetText("Hello");
    Engine::UiButton* hidden = Button("Hidden", {270, 480}, {200, 100});
    // The hidden button lies exactly over the visible one and comes later in the scene. Were it
    // still found, the tap would not be counted for the visible one.
    hidden->gameObject()->SetActive(false);
    EXPECT_TRUE(Tap({270, 480}));
    EXPECT_EQ(clicks[button], 1);
    EXPECT_FALSE(Engine::UiHitTest({20, 900})) << "a label is not a raycast target";
}

TEST_F(UiInputTest, ALaterCanvasSortsInFront) {
    Engine::UiButton* under = Button("Under", {270, 480}, {200, 200});
    auto* overlay = Make("Overlay")->AddComponent<Engine::Canvas>();
    overlay->SetSortingOrder(5);
    canvas->SetSortingOrder(10);
    // Both buttons have the same rectangle, so the sorting orders 10 and 5 decide, even though
    // this one was made later.
    Engine::UiButton* over = Button("Over", {270, 480}, {200, 200}, overlay->transform());
    EXPECT_EQ(Engine::UiFindSelectable({270, 480}), under) << "sorting order beats scene order";
    (void)over;
}

TEST_F(UiInputTest, ToggleFlipsAndReportsOnlyChanges) {
    auto* toggle = Button<Engine::UiToggle>("Sound", {270, 480}, {100, 100});
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    EXPECT_TRUE(toggle->IsOn());
    Tap({270, 480});
    Tap({270, 480});
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // The two taps report false and then true. Setting true again changes nothing, and the last
    // change to false is made without a notification, so the toggle ends off with two reports.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiInputTest, DrawListPutsShadowsBeforeTheirShapeAndTintsPressedButtons) {
    Engine::UiButton* button = Button("Button", {270, 480}, {200, 100});
    auto* shadow = button->gameObject()->AddComponent<Engine::UiShadow>();
    shadow->SetEffectDistance({0, -8});
    auto* empty =
        Button("Empty", {100, 100}, {50, 50})->gameObject()->GetComponent<Engine::UiImage>();
    // A fill amount of 0 leaves no visible part, so this image must add no command. That leaves
    // the shadow and the shape of the first button.
    empty->SetFillMethod(Engine::UiFillMethod::Radial);
    empty->SetFillAmount(0);
    Engine::UiPointerDown(0, {270, 480});
    Engine::UiDrawList list;
    list.Build();
    ASSERT_EQ(list.Commands().size(), 2u) << "an empty fill draws nothing";
    // The button's lower edge is 480 - 50 = 430, and the shadow is shifted 8 down from it.
    EXPECT_FLOAT_EQ(list.Commands()[0].rect.y, 430 - 8);
    EXPECT_LT(list.Commands()[1].color.x, 1.0f) << "pressed";
    // Lets go of the finger still held for the tint, so that no press outlasts the test.
    Engine::UiPointerCancel(0);
}

TEST_F(UiInputTest, AnImagesSoftnessBlursItsOwnEdgesAndNotItsShadows) {
    Engine::UiButton* button = Button("Backdrop", {270, 480}, {200, 100});
    auto* image = button->gameObject()->GetComponent<Engine::UiImage>();
    image->SetSoftness(40);
    auto* shadow = button->gameObject()->AddComponent<Engine::UiShadow>();
    Engine::UiDrawList list;
    list.Build();
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_FLOAT_EQ(list.Commands()[0].softness, shadow->Softness()) << "the shadow keeps its own";
    // Softness is set in canvas units and reaches the draw command in screen pixels. The image is
    // command 1 because its shadow is drawn first.
    EXPECT_FLOAT_EQ(list.Commands()[1].softness, 40 * canvas->ScaleFactor());
    image->SetSoftness(-5);
    // Build starts the list afresh, so the same index now holds the image with its new softness.
    list.Build();
    EXPECT_FLOAT_EQ(list.Commands()[1].softness, 0) << "a negative blur draws crisp";
}

} // namespace
