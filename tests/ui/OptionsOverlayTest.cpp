/*
 * Drives the options overlay through simulated finger taps and checks what each control does
 * beyond the screen: device audio and haptics, the save, the consent settings, the adverts and the
 * panel underneath. Each test starts the game, opens the overlay, taps a control, steps a frame
 * and then reads the state. Conditions such as saved settings, the region or a ready store are put
 * in place before the game starts. Two suites run with parameters, one for the region and one for
 * whether the build buttons were visible beforehand.
 */
#include "ui/OptionsOverlay.h"

#include "monetisation/ZarelAds.h"
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiToggle.h"
#include "startup/Main.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/CoinCounter.h"
#include "ui/OptionsToggle.h"

#include <gtest/gtest.h>

namespace {

class OptionsOverlayTest : public Test::LevelScene {
protected:
    // Mute and haptics are static engine state that outlives a test, so they are put back on both
    // sides. Without this, a test that leaves the sound off would make the next one start muted.
    OptionsOverlayTest() { ResetDevice(); }
    ~OptionsOverlayTest() override { ResetDevice(); }
    static void ResetDevice() {
        Engine::Audio::SetMuted(false);
        Engine::Haptics::SetEnabled(true);
    }

    // Shows the overlay directly, without the panel's options button, and runs one frame before
    // anyone looks at it.
    Zarel::OptionsOverlay& Open() {
        Zarel::OptionsOverlay* options = Ui().ShowOverlay<Zarel::OptionsOverlay>();
        Step();
        return *options;
    }
    template <class T> Engine::UiToggle& Switch(Zarel::OptionsOverlay& options) {
        return *options.GetComponentInChildren<T>()->Toggle();
    }
    // Goes through the fingers at the centre of the switch as drawn, so the toggle has to be on
    // screen and react to touch; nothing sets its value directly.
    void TapSwitch(Engine::UiToggle& toggle) {
        fingers.Tap(toggle.GetComponent<Engine::UiRect>()->ScreenRect().Center());
        Step();
    }
};

TEST_F(OptionsOverlayTest, SwitchingSoundAndHapticsOffAppliesAtOnceAndIsSaved) {
    StartGame();
    Zarel::OptionsOverlay& options = Open();
    // A tap flips the switch, so the expectations below hold only if the sound starts on.
    ASSERT_TRUE(Switch<Zarel::SoundToggle>(options).IsOn());
    TapSwitch(Switch<Zarel::SoundToggle>(options));
    EXPECT_TRUE(Engine::Audio::Muted());
    EXPECT_FALSE(Save().Sound());
    TapSwitch(Switch<Zarel::HapticToggle>(options));
    EXPECT_FALSE(Engine::Haptics::Enabled());
    EXPECT_FALSE(Save().Haptic());
    // The second tap on the same switch shows that it works in both directions and that the save
    // follows each time.
    TapSwitch(Switch<Zarel::SoundToggle>(options));
    EXPECT_FALSE(Engine::Audio::Muted());
    EXPECT_TRUE(Save().Sound());
}

TEST_F(OptionsOverlayTest, SavedSettingsApplyAtStartUpBeforeTheOptionsAreOpened) {
    Zarel::SaveData110 record;
    record.sound = false;
    record.haptic = false;
    // The save has to be in place before StartGame. The fixture has already set sound and haptics
    // on, so finding both off before Open is called means start-up applied the record, not the
    // overlay.
    WriteSave(3, {"Mailer"}, record);
    StartGame();
    EXPECT_TRUE(Engine::Audio::Muted());
    EXPECT_FALSE(Engine::Haptics::Enabled());
    Zarel::OptionsOverlay& options = Open();
    EXPECT_FALSE(Switch<Zarel::SoundToggle>(options).IsOn())
        << "the switch shows the saved setting";
}

struct RegionCase {
    const char* name;
    bool isProtected;
    // GoogleTest picks this up by argument lookup and prints the case name in messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }
};

class PrivacyButtonTest : public OptionsOverlayTest,
                          public ::testing::WithParamInterface<RegionCase> {};

TEST_P(PrivacyButtonTest, ThePrivacyButtonIsThereOnlyInProtectedRegionsAndOpensTheSettings) {
    sdk.consent.SetProtectedRegion(GetParam().isProtected);
    StartGame();
    Zarel::OptionsOverlay& options = Open();
    EXPECT_EQ(Shows(options.GdprButton()), GetParam().isProtected);
    // Elsewhere the absence of the button is the whole result, as there is nothing to tap.
    if (!GetParam().isProtected) return;
    TapButton(options.GdprButton());
    Step();
    EXPECT_EQ(sdk.consent.PrivacySettingsShownCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Regions, PrivacyButtonTest,
                         ::testing::Values(RegionCase{"Protected", true},
                                           RegionCase{"Elsewhere", false}),
                         Testing::CaseName());

TEST_F(OptionsOverlayTest, RestoringWithoutNoAdsLeavesTheButtonAndTheAdvertsAsTheyWere) {
    sdk.store.Initialize();
    StartGame();
    Zarel::OptionsOverlay& options = Open();
    Zarel::Base::ZarelButton* restore = options.RestoreButton()->Button();
    TapButton(restore);
    Step();
    EXPECT_TRUE(Shows(restore));
    EXPECT_TRUE(restore->interactable());
    EXPECT_TRUE(Zarel::ZarelAds::Game()->ShowsNonRewardAds());
}

TEST_F(OptionsOverlayTest, RestoringAnOwnedNoAdsSwitchesNonRewardedAdvertsOffAndHidesTheButton) {
    sdk.store.Initialize();
    StartGame();
    // The purchase is made on the store itself after the game has started, without any of the
    // game's buttons, so the restore tap is what the checks below depend on.
    sdk.store.Purchase(Engine::Store::DefaultNoAdsProduct); // bought on another device
    Zarel::OptionsOverlay& options = Open();
    TapButton(options.RestoreButton()->Button());
    Step();
    EXPECT_FALSE(Shows(options.RestoreButton()->Button()));
    EXPECT_FALSE(Zarel::ZarelAds::Game()->ShowsNonRewardAds());
    EXPECT_FALSE(sdk.adverts.IsBannerShown());
}

TEST_F(OptionsOverlayTest, WithoutAReadyStoreThereIsNothingToRestore) {
    // Unlike the two restore tests above, this one leaves the store uninitialised.
    StartGame();
    EXPECT_FALSE(Shows(Open().RestoreButton()->Button()));
}

TEST_F(OptionsOverlayTest, CloseHidesTheOptions) {
    StartGame();
    Zarel::OptionsOverlay& options = Open();
    TapButton(options.CloseButton());
    Step();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::OptionsOverlay>());
}

struct OptionsFromPanelCase {
    std::string name;
    bool buildShown;
};

class OptionsFromThePanel : public OptionsOverlayTest,
                            public ::testing::WithParamInterface<OptionsFromPanelCase> {};

TEST_P(OptionsFromThePanel, HideTheTopRowAndTheBuildButtonsAndBringBackOnlyThoseShown) {
    StartGame();
    Zarel::IngamePanel& panel = *Mode().IngamePanel();
    Engine::GameObject* build = Build()->gameObject();
    // Covers a panel that had already hidden its build buttons. In the "Hidden" case they are
    // inactive before, during and after the overlay, so closing must restore the earlier state and
    // not simply switch everything on.
    if (!GetParam().buildShown) build->SetActive(false);
    TapButton(panel.OptionsBtn());
    Step();
    auto* options = Ui().GetOverlay<Zarel::OptionsOverlay>();
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::OptionsOverlay>());
    EXPECT_FALSE(Shows(panel.OptionsBtn()));
    EXPECT_FALSE(panel.Coins()->gameObject()->ActiveSelf());
    EXPECT_FALSE(build->ActiveSelf());
    TapButton(options->CloseButton());
    Step(2);
    EXPECT_TRUE(Shows(panel.OptionsBtn()));
    EXPECT_TRUE(panel.Coins()->gameObject()->ActiveSelf());
    EXPECT_EQ(build->ActiveSelf(), GetParam().buildShown);
}

INSTANTIATE_TEST_SUITE_P(BuildButtons, OptionsFromThePanel,
                         ::testing::Values(OptionsFromPanelCase{"Shown", true},
                                           OptionsFromPanelCase{"Hidden", false}),
                         Testing::CaseName());

} // namespace
