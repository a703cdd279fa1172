#pragma once

#include "data/PuzzleDefinition.h"
#include "framework/Prs.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

class Box;
class BoxQueueSlot;

// The row of boxes waiting behind the play area, front first. Slots stand on the
// authored guide points and continue in a straight line beyond the last one; the
// row slides away in depth when another view takes the screen.
class BoxQueue : public Engine::Component {
    ENGINE_TYPE(BoxQueue)
public:
    static constexpr float offZ = 15;
    static constexpr float boxTweenDuration = 0.2f;
    static constexpr Engine::Ease boxTweenEase = Engine::Ease::OutSine;
    static constexpr float SlideSeconds = 0.3f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("guidesHat", guidesHat);
    }

    // A box for each puzzle, with the puzzle's part inside, at the back of the row.
    void Add(const std::vector<PuzzleDefinition>& puzzles);
    // A travelling box (the box pack's) keeps its world pose; the caller animates it in.
    BoxQueueSlot* AddBox(Box* box, bool keepTransform);

    int Count() const { return static_cast<int>(slots.size()); }
    int FirstFreeIndex() const { return Count(); }
    bool IsSlotFree(int index) const { return index >= Count(); }
    Box* PeekNextBox() const;
    // Takes the front box out of the row; the box itself lives on.
    Box* GetNextBox();
    // The front box stands exactly on the first place (not still sliding towards it).
    bool HasBoxInFirstSlot() const;
    bool IsEmpty() const;

    Engine::SequenceHandle TweenContent();
    void SetQueuePositions();
    Base::Prs GetSlotPrs(int position) const;
    Engine::Vector3 GetSlotWorldPosition(int index) const;

    Engine::TweenHandle TweenOff();
    void SetOff();
    Engine::TweenHandle TweenOn();
    void SetOn();
    bool IsOn() const;

    Engine::Vector3 StdPosition() const { return stdPosition; }
    // How much of the way from off to on the queue stands, 0 to 1.
    float OnFraction() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> guidesHat;
    Engine::Vector3 stdPosition{0, 0, 0};
    std::vector<Engine::Ref<Engine::Transform>> guides;
    std::vector<Engine::Ref<BoxQueueSlot>> slots;
};

} // namespace Zarel
