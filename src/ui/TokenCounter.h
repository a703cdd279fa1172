#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

// The tokens the player holds for the nine-slot machine: one place per token, lit
// while the save holds that many; a new token pops into its place.
class TokenCounter : public Engine::Component {
    ENGINE_TYPE(TokenCounter)
public:
    static constexpr float EnterSeconds = 0.45f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tokens", tokens);
    }

    void SetTokens(int count);
    void UpdateFromSave();
    // The save gains a token unless it holds the most it may.
    void AddToken();
    int Lit() const;

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> tokens;
};

} // namespace Zarel
