/*
 * Shows one prize model under a holder transform and animates the holder, not the model. Init
 * empties the holder and fills it for the new prize, first undoing the move and growth that
 * PlayClaim left on it. PopPrizeInstance only gives up the reference: the model stays a child of
 * the holder until the caller moves it elsewhere.
 */
#include "bonus/NineSlotBestPrizeContainer.h"

#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "platform/assets/ObjectTree.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotBestPrizeContainer)

void NineSlotBestPrizeContainer::Awake() {
    if (!contentHat) Engine::Log::Error("NineSlotBestPrizeContainer: no content holder");
    if (contentHat) {
        // This has to happen before the first Init, or ClearContent would apply the default
        // position 0 and scale 1.
        contentPosition = contentHat->LocalPosition();
        contentScale = contentHat->LocalScale();
    }
    if (!wrenchFab) Engine::Log::Error("NineSlotBestPrizeContainer: no wrench template");
}

void NineSlotBestPrizeContainer::Init(const NineSlotPrize& prize, const ItemDB* itemDb) {
    // Dropped before the early return below, so a failed lookup does not leave the previous
    // visit's model referenced.
    prizeInstance = nullptr;
    if (glass) glass->SetEnabled(true);
    ClearContent();
    Item* fab = nullptr;
    if (const auto* item = dynamic_cast<const NineSlotPrizeItem*>(&prize)) {
        if (!itemDb || !itemDb->TryGetItemFab(item->Content(), fab)) {
            Engine::Log::Error("NineSlotBestPrizeContainer: no template for the item " +
                               item->Content().Id() + "; the case stays empty");
            return;
        }
    } else if (dynamic_cast<const NineSlotPrizeWrench*>(&prize)) {
        fab = wrenchFab.Get();
    }
    // A coin prize matches neither cast, so fab stays null and the case is left empty without an
    // error.
    if (fab) PutInCase(*fab);
}

void NineSlotBestPrizeContainer::ClearContent() {
    if (!contentHat) return;
    contentHat->SetLocalPosition(contentPosition);
    contentHat->SetLocalScale(contentScale);
    // The loop walks its own copy of the list, so destroying children cannot disturb it.
    const std::vector<Engine::Transform*> children = contentHat->Children();
    for (Engine::Transform* child : children)
        Engine::Runtime::Current().Destroy(child->gameObject());
}

void NineSlotBestPrizeContainer::PutInCase(const Item& fab) {
    if (!contentHat) return;
    Engine::GameObject* copy = Engine::Instantiate(*fab.gameObject(), contentHat.Get());
    if (!copy) return;
    // The template's own pose is overridden, so that the holder alone decides where and how large
    // the model appears.
    copy->transform()->SetLocalPosition(Engine::Vector3(0));
    copy->transform()->SetLocalRotation(Engine::IdentityRotation());
    copy->transform()->SetLocalScale(Engine::Vector3(1));
    prizeInstance = copy->GetComponent<Item>();
}

Engine::Component* NineSlotBestPrizeContainer::PopPrizeInstance() {
    Engine::Component* instance = prizeInstance.Get();
    prizeInstance = nullptr;
    return instance;
}

void NineSlotBestPrizeContainer::HideGlass() {
    if (glass) glass->SetEnabled(false);
}

bool NineSlotBestPrizeContainer::GlassShows() const {
    return glass && glass->Enabled();
}

// The claim lifts the prize out of its case and lets it grow a little.
void NineSlotBestPrizeContainer::PlayClaim() {
    if (!contentHat) return;
    Engine::Transform* hat = contentHat.Get();
    // Both tweens run together for 0.5 s: the holder rises 0.35 above its recorded height while
    // growing to 1.25 times its recorded scale.
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::LocalMoveY(hat, contentPosition.y + ClaimRise, ClaimSeconds)
                    .SetEase(Engine::Ease::OutBack))
        .Join(Engine::Tweens::Scale(hat, contentScale * ClaimGrowth, ClaimSeconds)
                  .SetEase(Engine::Ease::OutBack))
        .SetLink(Life());
}

} // namespace Zarel
