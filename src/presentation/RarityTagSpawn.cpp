#include "presentation/RarityTagSpawn.h"

#include "platform/assets/ObjectTree.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RarityTagSpawn)

// The spawn point's own mesh only shows authors where the tag will appear.
void RarityTagSpawn::Awake() {
    if (auto* marker = GetComponent<Engine::MeshRenderer>()) marker->SetEnabled(false);
}

void RarityTagSpawn::Show(const ItemRarity* rarity, bool tween, float localScale) {
    if (!isOn && rarity) {
        if (!rarityTag && fab)
            rarityTag = Engine::Instantiate(*fab, transform()->Position(), transform()->Rotation(),
                                            transform());
        gameObject()->SetActive(true);
        const float scale = ScaleKeepingWorldSize(localScale);
        if (tween) {
            transform()->SetLocalScale(Engine::Vector3(0));
            Engine::Tweens::Scale(transform(), scale, 0.4f).SetEase(Engine::Ease::OutElastic);
        } else {
            transform()->SetLocalScale(Engine::Vector3(scale));
        }
    }
    isOn = true;
}

void RarityTagSpawn::Hide(bool tween) {
    if (isOn) {
        if (tween) {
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
    const Engine::Transform* parent = transform()->Parent();
    const float parentScale = parent ? parent->LocalScale().x : 1.0f;
    return parentScale != 0 ? localScale / parentScale : localScale;
}

} // namespace Zarel
