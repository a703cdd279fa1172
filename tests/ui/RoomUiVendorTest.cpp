/*
 * Checks that a vendor line shows either the number of missing items or a check mark, along with
 * its group's sticker colour. The assets are written as raw JSON in the fixture, so the test
 * depends on no game content. A line is built from them once, then filled through Set with
 * different counts.
 */
#include "ui/RoomUiVendor.h"

#include "data/ItemGroupDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A vendor line as a label would carry it, with a room group whose sticker is red.
class RoomUiVendorTest : public Test::EngineTest {
protected:
    RoomUiVendorTest() {
        assets.AddRaw("data/test/RedSticker", {{"type", "Material"}, {"color", {1, 0, 0, 1}}});
        assets.AddRaw("data/test/Group",
                      {{"type", "ItemGroupDefinition"}, {"sticker", "@data/test/RedSticker"}});
        // Builds the JSON of a child with a single component, enough for the vendor's fields to
        // refer to.
        const auto child = [](const char* name, const char* type) {
            return Engine::Json{{"name", name},
                                {"components", Engine::Json::array({{{"type", type}}})}};
        };
        // The vendor's fields refer to the children by name, so the names after "#" must match
        // those in the child list, and Child below uses the same ones.
        assets.AddRaw("ui/test/Vendor",
                      {{"name", "Vendor"},
                       {"components", Engine::Json::array({{{"type", "RoomUiVendor"},
                                                            {"sticker", "#Sticker:UiImage"},
                                                            {"itemsMissing", "#Missing:UiText"},
                                                            {"checkmark", "#Check"}}})},
                       {"children", Engine::Json::array({child("Sticker", "UiImage"),
                                                         child("Missing", "UiText"),
                                                         child("Check", "UiImage")})}});
        line = Engine::Instantiate(*assets.Template("ui/test/Vendor"));
    }

    Zarel::Room::RoomUiVendorData Data(int missing) {
        // The group stays the same in each case; only the missing count varies.
        return {assets.Get<Zarel::ItemGroupDefinition>("data/test/Group"), missing};
    }
    Engine::GameObject& Child(const char* name) {
        return *line->transform()->Find(name)->gameObject();
    }

    Engine::GameObject* line = nullptr;
};

TEST_F(RoomUiVendorTest, ShowsHowManyItemsAreMissingOrACheckMarkWhenNoneIs) {
    struct Case {
        int missing;
        bool countShown;
    };
    // One line goes through all cases, so Set must also undo the previous state: after 1 shows the
    // count, 0 has to hide it and bring up the check mark. A negative count such as -2 is treated
    // like none missing.
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, false}, Case{-2, false}}) {
        line->GetComponent<Zarel::RoomUiVendor>()->Set(Data(c.missing));
        EXPECT_EQ(Child("Missing").ActiveSelf(), c.countShown) << c.missing;
        EXPECT_EQ(Child("Check").ActiveSelf(), !c.countShown) << c.missing;
        if (c.countShown) {
            EXPECT_EQ(Child("Missing").GetComponent<Engine::UiText>()->Text(),
                      std::to_string(c.missing));
        }
    }
    // The red comes from the material named by the group, so this shows that Set passed the
    // group's sticker on to the image.
    EXPECT_EQ(Child("Sticker").GetComponent<Engine::UiImage>()->Color(),
              Engine::Vector4(1, 0, 0, 1));
}

} // namespace
