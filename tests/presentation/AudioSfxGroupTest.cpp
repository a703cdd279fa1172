/*
 * Checks the game's sound effects as data and as playable sounds. The shipped group is loaded
 * through the asset store, its patches are rendered to samples and measured, and the group is
 * registered with a mixer and played by name. A handle of 0 from a play call means that no sound
 * was started. Two of the tests use a mixer of their own, while the last goes through the game's
 * shared library and its record of plays.
 */
#include "presentation/AudioSfxGroup.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"
#include "support/AudioSignal.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

class AudioSfxGroupTest : public Test::EngineTest {
protected:
    Zarel::AudioSfxGroup* Shipped() { return assets.Get<Zarel::AudioSfxGroup>("data/audio/Sfx"); }
};

// Every sound the game plays by its literal name, and the ones its components name.
TEST_F(AudioSfxGroupTest, TheShippedGroupHoldsEverySoundTheGamePlays) {
    const Zarel::AudioSfxGroup* group = Shipped();
    // The loop below reads through this pointer, so the test has to stop here if loading fails.
    ASSERT_NE(group, nullptr);
    for (const char* name :
         {"Fold",      "FoldFailBob",  "FoldFailFlip",   "FoldFailHold",       "FoldToBottom",
          "Free",      "ItemBuild",    "ItemBuildFirst", "ItemBuildCompleted", "Rip",
          "RipStart",  "StyroExplode", "StyroFail",      "StyroPress",         "Tape",
          "TapeStart", "ClaimX2",      "ClaimTiming",    "CoinPickup",         "ButtonTap"})
        EXPECT_TRUE(group->Contains(name)) << name;
}

TEST_F(AudioSfxGroupTest, EveryShippedSoundRendersAudibleForItsPatchLength) {
    const Zarel::AudioSfxGroup* group = Shipped();
    ASSERT_NE(group, nullptr);
    for (const Engine::Ref<Zarel::AudioSfx>& sfx : group->SoundFxs()) {
        ASSERT_TRUE(sfx);
        SCOPED_TRACE(sfx->Name());
        // Without this a sound that has no clips would skip the inner loop and pass unmeasured.
        ASSERT_FALSE(sfx->Clips().empty());
        for (const Zarel::AudioSubSfx& sub : sfx->Clips()) {
            const Engine::SoundClip clip = Engine::Synth::Render(sub.clip, 48000);
            EXPECT_GT(::Test::Peak(clip.samples), 0.1f) << "not silence";
            // One millisecond is 48 samples at this rate, which leaves room for rounding the
            // length to whole samples.
            EXPECT_NEAR(clip.Seconds(), sub.clip.Seconds(), 1e-3f);
            EXPECT_GT(clip.Seconds(), 0.02f);
            EXPECT_LT(clip.Seconds(), 1.5f) << "a sound effect, not a tune";
        }
    }
}

TEST_F(AudioSfxGroupTest, RegisteringMakesEverySoundPlayableByName) {
    Zarel::AudioSfxGroup* group = Shipped();
    ASSERT_NE(group, nullptr);
    Engine::Mixer library(48000);
    group->AddToSoundLibrary(library);
    EXPECT_TRUE(group->IsRegistered());
    double now = 0;
    for (const Engine::Ref<Zarel::AudioSfx>& sfx : group->SoundFxs()) {
        SCOPED_TRACE(sfx->Name());
        // Each call is a full second after the one before, so a rule against plays that come too
        // close together has no reason to refuse one.
        EXPECT_NE(library.Play(sfx->Name(), 0, now += 1), 0);
    }
}

TEST_F(AudioSfxGroupTest, AMissingEntryOrASoundWithoutClipsIsLoggedAndLeftOut) {
    // Adds an asset from text under its own path, so that the group below can refer to it with the
    // @ prefix beside a shipped sound.
    assets.AddRaw("data/test/Empty", Engine::Json::parse(R"({"type": "AudioSfx"})"));
    assets.AddRaw("data/test/Group", Engine::Json::parse(R"({"type": "AudioSfxGroup",
        "soundFxs": ["@data/test/Empty", "@data/audio/sfx/Fold"]})"));
    auto* group = assets.Get<Zarel::AudioSfxGroup>("data/test/Group");
    ASSERT_NE(group, nullptr);
    Engine::Mixer library(48000);
    group->AddToSoundLibrary(library);
    // The whole list is compared, so the shipped sound next to the empty one must register without
    // an error of its own.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"sound Empty has no clips; it stays silent"});
    EXPECT_FALSE(library.HasItem("Empty"));
    EXPECT_TRUE(library.HasItem("Fold"));
}

TEST_F(AudioSfxGroupTest, AnAssetPlaysThroughTheGameLibraryAndIsRecorded) {
    Zarel::AudioSfxGroup* group = Shipped();
    ASSERT_NE(group, nullptr);
    group->AddToSoundLibrary(Engine::Audio::Library());
    // The record belongs to the shared audio state. Clearing it makes the first play of this test
    // entry 0.
    Engine::Audio::ClearRecord();
    const auto* fold = assets.Get<Zarel::AudioSfx>("data/audio/sfx/Fold");
    ASSERT_NE(fold, nullptr);
    EXPECT_NE(fold->Play(), 0);
    EXPECT_EQ(fold->Play(), 0) << "again at the same moment: too soon";
    // The refused play is recorded as well, with handle 0, so the record shows what was asked for
    // and not just what was heard.
    ASSERT_EQ(Engine::Audio::Played().size(), 2u);
    EXPECT_EQ(Engine::Audio::Played()[0].name, "Fold");
    EXPECT_EQ(Engine::Audio::Played()[1].handle, 0);
    Engine::Audio::Library().StopMusic();
}

} // namespace
