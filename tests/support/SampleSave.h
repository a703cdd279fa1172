/*
 * Supplies one richly filled save record, for tests that need data in its lists, maps and optional
 * entries.
 */
#pragma once

#include "save/SaveData110.h"

namespace Testing {

// A save with every field away from its default and every kind of entry.
inline Zarel::SaveData110 FullSave() {
    Zarel::SaveData110 record;
    record.level = 27;
    record.sound = false;
    record.haptic = false;
    record.reviewed = true;
    record.money = 1450;
    record.tokens = 2;
    record.wrenches = 1;
    record.firstWrenchReceived = true;
    record.buildSlotsOpen = 5;
    record.orderCount = 9;
    // Agrees with the order types below: 6 free and 3 rare make 9.
    record.archetypePuzzlesSolved = {{"Small", 12}, {"Long", 3}};
    record.orderTypeCount = {{"free", 6}, {"rare", 3}};
    // Three kinds of slot: one with some indices, an empty one, and one with an item but no
    // indices yet.
    record.buildSlots = {Zarel::SlotData(Zarel::ItemId("Sofa"), {0, 1, 3}), std::nullopt,
                         Zarel::SlotData(Zarel::ItemId("FloorLamp"), {})};
    record.freePart = "Sofa_Part2";
    record.backlog = {{Zarel::BoxId("ShippingSmall"), "Lamp_Part0"},
                      {Zarel::BoxId("LongBox"), "Sofa_Part2"}};
    record.openRooms = {"Room_Living", "Room_Garage"};
    record.items = {"Chair", "Table"};
    record.roomDecorations = {Zarel::RoomDecorationSaveData(Zarel::RoomId("Room_Living"))};
    record.roomDecorations.front().open = {0, 2};
    // The current decoration, 2, is one of the open ones, just as the new item "Table" is also
    // among the items.
    record.roomDecorations.front().current = 2;
    record.newItems = {"Table"};
    record.timeChallenges = {{0, 2}, {4, 1}};
    return record;
}

} // namespace Testing
