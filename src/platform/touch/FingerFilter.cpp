/*
 * Narrows the touch system's current fingers down to those a gesture should use. Hand-added
 * fingers are kept as serials rather than pointers, so an entry cannot dangle once its Finger is
 * destroyed. UpdateAndGetFingers prunes those serials first, then tests each finger with Passes.
 */
#include "platform/touch/FingerFilter.h"

#include "platform/scene/GameObject.h"
#include "platform/touch/SelectableByFinger.h"
#include "platform/touch/TouchSystem.h"

#include <algorithm>

namespace Engine {

FingerFilter::FingerFilter(FilterType type, bool ignoreOverGui, int fingerCount,
                           SelectableByFinger* selectable)
    : filter(type), ignoreStartedOverGui(ignoreOverGui), requiredFingerCount(fingerCount),
      requiredSelectable(selectable) {}

void FingerFilter::UpdateRequiredSelectable(GameObject* owner) {
    if (!requiredSelectable && owner)
        requiredSelectable = owner->GetComponentInParent<SelectableByFinger>();
}

void FingerFilter::AddFinger(Finger* finger) {
    // A later press with the same index gets a new serial, so it has to be added again.
    if (finger && std::find(added.begin(), added.end(), finger->Serial()) == added.end())
        added.push_back(finger->Serial());
}

void FingerFilter::RemoveFinger(Finger* finger) {
    if (finger) std::erase(added, finger->Serial());
}

void FingerFilter::RemoveAllFingers() {
    added.clear();
}

bool FingerFilter::Passes(const Finger& finger, bool ignoreUpFingers) const {
    if (ignoreUpFingers && finger.Up()) return false;
    if (ignoreStartedOverGui && finger.StartedOverGui()) return false;
    if (filter == FilterType::ManuallyAddedFingers &&
        std::find(added.begin(), added.end(), finger.Serial()) == added.end())
        return false;
    // When nobody holds the required selectable, SelectingFinger is null and no finger passes.
    if (requiredSelectable && requiredSelectable->SelectingFinger() != &finger) return false;
    return true;
}

const std::vector<Finger*>& FingerFilter::UpdateAndGetFingers(bool ignoreUpFingers) {
    const std::vector<Finger*>& all = TouchSystem::Current().Fingers();
    // Fingers added by hand are forgotten once they are gone.
    std::erase_if(added, [&](std::uint64_t serial) {
        return std::none_of(all.begin(), all.end(),
                            [&](const Finger* f) { return f->Serial() == serial; });
    });
    result.clear();
    for (Finger* f : all)
        if (Passes(*f, ignoreUpFingers)) result.push_back(f);
    // The count is compared after filtering and must match exactly: with 2 required, three passing
    // fingers give an empty list, not the first two.
    if (requiredFingerCount > 0 && static_cast<int>(result.size()) != requiredFingerCount)
        result.clear();
    return result;
}

} // namespace Engine
