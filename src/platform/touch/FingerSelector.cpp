/*
 * Links presses to selectables: OnDown selects what the query finds under the finger, and OnUp
 * lets go of what that finger holds.
 */
#include "platform/touch/FingerSelector.h"

#include "platform/touch/Finger.h"
#include "platform/touch/SelectableByFinger.h"

#include <algorithm>

namespace Engine {

void FingerSelector::OnDown(Finger& finger) {
    if (finger.StartedOverGui()) return;
    SelectableByFinger* target = query.Query<SelectableByFinger>(finger.ScreenPosition());
    // A second finger on a selectable that is already held selects nothing and leaves the first in
    // charge.
    if (!target || !target->IsActiveAndEnabled() || target->IsSelected()) return;
    target->Select(&finger);
    selected.emplace_back(target);
}

void FingerSelector::OnUp(Finger& finger) {
    // Deselecting runs game code, which may select or destroy; work on a copy.
    const std::vector<Ref<SelectableByFinger>> current = selected;
    std::erase_if(selected, [&](const Ref<SelectableByFinger>& s) {
        return !s || s->SelectingFinger() == &finger;
    });
    // Checked again for each entry, because an earlier handler may have destroyed or deselected
    // it.
    for (const Ref<SelectableByFinger>& s : current)
        if (s && s->SelectingFinger() == &finger) s->Deselect();
}

} // namespace Engine
