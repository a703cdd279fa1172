#include "GameWindowTest.h"
#include "flow/LevelLink.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/RoomChain.h"
#include "level/LevelMode.h"
#include "platform/camera/Camera.h"
#include "platform/image/Png.h"
#include "platform/ui/WorldText.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// A fresh game in a real window, looking at the house: the kitchen is still locked behind
// its chain and the living room shows a rarity tag in every place of a missing item.
class WorldTextWindowTest : public Test::GameWindowTest {
protected:
    Zarel::House& TheHouse() { return *Zarel::LevelMode::Current()->House(); }

    void LookAtTheHouse(const char* room) {
        Frames(10);
        ASSERT_NE(Zarel::LevelLink::Current(), nullptr);
        Zarel::LevelLink::Current()->GoToHouse();
        Frames(150);
        TheHouse().CenterOnRoom(Zarel::RoomId(room));
        Frames(5);
    }

    // The frame as a PNG; kept where BOXWRIGHT_WINDOW_SHOTS names a folder.
    std::optional<Engine::Image> Shot(const char* name) {
        Testing::TempFolder folder;
        std::filesystem::path file = folder.Path() / name;
        if (const char* keep = std::getenv("BOXWRIGHT_WINDOW_SHOTS"))
            file = std::filesystem::path(keep) / name;
        if (!window.SaveScreenshot(file)) return std::nullopt;
        return Engine::ReadPng(file);
    }

    // A pixel of the shot at a screen point (pixels from the bottom-left).
    static const std::uint8_t* PixelAt(const Engine::Image& shot, const Engine::Vector2& screen) {
        return shot.Pixel(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
    }
};

TEST_F(WorldTextWindowTest, ALockedRoomsChainCarriesItsLevelOnAPlateDrawnInTheWorld) {
    if (!window.Open()) GTEST_SKIP() << "no display for the window";
    LookAtTheHouse("Kitchen");
    Zarel::Room* kitchen = TheHouse().FindRoom(Zarel::RoomId("Kitchen"));
    ASSERT_NE(kitchen, nullptr);
    ASSERT_EQ(kitchen->State(), Zarel::Room::RoomState::Locked);
    const Engine::WorldText* label = kitchen->Chain()->Info();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "Level 10");

    const auto shot = Shot("house-locked-room-label.png");
    ASSERT_TRUE(shot);
    Engine::WorldTextPlacement where;
    ASSERT_TRUE(label->TryPlace(*Engine::Camera::Main(), window.Metrics().pixels, where));
    // Inside the plate, left of the text: the plate's own colour.
    const Engine::Vector2 edge{where.plate.x + where.plate.height * 0.25f,
                               where.plate.y + where.plate.height * 0.5f};
    const std::uint8_t* plate = PixelAt(*shot, edge);
    const Engine::Vector4 expected = label->PlateColor();
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(plate[c], expected[c] * 255, 24) << "channel " << c;
}

} // namespace
