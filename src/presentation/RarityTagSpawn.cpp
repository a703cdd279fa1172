/*
 * Pops a rarity tag in and out at a spawn point. The first Show has MakeTag create the tag as a
 * child, then activates and scales the spawn point itself, and the tag follows its parent; Hide
 * shrinks the spawn point or switches it off at once. `isOn` keeps a repeated Show or Hide from
 * starting over.
 */
#include "presentation/RarityTagSpawn.h"

#include "platform/assets/ObjectTree.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/RarityTag.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RarityTagSpawn)

// The spawn point's own mesh only shows authors where the tag will appear.
void RarityTagSpawn::Awake() {
    if (auto* marker = GetComponent<Engine::MeshRenderer>()) marker->SetEnabled(false);
}

void RarityTagSpawn::Show(const ItemRarity* rarity, bool tween, float localScale) {
    if (!isOn && rarity) {
        // Without a template `rarityTag` stays null, so the next Show after a Hide tries again.
        if (!rarityTag) MakeTag(*rarity);
        gameObject()->SetActive(true);
        const float scale = ScaleKeepingWorldSize(localScale);
        if (tween) {
            // Starts from nothing so that the elastic ease plays its whole pop up to `scale`,
            // whatever size an earlier Hide left.
            transform()->SetLocalScale(Engine::Vector3(0));
            Engine::Tweens::Scale(transform(), scale, 0.4f).SetEase(Engine::Ease::OutElastic);
        } else {
            transform()->SetLocalScale(Engine::Vector3(scale));
        }
    }
    isOn = true;
}

// The tag is made once and keeps the look of the rarity it was first shown with.
void RarityTagSpawn::MakeTag(const ItemRarity& rarity) {
    if (!fab) {
        Engine::Log::Error("RarityTagSpawn " + gameObject()->Name() +
                           ": no tag template; no rarity tag is shown");
        return;
    }
    rarityTag =
        Engine::Instantiate(*fab, transform()->Position(), transform()->Rotation(), transform());
    RarityTag* tag = rarityTag ? rarityTag->GetComponent<RarityTag>() : nullptr;
    if (!tag) {
        Engine::Log::Error("RarityTagSpawn " + gameObject()->Name() + ": the template " +
                           fab->Name() + " carries no RarityTag; its look stays as authored");
        return;
    }
    tag->Set(&rarity);
}

void RarityTagSpawn::Hide(bool tween) {
    if (isOn) {
        if (tween) {
            // The object may be gone when the 0.2 second shrink ends, so the callback keeps a Ref
            // it can test instead of `this`.
            Engine::Ref<Engine::GameObject> self = gameObject();
            Engine::Tweens::Scale(transform(), 0.0f, 0.2f)
                .SetEase(Engine::Ease::OutQuad)
                .OnComplete([self] {
                    if (self) self->SetActive(false);
                });
        } else {
            gameObject()->SetActive(false);
        }
    }
    isOn = false;
}

float RarityTagSpawn::ScaleKeepingWorldSize(float localScale) const {
    // Divides by the direct parent's local x scale, which stands for all three axes: under a
    // parent scaled 0.5, a `localScale` of 1 gives 2. A parent scale of zero returns `localScale`
    // as it is, to avoid dividing by zero.
    const Engine::Transform* parent = transform()->Parent();
    const float parentScale = parent ? parent->LocalScale().x : 1.0f;
    return parentScale != 0 ? localScale / parentScale : localScale;
}

} // namespace Zarel
