#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiText;
}

namespace Zarel {

// The moves left on the current box. The last move used up fades the display out
// after a moment; a new box's moves bring it back. The moves overlay cues its looks:
// the box is done, a move is paid out, back to rest.
class MoveCounter : public Engine::Component {
    ENGINE_TYPE(MoveCounter)
public:
    static constexpr float HideDelay = 0.6f;
    static constexpr float PopSeconds = 0.25f;
    static constexpr float PopScale = 1.25f;
    enum class Cue { Hide, Complete, Claim, Reset };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("count", count);
        v("amountPerMove", amountPerMove);
        v("body", body);
    }

    void SetCount(int movesLeft);
    void Play(Cue cue);
    int CachedCount() const { return cachedCount; }
    bool IsHidden() const;

protected:
    void Awake() override;

private:
    Engine::Routine HideCo();
    void Pop();

    Engine::Ref<Engine::UiText> count;
    Engine::Ref<Engine::UiText> amountPerMove;
    Engine::Ref<Engine::GameObject> body;
    int cachedCount = 0;
};

} // namespace Zarel
