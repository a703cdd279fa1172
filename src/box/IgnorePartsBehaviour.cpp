/*
 * Keeps a list of parts to ignore and makes the relation mutual at Start, giving a listed part
 * this component if it has none.
 */
#include "box/IgnorePartsBehaviour.h"

#include "box/BoxPart.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IgnorePartsBehaviour)

bool IgnorePartsBehaviour::IgnoresPart(const BoxPart* part) const {
    return part &&
           std::find(partsToIgnore.begin(), partsToIgnore.end(), part) != partsToIgnore.end();
}

void IgnorePartsBehaviour::Start() {
    // Empty entries must go first, as the loop below dereferences each one.
    std::erase_if(partsToIgnore, [](const Engine::Ref<BoxPart>& p) { return !p; });
    BoxPart* self = GetComponent<BoxPart>();
    const std::vector<Engine::Ref<BoxPart>> listed = partsToIgnore;
    for (const Engine::Ref<BoxPart>& part : listed) {
        auto* other = part->GetComponent<IgnorePartsBehaviour>();
        if (!other) other = part->gameObject()->AddComponent<IgnorePartsBehaviour>();
        if (self) other->Add(self);
    }
}

void IgnorePartsBehaviour::Add(BoxPart* part) {
    // A part already listed is skipped, so two parts that list each other gain no duplicates.
    if (!IgnoresPart(part)) partsToIgnore.emplace_back(part);
}

} // namespace Zarel
