/*
 * Checks how a single build slot mirrors the save and how a part flies into it, then how the area
 * mends a save that does not fit. The normal tests compare saved part indices with the parts
 * visible on the item and with the progress badge. The parameterised ones damage a record before
 * the start, expect exactly one logged error, and then apply the mended save a second time to see
 * that it stays quiet.
 */
#include "building/ItemBuildSlot.h"

#include "building/ItemBuildArea.h"
#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zarel::ItemId;
using Zarel::SlotData;

class ItemBuildSlotTest : public Test::LevelScene {
protected:
    Zarel::ItemDB& Catalogue() { return *Zarel::ItemDB::Game(); }
    Zarel::ItemBuildArea& Area() { return *TheLevel().BuildArea(); }
    Zarel::ItemBuildSlot& SlotAt(int index) {
        return *Area().Slots().at(static_cast<std::size_t>(index));
    }
    std::optional<SlotData> Saved(int index) {
        std::optional<SlotData> data;
        Save().TryGetSlotData(index, data);
        return data;
    }
    // The part is made anew for each call and is used up when it lands, so a test that wants to
    // watch it must hold a reference.
    Zarel::ItemPart* NewPart(const char* item, int index) {
        return Engine::Instantiate(*Catalogue().GetItemPart(ItemId(item), index));
    }
    // Follows the order of the item's part ids, so position i tells about part index i. The slot
    // must hold an item.
    std::vector<bool> ShownParts(Zarel::ItemBuildSlot& slot) {
        std::vector<bool> shown;
        for (const std::string& id : slot.GetItem()->GetPartIds())
            shown.push_back(slot.GetItem()->PartIsActive(id));
        return shown;
    }
};

TEST_F(ItemBuildSlotTest, ASlotShowsExactlyTheSavedPartsAndOnlyOpenSlotsAreUnlocked) {
    Zarel::SaveData110 record;
    record.buildSlots = {SlotData(ItemId("Sofa"), {0, 2})};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    ASSERT_EQ(Area().Slots().size(), 6u);
    Zarel::ItemBuildSlot& slot = SlotAt(0);
    ASSERT_TRUE(slot.HasItem(ItemId("Sofa")));
    // The saved indices 0 and 2 of five parts give this pattern and the badge text below it.
    EXPECT_THAT(ShownParts(slot), ElementsAre(true, false, true, false, false));
    EXPECT_EQ(slot.GetProgress().text, "2/5");
    EXPECT_TRUE(slot.GetProgress().visible);
    EXPECT_FALSE(SlotAt(1).GetProgress().visible) << "an empty slot has no badge";
    // This save leaves the number of open slots at its default, which opens indices 0 to 2 and
    // locks 3 to 5.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SlotAt(i).IsLocked(), i >= 3) << "slot " << i;
}

// The part is in the save from the moment it starts flying, and the slot shows it once
// it has landed; the first part of an item sounds different from the next.
TEST_F(ItemBuildSlotTest, AFreedPartFliesIntoItsSlotWithSoundShakeAndHaptic) {
    WriteSave(2, {"Mailer"});
    StartGame();
    // Clears what the start may have played, so the lists compared below come from the two
    // placements alone.
    Engine::Audio::ClearRecord();
    Engine::Haptics::ClearRecord();
    // Made pending first, so that the test can see the entry disappear when the flight begins.
    Save().SetFreePart(Catalogue().GetPartsList(ItemId("Sofa")).at(0));
    const Engine::Ref<Zarel::ItemPart> first = NewPart("Sofa", 0);
    Area().PlacePart(first.Get(), 0);
    // Early in the flight the save already lists the part in the slot and no longer as free,
    // although the part object is still on its way.
    StepSeconds(0.2f);
    ASSERT_TRUE(first) << "still flying";
    EXPECT_THAT(Saved(0)->parts, ElementsAre(0));
    EXPECT_EQ(Save().GetFreePart(), "");
    StepSeconds(0.6f);
    EXPECT_FALSE(first);
    EXPECT_THAT(ShownParts(SlotAt(0)), ElementsAre(true, false, false, false, false));
    // The second part of the same item joins the same slot, so it must use the sound for later
    // parts.
    Area().PlacePart(NewPart("Sofa", 1), 0);
    StepSeconds(0.8f);
    std::vector<std::string> sounds;
    // Other sounds may play in the meantime, so only names with the build prefix are kept, in the
    // order they were played.
    for (const auto& played : Engine::Audio::Played())
        if (played.name.starts_with("ItemBuild")) sounds.push_back(played.name);
    EXPECT_THAT(sounds, ElementsAre("ItemBuildFirst", "ItemBuild"));
    EXPECT_THAT(Engine::Haptics::Played(),
                ElementsAre(Engine::HapticPreset::LightImpact, Engine::HapticPreset::LightImpact));
    EXPECT_EQ(SlotAt(0).GetProgress().text, "2/5");
}

