/*
 * Shows the saved token count as a row of lit places. UpdateFromSave redraws the whole row, while
 * AddToken raises the save by one and lights just one more place. AddToken does not redraw, so the
 * row should already match the save when it is called.
 */
#include "ui/TokenCounter.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(TokenCounter)

void TokenCounter::Awake() {
    // A mismatch is only logged; the loops below go by the number of places, so they still run.
    if (static_cast<int>(tokens.size()) != SaveGameManager::TokensMax)
        Engine::Log::Error("TokenCounter: " + std::to_string(tokens.size()) + " token places for " +
                           std::to_string(SaveGameManager::TokensMax) + " tokens");
}

void TokenCounter::SetTokens(int count) {
    // A count of 2 lights places 0 and 1 and darkens the rest; zero or less darkens them all.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i]) tokens[i]->SetActive(static_cast<int>(i) < count);
}

void TokenCounter::UpdateFromSave() {
    SetTokens(SaveGameManager::Instance()->Tokens());
}

int TokenCounter::Lit() const {
    int lit = 0;
    for (const Engine::Ref<Engine::GameObject>& token : tokens)
        lit += token && token->ActiveSelf() ? 1 : 0;
    return lit;
}

void TokenCounter::AddToken() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (save->Tokens() >= SaveGameManager::TokensMax) return;
    save->AddTokens(1);
    // The first dark place takes the new token and pops from a fifth of its size to full; unset
    // places are skipped.
    for (const Engine::Ref<Engine::GameObject>& token : tokens) {
        if (!token || token->ActiveSelf()) continue;
        token->SetActive(true);
        token->transform()->SetLocalScale(Engine::Vector3(0.2f));
        Engine::Tweens::Scale(token->transform(), 1.0f, EnterSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetLink(token->Life());
        return;
    }
}

} // namespace Zarel
