#pragma once

#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/event/Event.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <string>

namespace Zarel {

class TokenCounter;

// The nine-slot machine's screen: the tokens left in the machine, the play button
// while there are tokens, then more tokens for a rewarded video and a way back to the
// level, and after the last slot only the way back. Leaving raises `nineSlotExit`.
class NineSlotOverlay : public Base::BasePanel {
    ENGINE_TYPE(NineSlotOverlay)
public:
    static constexpr int TokensForVideo = 3;
    static constexpr float ContinueDelaySeconds = 0.5f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tokens", tokens);
        v("moreTokensRv", moreTokensRv);
        v("continueBtn", continueBtn);
        v("exitButton", exitButton);
        v("playButton", playButton);
        v("nineSlotExit", nineSlotExit);
    }

    void Show() override;
    void ShowButtons(int tokensLeft, bool instant);
    Engine::Routine ShowButtonsCo(int tokensLeft, bool instant);
    void ShowExitButton();
    void HideButtons();
    void SetTokens(int count);
    void UpdateTokensFromSave();

    void OnPlayClicked();
    void OnMoreTokensClicked();
    void OnContinueClicked();

    // Raised by the play button; the machine listens while a game runs.
    Engine::Event<> onPlayClicked;
    const std::string rvPlacement = "NineSlot";

    Base::ZarelButton* PlayButton() const { return playButton.Get(); }
    Base::ZarelButton* MoreTokensRv() const { return moreTokensRv.Get(); }
    Base::ZarelButton* ContinueBtn() const { return continueBtn.Get(); }
    Base::ZarelButton* ExitButton() const { return exitButton.Get(); }
    TokenCounter* Tokens() const { return tokens.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<TokenCounter> tokens;
    Engine::Ref<Base::ZarelButton> moreTokensRv;
    Engine::Ref<Base::ZarelButton> continueBtn;
    Engine::Ref<Base::ZarelButton> exitButton;
    Engine::Ref<Base::ZarelButton> playButton;
    Engine::Ref<Base::BoolValue> nineSlotExit;
    Engine::RoutineHandle showing;
};

} // namespace Zarel
