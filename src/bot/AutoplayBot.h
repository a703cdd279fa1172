#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/random/Random.h"
#include "platform/touch/TouchSimulator.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Zarel {

namespace Base {
class ZarelButton;
}
class Box;
class BoxSolver;
class ItemBuildArea;
class ItemCompleteOverlay;
class OrderButton;
class Level;
class LevelCompleteOverlay;
class HouseOverlay;
class LevelMode;

// What one level took.
struct AutoplayLevel {
    int level = 0;
    std::string boxId;
    int correctTaps = 0;
    int wrongTaps = 0;
    int movesLeft = 0;
    int money = 0;  // the balance once the level moved on
    int tokens = 0; // the same for the tokens
    double seconds = 0;
};

// What `--autoplay` asks of the bot.
struct AutoplaySettings {
    int levels = 0;
    bool fast = true;
    double mistakes = 0;    // --mistakes: the chance of a wrong tap before each right one
    std::uint32_t seed = 0; // the run's seed, for the mistakes' own draws
};

// Plays the game as a player would, through the touch layer: it taps the buttons the
// screen shows (open, order, the answers of every overlay), opens each box with the
// box solver's choice of what a player can see and move, and turns the box with a
// drag when nothing useful faces the camera.
//
// After every level it checks what no player should ever see: money below zero, more
// tokens than the counter holds, or the part a box freed missing from the build area
// once the next box is in play; any of them ends the run like a stuck level.
class AutoplayBot {
public:
    static constexpr double LevelLimitSeconds = 120;
    static constexpr int TurnsBeforeWaiting = 4;
    // The bot looks at the challenges once in so many levels.
    static constexpr int ChallengeEveryLevels = 5;

    AutoplayBot(Engine::Runtime& runtime, bool fast);

    // Waits for the level loop to start; false when it never does.
    bool WaitForGame();
    // Plays until the saved level moves on; false (see Failure) when the level takes
    // longer than the bound of simulated time.
    bool PlayLevel(AutoplayLevel& report);
    const std::string& Failure() const { return failure; }
    // Whether the bot watches the celebration's rewarded videos (on unless switched off).
    void SetWatchesClaimVideos(bool watches) { watchesClaimVideos = watches; }
    // A careless player: before each right tap, with this probability, a tap on a part
    // that does not move. The draws come from a source of the bot's own, so that they
    // follow the seed and leave the game's own draws as they are.
    void SetMistakes(double probability, std::uint32_t seed);
    int MistakesMade() const { return mistakesMade; }
    double SimulatedSeconds() const;

    // `boxwright --headless --autoplay N`: one line per level and a summary line;
    // 0 when every level finished.
    static int Run(Engine::Runtime& runtime, const AutoplaySettings& settings, std::FILE* out);

private:
    // One thing a player would do now; false when there is nothing to do this frame.
    bool Act();
    bool AnswerOverlays();
    bool AnswerClaim(LevelCompleteOverlay& claim);
    bool AnswerHouse(HouseOverlay& house);
    // A full build area waits for the player's answer (see AnswerToFullArea).
    bool AnswerFullBuildArea();
    bool AnswerCompletedItem(ItemCompleteOverlay& overlay);
    bool UseAutoBuild();
    bool PickSlotToBuild(const ItemBuildArea& area);
    bool TapFlowButton();
    bool TapCoinGem();
    // The nine-slot machine and the time challenges (AutoplayBotBonus.cpp).
    bool AnswerNineSlot();
    bool AnswerChallenges();
    bool TapChallengeButton();
    bool TapOrder(const std::vector<OrderButton*>& buttons);
    bool OpenPack();
    // Notes the level at which the player first owns an item of each rarity.
    void NoteRarities(int level);
    // One line for each house rarity of which the player owns no item.
    void ReportRaritiesNeverOwned(std::FILE* out) const;
    bool PlayBox(Level& level);
    bool TapPart(Box& box);
    // One slip of a careless player, when the draw says so and a wrong part shows.
    void MaybeTapWrongPart(BoxSolver& solver);
    // Notes the part the finished level freed, to look for it in the build area.
    void NoteFreedPart(int level);
    // False (see Failure) when the noted part is neither built in, nor part of an item
    // completed or owned, nor given up by a choice of the bot's on a full build area.
    bool FreedPartIsKept();
    // False (see Failure) when the money or the tokens stand outside their bounds.
    bool CountersInBounds(int level);
    bool TapStyrofoam(Box& box);
    void DragToTurn();
    bool TapButton(Base::ZarelButton* button);
    bool CameraSettled();
    void Step(int frames = 1);
    void Pace();

    Engine::Runtime& runtime;
    Engine::TouchSimulator fingers;
    bool fast;
    bool watchesClaimVideos = true;
    std::chrono::steady_clock::time_point started;
    std::int64_t firstFrame = 0;
    int turnsWithoutTap = 0;
    int fullAreaAnswers = 0;
    int nineSlotPlays = 0;
    int challengesPlayed = 0;
    bool askedForTokens = false;
    bool challengeChosen = false;
    bool addedChallengeTime = false;
    int lastChallengeLevel = -ChallengeEveryLevels;
    int autoBuilds = 0;
    // Taps on the auto-build choice that picked no slot; after a few the bot closes it.
    int missedPicks = 0;
    int autoBuildGivenUpOn = 0; // the level on which the picks missed; no more tries there
    // The completed item a video was tried for: a second look sells it plainly.
    const void* videoTriedFor = nullptr;
    int decorationsBought = 0;
    int ordersTaken = 0;
    // Rarity title and the level after which an item of it was first owned, in that order.
    std::vector<std::pair<std::string, int>> firstOwned;
    std::optional<Engine::Vector3> lastCameraPosition;
    double mistakeChance = 0;
    Engine::RandomGenerator mistakeDraws;
    int mistakesMade = 0;
    int completedItemAnswers = 0;
    // The part a finished level freed, looked for once the next box is in play.
    struct FreedPart {
        int level = 0;
        std::string partId;
        ItemId item;
        int index = 0;
        int areaAnswers = 0; // full-area answers when it was freed
        int itemAnswers = 0; // completed-item answers when it was freed
    };
    std::optional<FreedPart> freedPart;
    std::string failure;
};

} // namespace Zarel