// A save that does not fit the area is put right once, loudly, and what can be kept is.
struct BadSaveCase {
    std::string name;
    // Changes a fresh default record before it is written, so each case breaks just one thing.
    std::function<void(Zarel::SaveData110&)> damage;
    std::string message;
    // Runs on the running save after the start and checks both what was mended and what had to
    // survive.
    std::function<void(Zarel::SaveGameManager&)> expect;
};

class ItemBuildSlotBadSaveTest : public ItemBuildSlotTest,
                                 public ::testing::WithParamInterface<BadSaveCase> {};

TEST_P(ItemBuildSlotBadSaveTest, IsMendedWithOneMessage) {
    Zarel::SaveData110 record;
    GetParam().damage(record);
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    // Matches the whole list of errors, so a second message, or one from elsewhere, fails the case
    // too.
    EXPECT_THAT(log.Errors(), ElementsAre(GetParam().message));
    log.Clear();
    GetParam().expect(Save());
    // Applies the save to the slots again. Silence here shows that the mending went into the save
    // itself and not just into what the slots display.
    Area().SetAllSlotsFromSave();
    EXPECT_THAT(log.Errors(), IsEmpty()) << "mended once";
}

// A free function, because the case lambdas below are built outside the fixture and cannot call
// its Saved.
std::optional<SlotData> SavedSlot(const Zarel::SaveGameManager& save, int index) {
    std::optional<SlotData> data;
    save.TryGetSlotData(index, data);
    return data;
}

// In the first case the record claims 1000000 open slots while the area has 6, so the saved count
// must come down to 6.
INSTANTIATE_TEST_SUITE_P(
    Saves, ItemBuildSlotBadSaveTest,
    ::testing::Values(
        BadSaveCase{"MoreOpenSlotsThanTheArea",
                    [](Zarel::SaveData110& r) { r.buildSlotsOpen = Zarel::CountMax; },
                    "Build area: the save has 1000000 build slots open but the area holds 6; 6 "
                    "stay open",
                    [](Zarel::SaveGameManager& save) { EXPECT_EQ(save.BuildSlotsOpen(), 6); }},
        BadSaveCase{
            "UnknownItem",
            [](Zarel::SaveData110& r) {
                // The unknown item sits in slot 1 beside a valid sofa in slot 0, which shows that
                // only the bad slot is cleared.
                r.buildSlots = {SlotData(ItemId("Sofa"), {0}),
                                SlotData(ItemId("Gramophone"), {0, 1})};
            },
            "Build area: slot 1 builds the unknown item \"Gramophone\"; the slot is emptied",
            [](Zarel::SaveGameManager& save) {
                // An emptied slot still has an entry in the save; its item id is the empty string.
                EXPECT_EQ(SavedSlot(save, 1)->itemId, "");
                EXPECT_THAT(SavedSlot(save, 0)->parts, ElementsAre(0)) << "the other slots stay";
            }},
        BadSaveCase{"PartsTheItemDoesNotHave",
                    [](Zarel::SaveData110& r) {
                        // The sofa has five parts, so valid indices run from 0 to 4. Index 5 is
                        // the first one past the end and 90 lies far beyond it; those two are
                        // dropped and counted in the message, while 0 and 3 stay.
                        r.buildSlots = {SlotData(ItemId("Sofa"), {0, 3, 5, 90})};
                    },
                    "Build area: slot 0 holds 2 part(s) that \"Sofa\" does not have (it has 5); "
                    "the other parts stay",
                    [](Zarel::SaveGameManager& save) {
                        EXPECT_THAT(SavedSlot(save, 0)->parts, ElementsAre(0, 3));
                    }}),
    Testing::CaseName());

} // namespace
