/*
 * Runs one visit to the nine-slot machine, from dropping in to lifting away. Enter resets the
 * visit and deals the prizes, StartGame opens the overlay and the input, each Play uncovers one
 * slot, and Exit closes the input again. currentState is the gate: a play begins only in Ready,
 * and PlayCo returns to Ready only after its payouts and animations. The best prize is one shared
 * object, held by bestPrize and by its slot, so a win is recognised by comparing pointers.
 */
#include "bonus/NineSlotMachine.h"

#include "bonus/NineSlotBestPrizeContainer.h"
#include "bonus/NineSlotMachineSlot.h"
#include "bonus/NineSlotOverlay.h"
#include "catalogue/ItemDB.h"
#include "framework/ArrayExtensions.h"
#include "framework/Layers.h"
#include "framework/UiManager.h"
#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/touch/FingerTap.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotMachine)

void NineSlotMachine::Awake() {
    fingerTap = gameObject()->AddComponent<Engine::FingerTap>();
    for (NineSlotMachineSlot* slot : GetComponentsInChildren<NineSlotMachineSlot>(true))
        slots.emplace_back(slot);
    if (slots.empty()) Engine::Log::Error("NineSlotMachine: the machine has no slots");
    if (!bestPrizeContainer) Engine::Log::Error("NineSlotMachine: no best-prize case");
    if (!coinSpawn) Engine::Log::Error("NineSlotMachine: no point for the won coins");
    // Comes last, once the slots are collected; Enter switches the object on again.
    gameObject()->SetActive(false);
}

void NineSlotMachine::Enter() {
    // Zero makes the first Play of the visit fetch the tokens from the save.
    tokensLeft = 0;
    gameObject()->SetActive(true);
    wonBestPrize = false;
    MakePrizes();
    currentState = State::Off;
    usedSlots.clear();

    Engine::Transform* t = transform();
    t->SetLocalPosition({t->LocalPosition().x, DropHeight, t->LocalPosition().z});
    // At s = 1 the machine is twice as wide and 0.4 times as high; at s = 0 it has its normal
    // shape.
    const auto squash = [t](float s) { t->SetLocalScale({1 + s, 1 - 0.6f * s, 1}); };
    Engine::Tweens::Sequence()
        .AppendInterval(0.2f)
        .Append(Engine::Tweens::MoveY(t, 0, 0.3f).SetEase(Engine::Ease::InCubic))
        .Append(Engine::Tweens::Value<float>(0, 1, 0.1f, squash).SetEase(Engine::Ease::OutCubic))
        .Append(Engine::Tweens::Value<float>(1, 0, 0.1f, squash).SetEase(Engine::Ease::InCubic))
        .AppendCallback([t] { t->SetLocalScale(Engine::Vector3(1)); })
        .SetLink(Life());
}

// Eight coin prizes and the best prize, shuffled over the slots.
void NineSlotMachine::MakePrizes() {
    std::vector<NineSlotPrizePtr> prizes;
    for (int coins : CoinPrizes)
        prizes.push_back(std::make_shared<NineSlotPrizeCoins>(coins));
    bestPrize = MakeBestPrize();
    prizes.push_back(bestPrize);
    if (bestPrizeContainer) bestPrizeContainer->Init(*bestPrize, itemDb.Get());
    Base::ArrayExtensions::Shuffle(prizes);
    // With nine slots each prize is dealt once. A tenth slot would get the first prize of the
    // shuffled list again, and with fewer than nine some prizes, perhaps the best one, would not
    // be dealt.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Init(prizes[i % prizes.size()]);
}

// A special item of the open rooms the player does not own, else a wrench.
NineSlotPrizePtr NineSlotMachine::MakeBestPrize() const {
    std::vector<ItemId> candidates;
    SaveGameManager* save = SaveGameManager::Instance();
    if (itemDb) {
        const std::vector<ItemId> owned = save->GetOwnedItems();
        for (const ItemId& id : itemDb->GetAllItemsInOpenRooms(*save, itemDb->Special()))
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) candidates.push_back(id);
    } else {
        Engine::Log::Error("NineSlotMachine: no item catalogue; the best prize is a wrench");
    }
    // The list is empty without a catalogue as well as when every special item of the open rooms
    // is owned.
    if (candidates.empty()) return std::make_shared<NineSlotPrizeWrench>();
    // Shuffling and taking the first entry picks one candidate at random.
    Base::ArrayExtensions::Shuffle(candidates);
    return std::make_shared<NineSlotPrizeItem>(candidates.front());
}

void NineSlotMachine::StartGame() {
    currentState = State::Off;
    StartRoutine(StartGameCo());
}

