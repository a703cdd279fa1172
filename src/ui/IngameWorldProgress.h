#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class WorldProgressSlot;
class ingameWorldProgressPrize;

// The ten levels of the current stretch as a row of slots, with the prize that the
// tenth level wins.
class IngameWorldProgress : public Engine::Component {
    ENGINE_TYPE(IngameWorldProgress)
public:
    static constexpr int LevelsPerStretch = 10;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("prize", prize);
    }

    void SetLevel(int levelNr, bool levelCompleted);
    void UpdateFromSave();
    void ShowPrize(bool show);
    void AnimatePrize();
    // The slot of level n within its stretch: levels 1, 11, 21 ... take the first.
    static int SlotOf(int levelNr);
    const std::vector<WorldProgressSlot*>& Slots() const { return slots; }
    ingameWorldProgressPrize* Prize() const { return prize.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<ingameWorldProgressPrize> prize;
    std::vector<WorldProgressSlot*> slots;
};

} // namespace Zarel
