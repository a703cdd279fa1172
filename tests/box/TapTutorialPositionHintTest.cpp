#include "box/TapTutorialPositionHint.h"

#include "box/BoxSolver.h"
#include "platform/graphics/MeshRenderer.h"
#include "presentation/TapTutorialEvent.h"
#include "save/SaveGameManager.h"
#include "support/CaseName.h"
#include "support/PlayedBox.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class TapTutorialPositionHintTest : public Test::PlayedBox {
protected:
    void SetUp() override {
        Channel("showTutorial").AddListener([this](Engine::Transform* at) { OnShown(at); });
        Channel("hideTutorial").AddListener([this](Engine::Transform* at) {
            hidden.push_back(at);
        });
    }

    Zarel::TapTutorialEvent& Channel(const char* name) {
        return *assets.Get<Zarel::TapTutorialEvent>(std::string("data/values/") + name);
    }

    // Every showing is checked at the moment it happens: the finger must point at a
    // part a tap would fold now.
    void OnShown(Engine::Transform* at) {
        auto* hint = at->gameObject()->GetComponent<Zarel::TapTutorialPositionHint>();
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(hint->Part(), nullptr);
        EXPECT_TRUE(hint->Part()->TapWouldSucceed())
            << hint->Part()->gameObject()->Name() << " cannot fold yet";
        shown.push_back(hint->Part()->gameObject()->Name());
    }

    std::set<std::string> ShownSince(std::size_t from) const {
        return {shown.begin() + static_cast<std::ptrdiff_t>(from), shown.end()};
    }

    static void PlayToLevel(int level) {
        while (Zarel::SaveGameManager::Instance()->Level() < level)
            Zarel::SaveGameManager::Instance()->OnLevelDone();
    }

    std::vector<std::string> shown;
    std::vector<Engine::Transform*> hidden;
};

// The first box: the long flaps lie over the short ones, so the finger shows the long
// ones first and the short ones only once both long ones are open.
TEST_F(TapTutorialPositionHintTest, TheFirstBoxTeachesTheOrderOfItsFlaps) {
    ASSERT_NE(Open("LongPlain"), nullptr);
    EXPECT_TRUE(Variables().gameplay.onlyValidFolds) << "the shipped tuning keeps the order";
    EXPECT_FALSE(Part("LeftFlap")->TapWouldSucceed()) << "a short flap cannot go first";
    EXPECT_EQ(ShownSince(0), (std::set<std::string>{"FrontFlap", "BackFlap"}));

    std::size_t mark = shown.size();
    Tap("FrontFlap");
    Step();
    EXPECT_EQ(hidden.size(), 1u) << "its own fold hides the hint";
    StepSeconds(0.5f);
    EXPECT_EQ(shown.size(), mark) << "the next hint waits a moment";
    StepSeconds(0.5f);
    EXPECT_EQ(ShownSince(mark), (std::set<std::string>{"BackFlap"}))
        << "the short flaps are still under the back flap";

    mark = shown.size();
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    TapAndSettle("BackFlap");
    StepSeconds(1);
    EXPECT_EQ(ShownSince(mark), (std::set<std::string>{"LeftFlap", "RightFlap"}));
}

TEST_F(TapTutorialPositionHintTest, AFoldOfItsOwnPartBeforeTheDelayCancelsTheHint) {
    ASSERT_NE(Open("LongPlain"), nullptr);
    Tap("FrontFlap");
    Step(3);
    Tap("BackFlap");
    const std::size_t mark = shown.size();
    StepSeconds(0.6f);
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    for (const std::string& name : ShownSince(mark))
        EXPECT_NE(name, "BackFlap") << "it folded before its hint was due";
}

TEST_F(TapTutorialPositionHintTest, FromLevelTwentyNoHintShows) {
    PlayToLevel(20);
    ASSERT_NE(Open("LongPlain"), nullptr);
    EXPECT_TRUE(OpenFlaps());
    EXPECT_TRUE(shown.empty());
}

// Each early box played to its foam: every hint shown pointed at a right move (checked
// as it showed), and the last fold leaves the finger hidden.
class EarlyBoxHints : public TapTutorialPositionHintTest,
                      public ::testing::WithParamInterface<std::string> {};

TEST_P(EarlyBoxHints, PointOnlyAtPartsThatFoldNow) {
    ASSERT_NE(Open(GetParam()), nullptr);
    EXPECT_FALSE(shown.empty()) << "some part can be tapped at the start";
    EXPECT_TRUE(OpenFlaps());
    StepSeconds(1);
    ASSERT_FALSE(hidden.empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, EarlyBoxHints,
                         ::testing::Values("LongPlain", "ShippingPlain", "ShippingLayered",
                                           "LongTape", "LongLid", "TapeBox", "StripBox",
                                           "StickerSmall"),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             return row.param;
                         });

// A hint sits on what the player sees of its part: on the flap's panel near its free
// edge, on a tape or strip along its middle.
TEST_F(TapTutorialPositionHintTest, EveryHintOfEveryBoxLiesOnItsPart) {
    std::vector<std::string> names;
    for (const std::string& path : assets.List("prefabs/boxes"))
        names.push_back(path.substr(path.rfind('/') + 1));
    ASSERT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        ASSERT_NE(Open(name), nullptr);
        const auto hints = box->GetComponentsInChildren<Zarel::TapTutorialPositionHint>(true);
        EXPECT_FALSE(hints.empty()) << name;
        for (const Zarel::TapTutorialPositionHint* hint : hints) {
            ASSERT_NE(hint->Part(), nullptr) << name;
            const auto* look = hint->Part()->GetComponentInChildren<Engine::MeshRenderer>(true);
            ASSERT_NE(look, nullptr) << name;
            Engine::Bounds near = look->WorldBounds();
            near.extents += Engine::Vector3(0.06f);
            EXPECT_TRUE(near.Contains(hint->transform()->Position()))
                << name << ": the hint of " << hint->Part()->gameObject()->Name()
                << " lies off its part";
        }
        runtime.Destroy(box->gameObject());
        Step();
    }
}

} // namespace