Engine::Routine NineSlotMachine::StartGameCo() {
    co_await Engine::WaitSeconds(0.6f);
    if (NineSlotOverlay* overlay = Base::UiManager::Instance()->ShowOverlay<NineSlotOverlay>())
        overlay->ShowButtons(TokensPerGame, false);
    screenQuery = Engine::ScreenQuery(Engine::LayerMask(1u << Base::Layers::NineSlot));
    // Has to follow ShowOverlay: SubscribeInput looks the overlay up to attach the play button,
    // and without it only taps on the machine itself would start a play.
    SubscribeInput(true);
    currentState = State::Ready;
}

void NineSlotMachine::SubscribeInput(bool on) {
    // Repeated calls with the same value change nothing, so a listener is not added twice and Exit
    // may come before any subscription.
    if (on == subscribed) return;
    subscribed = on;
    NineSlotOverlay* overlay = Overlay();
    // Both delegates are bound afresh on every call, so removal relies on two bindings of the same
    // object and method comparing equal.
    const auto tap = Engine::Delegate<Engine::Vector2>::Bind(this, &NineSlotMachine::OnTap);
    const auto play = Engine::Action::Bind(this, &NineSlotMachine::OnPlayClicked);
    if (on) {
        if (fingerTap) fingerTap->onScreen.AddListener(tap);
        if (overlay) overlay->onPlayClicked.AddListener(play);
    } else {
        if (fingerTap) fingerTap->onScreen.RemoveListener(tap);
        if (overlay) overlay->onPlayClicked.RemoveListener(play);
    }
}

void NineSlotMachine::OnTap(Engine::Vector2 screen) {
    if (screenQuery.Query<NineSlotMachine>(screen) == this) Play();
}

// The first play of a game moves every saved token into the machine.
void NineSlotMachine::Play() {
    if (currentState != State::Ready) return;
    if (tokensLeft <= 0) {
        SaveGameManager* save = SaveGameManager::Instance();
        if (save->Tokens() <= 0) return;
        // Read before SpendAllTokens empties the save. With 3 saved tokens, tokensLeft becomes 3
        // and PlayCo at once lowers it to 2; the next plays use up the rest without touching the
        // save.
        tokensLeft = save->Tokens();
        save->SpendAllTokens();
    }
    // Set before the coroutine starts, so that a second tap is refused straight away.
    currentState = State::Running;
    StartRoutine(PlayCo());
}

Engine::Routine NineSlotMachine::PlayCo() {
    currentState = State::Running;
    --tokensLeft;
    NineSlotOverlay* overlay = Overlay();
    if (overlay) {
        overlay->SetTokens(tokensLeft);
        overlay->HideButtons();
    }
    Punch(0.06f);
    co_await Engine::WaitSeconds(0.44f);

    NineSlotMachineSlot* lit = nullptr;
    // RunLightCo writes its result through a reference to this local, which lives in the
    // coroutine's frame and so outlasts the waits.
    co_await RunLightCo(lit);
    co_await Engine::WaitSeconds(0.4f);
    // Stays null when no covered slot was left; then nothing is paid.
    if (lit) {
        lit->ShowPrice();
        usedSlots.emplace_back(lit);
        const NineSlotPrizePtr prize = lit->Prize();
        // Runs before the animations, so an item or a wrench is already in the save if the claim
        // is cut short. Coins are paid by PayCoinsCo instead.
        if (prize) PayPrize(*prize);
        if (const auto* coins = dynamic_cast<const NineSlotPrizeCoins*>(prize.get()))
            co_await PayCoinsCo(coins->Content());
        if (prize && prize == bestPrize) {
            wonBestPrize = true;
            co_await ClaimBestPrizeCo();
        }
    }
    currentState = State::Ready;
    // Looked up again, because the pointer from the start of the play is older than the waits.
    if ((overlay = Overlay())) {
        // The exit button comes only when every slot is open; until then the buttons return, even
        // with 0 tokens left.
        if (usedSlots.size() < slots.size())
            overlay->ShowButtons(tokensLeft, false);
        else
            overlay->ShowExitButton();
    }
}

