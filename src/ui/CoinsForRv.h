#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

#include <string>

namespace Zarel {
namespace Base {
class ZarelButton;
}

// Coins for watching a rewarded video. The button can be tapped only while a video is
// ready; after one reward it stays off until it is enabled again.
class CoinsForRv : public Engine::Component {
    ENGINE_TYPE(CoinsForRv)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("rvPlacementId", rvPlacementId);
    }

    void OnClick();
    void OnRvSuccess();
    void OnRvFailed();

    int Value() const { return value; }
    Base::ZarelButton* Button() const { return button; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string rvPlacementId;
    Base::ZarelButton* button = nullptr;
    bool showingRv = false;
    int value = 0;
};

} // namespace Zarel
