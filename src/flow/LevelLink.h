#pragma once

#include "platform/camera/Ray.h"
#include "platform/math/Math.h"

#include <optional>
#include <string>

namespace Engine {
class Component;
class GameObject;
class Object;
} // namespace Engine

namespace Zarel {

class Item;
class ItemPart;

// What the game below the level loop asks of it. The box, the build area, the house,
// the bonus modes and the screens never include the level: the level mode hands this
// down while it is the current game mode. Outside the loop (a box on its own, a screen
// in a test) there is none, and every caller goes without.
class LevelLink {
public:
    // The link of the running level mode, or null.
    static LevelLink* Current();
    // `link` serves while `owner` lives and until it is uninstalled.
    static void Install(LevelLink* link, const Engine::Object& owner);
    // Removes `link` if it is the installed one.
    static void Uninstall(const LevelLink* link);

    // A tap on a box part, counted for the level's click events.
    virtual void RegisterTap(bool correct) = 0;
    // Blends the level's cameras to the named view.
    virtual void BlendCamera(const std::string& cameraName) = 0;
    // Cuts the level's cameras to the named view, without a blend.
    virtual void CutCamera(const std::string& cameraName) = 0;
    // Shows the level-complete overlay and counts the coins of a box opened there.
    virtual void CountOpenedBoxCoins(const Engine::Vector3& worldPosition) = 0;
    virtual void HideTapTutorial() = 0;
    virtual void AddToken() = 0;

    // The object of the level that holds `child` in its hierarchy, or null.
    virtual Engine::GameObject* LevelObjectOf(const Engine::Component& child) const = 0;
    // Moves a torn-off part of the level's box under the level's removed-parts holder;
    // false when the part is not under the level.
    virtual bool SetAsRemovedPart(Engine::Component& part) = 0;
    // Whether a box is being played, so that nothing else may take the build area.
    virtual bool HasCurrentBox() const = 0;
    // The build area completed an item: the level presents it.
    virtual void ItemCompleted(Item* item) = 0;
    // The player picked a build slot's item for auto-build: the level completes and
    // presents it, first flying `waitingPart` (when not null) into the emptied slot.
    virtual void AutoBuild(Item* item, ItemPart* waitingPart) = 0;
    // The build sub-panel shows, with its auto-build button.
    virtual void ShowAutoBuild(bool interactable) = 0;

    // The house view opens from the puzzle: the in-game panel's house button.
    virtual void GoToHouse() = 0;
    virtual void ReturnFromHouse() = 0;
    virtual void CollectItem(Item* item) = 0;
    virtual void SellItem(Item* item) = 0;
    virtual void OnChallengeUiOn() = 0;
    virtual void OnChallengeUiClosed() = 0;
    // The player gave up a challenge whose time ran out: its box goes and the challenges
    // show again.
    virtual void ChallengeBoxFailed() = 0;
    // Whether a time challenge is being played, from its start until the player leaves
    // its screen; the bomb of a challenge box waits on it.
    virtual bool IsChallengeStarted() const = 0;
    // Back into the loop after a trip away from the puzzle.
    virtual void ContinueToNextLevel() = 0;
    // Whether a time challenge is open on `level`, so that its button shows.
    virtual bool IsChallengeOpen(int level) const = 0;
    // The order screen was closed without an order: the loop offers it again.
    virtual void OrderClosed() = 0;
    // Coins collected at a world position fly to the coin counter and are paid into the
    // save when they arrive (at once when no in-game panel shows).
    virtual void RewardCoinsOnCollection(const Engine::Vector3& worldPosition, int amount) = 0;

    // The level-complete overlay for a content that counts its own coins: shown empty,
    // fed coins from world positions, then offering its claim. The level waits while it
    // is open; the claim pays what it counted.
    virtual void ShowLevelComplete() = 0;
    virtual bool IsLevelCompleteActive() const = 0;
    virtual void AddLevelCompleteCoins(const Engine::Vector3& worldPosition, int amount) = 0;
    virtual void ShowLevelCompleteClaim() = 0;
    // The world ray through the in-game panel's auto-build button; none while the panel
    // shows no such button.
    virtual std::optional<Engine::Ray> AutoBuildButtonWorldRay() const = 0;
    // Whether a time challenge is being played (its play overlay is open).
    virtual bool IsChallengePlayActive() const = 0;
    // The challenge's play overlay opened or closed.
    virtual void SetChallengePlayActive(bool active) = 0;

protected:
    LevelLink() = default;
    ~LevelLink() = default;
    LevelLink(const LevelLink&) = default;
    LevelLink& operator=(const LevelLink&) = default;
};

} // namespace Zarel