// The light jumps once for every covered slot, never twice in a row onto the same one.
Engine::Routine NineSlotMachine::RunLightCo(NineSlotMachineSlot*& lit) {
    std::vector<NineSlotMachineSlot*> candidates;
    for (const Engine::Ref<NineSlotMachineSlot>& slot : slots)
        if (slot && std::find(usedSlots.begin(), usedSlots.end(), slot) == usedSlots.end())
            candidates.push_back(slot.Get());
    const int count = static_cast<int>(candidates.size());
    // Nine covered slots give nine jumps of 0.08 s, about 0.72 s in all; the last covered slot
    // gives one. No winner is drawn beforehand: the slot lit by the final jump is the result, and
    // it is left blinking.
    for (int jump = 0; jump < count; ++jump) {
        if (lit) lit->Blink(false);
        NineSlotMachineSlot* next = nullptr;
        // Draws again until the slot differs from the lit one. With two slots left the light
        // therefore visits both; the count test keeps a single slot from looping for ever.
        do {
            next = candidates[static_cast<std::size_t>(Engine::Random::Range(0, count))];
        } while (next == lit && count > 1);
        lit = next;
        lit->Blink(true);
        co_await Engine::WaitSeconds(0.08f);
    }
}

// A prize belongs to the player the moment its slot opens: coins are on their way to
// the counter (which pays them in at a pause or quit), the item and the wrench are in
// the save. The exit only shows them going where they belong.
void NineSlotMachine::PayPrize(const NineSlotPrize& prize) {
    SaveGameManager* save = SaveGameManager::Instance();
    // Coin prizes match neither cast and pass through without effect.
    if (const auto* item = dynamic_cast<const NineSlotPrizeItem*>(&prize))
        save->AddItem(item->Content());
    else if (dynamic_cast<const NineSlotPrizeWrench*>(&prize))
        save->AddWrench(1);
}

Engine::Routine NineSlotMachine::PayCoinsCo(int amount) {
    Punch(0.1f);
    co_await Engine::WaitSeconds(0.2f);
    const Engine::Vector3 from = coinSpawn ? coinSpawn->Position() : transform()->Position();
    IngamePanel* panel = Base::UiManager::Instance()->GetCurrentPanelAs<IngamePanel>();
    // Exactly one of the two branches pays: the panel's coin flight, or the save directly when no
    // such panel is current, so that the amount is not lost.
    if (panel)
        panel->RewardCoins(from, amount, coinsplosion.Get(), Engine::Camera::Main());
    else
        SaveGameManager::Instance()->AddMoney(amount);
    co_await Engine::WaitSeconds(0.4f);
}

Engine::Routine NineSlotMachine::ClaimBestPrizeCo() {
    co_await Engine::WaitSeconds(0.2f);
    Punch(0.16f);
    co_await Engine::WaitSeconds(0.2f);
    if (bestPrizeContainer) bestPrizeContainer->PlayClaim();
    // Must outlast the claim tween of 0.5 s, so that the glass goes only after the model has
    // risen; a longer ClaimSeconds needs a longer wait here.
    co_await Engine::WaitSeconds(0.54f);
    if (bestPrizeContainer) bestPrizeContainer->HideGlass();
    co_await Engine::WaitSeconds(0.4f);
}

// The cabinet's short jolt on a play and on a prize: it widens and sinks, then springs back.
void NineSlotMachine::Punch(float strength) {
    if (!body) return;
    Engine::Transform* t = body.Get();
    // With strength 0.1 and s = 1 the scale is 1.1 wide, 0.9 high and 1.1 deep. The values are
    // absolute, so the body is taken to have an authored scale of 1. OutBack overshoots on the way
    // back, making it briefly slimmer and taller than normal.
    const auto squash = [t, strength](float s) {
        t->SetLocalScale({1 + strength * s, 1 - strength * s, 1 + strength * s});
    };
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::Value<float>(0, 1, 0.08f, squash).SetEase(Engine::Ease::OutCubic))
        .Append(Engine::Tweens::Value<float>(1, 0, 0.16f, squash).SetEase(Engine::Ease::OutBack))
        .SetLink(body->Life());
}

// Input closes at once, but the object stays active until the lift of 0.2 s is over. The best
// prize's model has to be taken out before that, or it disappears with the machine.
void NineSlotMachine::Exit() {
    SubscribeInput(false);
    currentState = State::Off;
    Engine::Transform* t = transform();
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::LocalMoveY(t, DropHeight, 0.2f).SetEase(Engine::Ease::InCubic))
        .AppendCallback([this] { gameObject()->SetActive(false); })
        .SetLink(Life());
}

// Succeeds at most once per win, since the case lets go of the model; a second call returns false
// and sets instance to null.
bool NineSlotMachine::TryGetBestPrizeInstance(Engine::Component*& instance) {
    instance = nullptr;
    if (!wonBestPrize || !bestPrizeContainer) return false;
    instance = bestPrizeContainer->PopPrizeInstance();
    return instance != nullptr;
}

NineSlotOverlay* NineSlotMachine::Overlay() const {
    return Base::UiManager::HasInstance()
               ? Base::UiManager::Instance()->GetOverlay<NineSlotOverlay>()
               : nullptr;
}

} // namespace Zarel
