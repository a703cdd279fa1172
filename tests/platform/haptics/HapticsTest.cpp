/*
 * Tests haptic presets from the request to the device. Play passes a preset to the installed
 * backend and keeps a record, both only while haptics are enabled, and the fixture's backend
 * collects what it receives for comparison. The remaining tests look at the preset names and the
 * pulses behind them.
 */
#include "platform/haptics/Haptics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::HapticPreset;

class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() {
        Engine::Haptics::ClearRecord();
        // The backend captures this fixture and the haptics state is static, so the destructor
        // must take it out again before felt is gone.
        Engine::Haptics::SetBackend([this](HapticPreset preset) { felt.push_back(preset); });
    }
    ~HapticsTest() override {
        Engine::Haptics::SetBackend({});
        // A test that fails midway could leave haptics switched off for the tests that follow.
        Engine::Haptics::SetEnabled(true);
        Engine::Haptics::ClearRecord();
    }
    std::vector<HapticPreset> felt;
};

TEST_F(HapticsTest, APresetIsRecordedAndPlayedByTheDeviceOnlyWhileEnabled) {
    Engine::Haptics::Play(HapticPreset::HeavyImpact);
    Engine::Haptics::SetEnabled(false);
    // Played while disabled, so it reaches neither the backend nor the record, and enabling
    // haptics again does not bring it back.
    Engine::Haptics::Play(HapticPreset::LightImpact);
    Engine::Haptics::SetEnabled(true);
    Engine::Haptics::Play(HapticPreset::Success);
    const std::vector<HapticPreset> expected{HapticPreset::HeavyImpact, HapticPreset::Success};
    EXPECT_EQ(felt, expected);
    EXPECT_EQ(Engine::Haptics::Played(), expected);
}

TEST_F(HapticsTest, PresetsAreFoundByTheirNamesAndEachHasAPattern) {
    for (HapticPreset preset :
         {HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
          HapticPreset::Success, HapticPreset::Failure}) {
        HapticPreset found = HapticPreset::Failure;
        ASSERT_TRUE(Engine::TryGetHapticPreset(Engine::HapticPresetName(preset), found));
        EXPECT_EQ(found, preset);
        const std::vector<Engine::HapticPulse> pattern = Engine::HapticPattern(preset);
        ASSERT_FALSE(pattern.empty());
        for (const Engine::HapticPulse& pulse : pattern) {
            EXPECT_GT(pulse.strength, 0);
            EXPECT_LE(pulse.strength, 1);
            EXPECT_GT(pulse.milliseconds, 0);
        }
    }
    // Preset to a value other than the default guess, to show that a failed lookup leaves the
    // caller's variable alone.
    HapticPreset untouched = HapticPreset::Success;
    EXPECT_FALSE(Engine::TryGetHapticPreset("Rumble", untouched));
    EXPECT_EQ(untouched, HapticPreset::Success);
}

TEST_F(HapticsTest, ImpactsGrowStrongerFromLightToHeavy) {
    // Compares the first pulse of each pattern, which exists because the patterns are checked
    // above to be non-empty.
    EXPECT_LT(Engine::HapticPattern(HapticPreset::LightImpact)[0].strength,
              Engine::HapticPattern(HapticPreset::MediumImpact)[0].strength);
    EXPECT_LT(Engine::HapticPattern(HapticPreset::MediumImpact)[0].strength,
              Engine::HapticPattern(HapticPreset::HeavyImpact)[0].strength);
}

} // namespace
