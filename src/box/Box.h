#pragma once

#include "framework/Ids.h"
#include "platform/event/Event.h"
#include "platform/graphics/Bounds.h"
#include "platform/math/Math.h"
#include "platform/reflect/RuntimeField.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <string>
#include <vector>

namespace Zarel {

class BoxSideBottom;
class ItemPart;
class ItemRarity;
class RarityTagSpawn;
class Styrofoam;

// The root of one puzzle box. It takes its content and dresses in the content's look,
// makes its parts tappable when it becomes the puzzle and states the moves it needs,
// knows when it is solved, counts the three taps that burst its foam, frees the
// content (to the build area, or as a special content's show) and shakes when a part
// refuses a tap.
class Box final : public Engine::Component {
    ENGINE_TYPE(Box)
public:
    static constexpr float ShakeAngle = 1.2f; // degrees of the wrong-tap tilt
    static constexpr float ShakeStepSeconds = 0.08f;
    static constexpr int StyroTapsToComplete = 3;
    static constexpr float ShrinkSeconds = 0.4f;
    static constexpr float FreeDelaySeconds = 0.6f;
    static constexpr float FlySeconds = 0.4f;
    static constexpr float FreedPartHeight = 2;
    static constexpr float RarityTagScale = 1.5f;
    static constexpr float StyroRayLength = 100;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("minMoves", minMoves);
        Engine::RuntimeField(v, "id", id);
    }

    // The id is the box object's name; the catalogue gives it to every template.
    void InitWithId();
    // A template built on its first use gets its id then.
    void OnDeferredLoad() {
        if (id.IsEmpty()) InitWithId();
    }
    const BoxId& Id() const { return id; }

    // The content: the foam's archetype carries the part, hidden, and the box takes the
    // look of the part's rarity or room. A part no item owns leaves the authored look.
    void SetItemPart(const std::string& partId);
    ItemPart* GetItemPart() const;
    ArchetypeId GetArchetypeId() const;

    // Every active part becomes tappable; the minimum move count follows.
    void SetInteractable();
    int MinMoves() const { return currentMinMoves; }
    int TotalPartCount() const { return totalPartCount; }

    // Every flap hinged to a bottom has folded.
    bool IsSolved() const;
    // The foam now counts taps.
    void SetSolved();
    bool Solved() const { return solved; }
    int StyroTapCount() const { return styroTapCount; }

    Engine::Bounds GetWorldBounds() const;
    // Centred on the origin, the foam's size in the box's own units, so that the
    // puzzle camera frames every box the same way whatever its current scale.
    Engine::Bounds GetDesignBounds() const;

    // The wrong-tap shake: a small tilt away from the tapped face and back.
    void Fail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal);
    bool IsShaking() const { return failSequence.IsActive(); }
    void HideRarityTag();

    // Whether a freed part may go to the build area: the first part of a buildable item
    // always, a later one only when a build slot of its item waits for exactly it.
    static bool IsPartAllowedInBuildArea(const ItemPart* part);

    Styrofoam* Styro() const { return styro.Get(); }
    // The bottoms still there.
    std::vector<BoxSideBottom*> Bottoms() const;

    // Raised once, when the content has been freed.
    Engine::Event<> onPartFreed;
    // Every counted foam tap, with the new count.
    Engine::Event<int> onStyroProgress;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStyroTapped(Engine::Vector3 screenPosition);
    void PlayStyroTapEffect(const Engine::Vector3& screenPosition);
    void BoxComplete();
    Engine::Routine FreePartCo();
    Engine::Routine RunSpecialFreeCo();
    void FlyOut(ItemPart& part);
    void Sparkle(const ItemPart& part, const ItemRarity* rarity);
    void ReplaceContentWithCoinGems();
    void DressForContent(const ItemPart& part);
    Engine::Vector3 ShakeNormal(const Engine::Vector3& tapPosition,
                                const Engine::Vector3& normal) const;

    int minMoves = 0;
    int currentMinMoves = 0;
    int totalPartCount = 0;
    Engine::TweenHandle failSequence;
    Engine::TweenHandle flySequence;
    std::vector<Engine::Ref<BoxSideBottom>> bottoms;
    Engine::Ref<Styrofoam> styro;
    int styroTapCount = 0;
    bool solved = false;
    BoxId id;
    Engine::Ref<RarityTagSpawn> rarityTagSpawn;
};

} // namespace Zarel
