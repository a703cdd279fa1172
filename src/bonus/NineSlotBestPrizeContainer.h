#pragma once

#include "bonus/NineSlotPrize.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Zarel {

class Item;
class ItemDB;

// The glass case on top of the machine: it shows a model of the visit's best prize,
// and when the prize is won it lifts the model (the claim) and the glass goes.
class NineSlotBestPrizeContainer : public Engine::Component {
    ENGINE_TYPE(NineSlotBestPrizeContainer)
public:
    static constexpr float ClaimSeconds = 0.5f;
    static constexpr float ClaimRise = 0.35f;
    static constexpr float ClaimGrowth = 1.25f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("contentHat", contentHat);
        v("glass", glass);
        v("wrenchFab", wrenchFab);
    }

    void Init(const NineSlotPrize& prize, const ItemDB* itemDb);
    // The model of the prize, which the case no longer holds afterwards; null when
    // the case is empty.
    Engine::Component* PopPrizeInstance();
    void HideGlass();
    void PlayClaim();

    Engine::Component* PrizeInstance() const { return prizeInstance.Get(); }
    bool GlassShows() const;

protected:
    void Awake() override;

private:
    void ClearContent();
    void PutInCase(const Item& fab);

    Engine::Ref<Engine::Transform> contentHat;
    Engine::Ref<Engine::MeshRenderer> glass;
    Engine::Ref<Item> wrenchFab;
    Engine::Ref<Engine::Component> prizeInstance;
    // The holder's authored pose, to which a new visit returns it after a claim.
    Engine::Vector3 contentPosition{0};
    Engine::Vector3 contentScale{1};
};

} // namespace Zarel
