/*
 * Drives start-up through the real scenes: a test prepares the SDK and the save, loads the Loading
 * scene and steps frames until Main exists, then inspects the log, the adverts, the audio and
 * haptic switches or the camera. Whatever start-up is to find, such as a purchase, an override or
 * a saved setting, has to be in place before LoadScene. The SDK is normally initialised first too,
 * because without it the Loading scene holds Main back.
 */
#include "framework/SimpleLensrigShakeManager.h"
#include "level/LevelMode.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameFile.h"
#include "startup/Main.h"
#include "support/AudioSignal.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace {

class StartupTest : public Test::EngineTest {
protected:
    // Declaration order matters: the SDK is built on the folder's path and the scope on the SDK,
    // and they are destroyed in reverse.
    Testing::TempFolder folder;
    Engine::Sdk sdk{folder.Path()};
    Engine::Sdk::Scope scope{sdk};
};

TEST_F(StartupTest, LoadingSceneOpensMainWhichRunsItsStepsAndEntersTheLevelMode) {
    sdk.Initialize();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    const std::vector<std::string> expected{
        "start-up: loading scene Main",        "start-up: services wired",
        "start-up: sound group registered",    "start-up: scene and tuning checked",
        "start-up: box catalogue initialised", "start-up: item catalogue initialised",
        "start-up: saved ids checked",         "start-up: puzzle generator checked",
        "start-up: advert pacing configured",  "start-up: no-ads purchase checked",
        "start-up: sound and haptics applied", "level mode: entered",
        "start-up: level mode entered"};
    // The whole list is compared, so a step that is added, lost or moved fails the test.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info), expected);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{})
        << "the start-up check finds nothing missing";
    Zarel::Main* main = Zarel::Main::Instance();
    ASSERT_NE(main, nullptr);
    Zarel::LevelMode* mode = nullptr;
    EXPECT_TRUE(main->GameController()->TryGetCurrentGameMode(mode));
    EXPECT_TRUE(sdk.store.IsInitialized()) << "the loading scene initialises the store";
}

TEST_F(StartupTest, LoadingTheGameSceneAgainKeepsTheFirstMainAndStartsNothingTwice) {
    sdk.Initialize();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    Zarel::Main* first = Zarel::Main::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(runtime.Scenes().LoadScene("Main"));
    Step(10);
    EXPECT_EQ(Zarel::Main::Instance(), first);
    EXPECT_EQ(runtime.FindObjectsOfType<Zarel::Main>().size(), 1u);
    // Two different messages are counted, one of each from the first start: 1 + 1 = 2. A copy that
    // wired its services again would make it 3.
    int wired = 0;
    for (const std::string& message : log.Messages(Engine::LogLevel::Info))
        wired += message == "start-up: services wired" || message == "start-up: level mode entered";
    EXPECT_EQ(wired, 2) << "the copy neither wires nor starts";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StartupTest, WithoutTheSdkTheGameSceneWaitsTwentySeconds) {
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    // The two checks stand half a second either side of the limit, at 19.5 and 20.5 seconds.
    StepSeconds(19.5f);
    EXPECT_FALSE(Zarel::Main::HasInstance());
    StepSeconds(1.0f);
    EXPECT_TRUE(Zarel::Main::HasInstance());
}

TEST_F(StartupTest, PacingFollowsTheConfiguration) {
    sdk.Initialize();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    const Zarel::ZarelAds* ads = Zarel::Main::Instance()->ZarelAds();
    EXPECT_EQ(ads->iSIntervalSeconds, 45);
    EXPECT_EQ(ads->rVCooldownSeconds, 70);
    EXPECT_EQ(ads->iSIntervalLevels, 0) << "time-based pacing has no level gate";
    EXPECT_EQ(ads->rVCooldownLevels, 0);
    EXPECT_TRUE(ads->ShowsNonRewardAds());
}

TEST_F(StartupTest, OwnedNoAdsSwitchesNonRewardedAdvertsOff) {
    sdk.Initialize();
    // The store is initialised by hand because the purchase comes before the Loading scene, which
    // would otherwise do it. Start-up's no-ads check then finds the product owned.
    sdk.store.Initialize();
    sdk.store.Purchase(Engine::Store::DefaultNoAdsProduct);
    // Advert pacing is configured during start-up, so the override must come before the scene
    // loads.
    sdk.remoteVariables.SetOverride("I_IS_INTERVAL", 0);
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    Zarel::ZarelAds* ads = Zarel::Main::Instance()->ZarelAds();
    EXPECT_FALSE(ads->ShowsNonRewardAds());
    Step(2);
    EXPECT_FALSE(sdk.adverts.IsBannerShown());
    int done = 0;
    // The callback must run even though no advert is requested, or a caller waiting for it would
    // never go on. No frame is stepped before the count is checked.
    ads->ShowInterstitial(20, "LvlStart", [&] { ++done; });
    EXPECT_EQ(done, 1) << "an interstitial completes at once";
    EXPECT_TRUE(sdk.adverts.ShowRequests().empty());
}

TEST_F(StartupTest, TheSavedSoundAndHapticSettingsHoldFromTheStart) {
    Zarel::SaveData110 record;
    record.sound = false;
    record.haptic = false;
    Zarel::SaveGameFile(folder.Path()).Write(record);
    sdk.Initialize();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    EXPECT_TRUE(Engine::Audio::Muted());
    EXPECT_FALSE(Engine::Haptics::Enabled());
    EXPECT_EQ(Engine::Audio::Play("Fold"), 0);
    std::vector<float> out(4800);
    Engine::Audio::Library().Render(out.data(), static_cast<int>(out.size()));
    // Peak is the largest absolute sample, so exactly 0 means that all 4800 rendered samples are
    // silent.
    EXPECT_EQ(::Test::Peak(out), 0.0f);
    // Both switches are static and outlast this test, so they are turned back on for the tests
    // that follow in the same process.
    Engine::Audio::SetMuted(false);
    Engine::Haptics::SetEnabled(true);
}

TEST_F(StartupTest, EveryShakeOfTheGameSceneMovesTheCameraAndSettles) {
    sdk.Initialize();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loading"));
    Step(10);
    StepSeconds(2); // the first view's blend is over
    ASSERT_TRUE(Zarel::Base::SimpleLensrigShakeManager::HasInstance());
    Zarel::Base::SimpleLensrigShakeManager& shakes =
        *Zarel::Base::SimpleLensrigShakeManager::Instance();
    Engine::Transform* view = Engine::Camera::Main()->transform();
    for (const char* key : {"BuildPartAdded", "PlaceItemInRoom", "RoomChainOpen", "StyroBop",
                            "StyroExplode", "StyroFailure"}) {
        SCOPED_TRACE(key);
        // The resting position is taken afresh for each key, so a tiny remainder from one shake
        // does not count towards the next.
        const Engine::Vector3 still = view->Position();
        shakes.Shake(key);
        float moved = 0;
        for (int i = 0; i < 12; ++i) {
            Step();
            // Keeps the largest distance over 12 frames, as a shake can pass close to its resting
            // point in any single frame.
            moved = std::max(moved, glm::length(view->Position() - still));
        }
        EXPECT_GT(moved, 0.005f);
        StepSeconds(1);
        // With no impulse left active, the movement measured for the next key is its own.
        EXPECT_EQ(runtime.GetSystem<Engine::CameraRig>().ActiveImpulseCount(), 0u);
        EXPECT_LT(glm::length(view->Position() - still), 1e-4f);
    }
}

} // namespace
