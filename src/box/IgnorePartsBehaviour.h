#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class BoxPart;

// Placed next to a part: the parts listed here do not count as holding the flaps this
// part cares about. Ignoring is mutual: when first active, every listed part learns to
// ignore this one too.
class IgnorePartsBehaviour : public Engine::Component {
    ENGINE_TYPE(IgnorePartsBehaviour)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("partsToIgnore", partsToIgnore);
    }

    bool IgnoresPart(const BoxPart* part) const;
    const std::vector<Engine::Ref<BoxPart>>& PartsToIgnore() const { return partsToIgnore; }

protected:
    void Start() override;

private:
    void Add(BoxPart* part);

    std::vector<Engine::Ref<BoxPart>> partsToIgnore;
};

} // namespace Zarel
