#pragma once

#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Finger;
class GameObject;
class SelectableByFinger;

// Which fingers a drag or gesture listens to: all fingers or only those added by
// hand; optionally not those that started over the interface, only those that
// selected a given selectable, and only when exactly so many are down.
class FingerFilter {
public:
    enum class FilterType { AllFingers, ManuallyAddedFingers };

    explicit FingerFilter(bool ignoreOverGui = true) : ignoreStartedOverGui(ignoreOverGui) {}
    FingerFilter(FilterType type, bool ignoreOverGui, int fingerCount = 0,
                 SelectableByFinger* selectable = nullptr);

    FilterType filter = FilterType::AllFingers;
    bool ignoreStartedOverGui = true;
    int requiredFingerCount = 0; // 0 for any number
    Ref<SelectableByFinger> requiredSelectable;

    // Without a required selectable yet, takes the one on `owner` or its ancestors.
    void UpdateRequiredSelectable(GameObject* owner);

    void AddFinger(Finger* finger);
    void RemoveFinger(Finger* finger);
    void RemoveAllFingers();

    // The fingers that pass, in the touch system's order; valid until the next call.
    const std::vector<Finger*>& UpdateAndGetFingers(bool ignoreUpFingers = false);

private:
    bool Passes(const Finger& finger, bool ignoreUpFingers) const;

    std::vector<std::uint64_t> added; // serials of fingers added by hand
    std::vector<Finger*> result;
};

} // namespace Engine
