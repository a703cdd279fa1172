/*
 * Simulates coins in screen pixels and reports each coin's value to a handler as it arrives. Play
 * only splits the amount and resets the emission; Update then emits what is due, moves each coin
 * and removes the arrived ones. Speeds set in canvas units are scaled to pixels on the way. Coins
 * start at the centre of the burst's own element, so the owner places it before the next Update,
 * and it is also the owner who destroys the burst once IsDone.
 */
#include "ui/CoinBurst.h"

#include "platform/particles/ParticleEmitter.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "presentation/ParticleFx.h"
#include "ui/CoinForceField.h"

#include <algorithm>
#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinBurst)

namespace {

float Uniform(Engine::RandomGenerator& random, float min, float max) {
    return min + static_cast<float>(random.NextDouble()) * (max - min);
}

// `count` shares that add up to `amount`, the larger ones first.
std::vector<int> Shares(int amount, int count) {
    // Fifty coins over 24 shares give 2 each with 2 left over, so the first two carry 3 and the
    // sum stays 50. A count of zero gives an empty list without dividing by it.
    std::vector<int> out(static_cast<std::size_t>(count), count > 0 ? amount / count : 0);
    for (int i = 0; i < amount % std::max(count, 1); ++i)
        ++out[static_cast<std::size_t>(i)];
    return out;
}

} // namespace

void CoinBurst::Play(int amount, float rate, Engine::UiRect* hitTarget, ArrivalHandler arrived,
                     std::uint32_t seed) {
    // An amount of zero or less leaves no shares, so nothing is emitted.
    shares = Shares(std::max(amount, 0), std::clamp(amount, 0, std::max(maxCoins, 1)));
    emitted = 0;
    clock = 0;
    coinsPerSecond = std::max(rate, 1.0f);
    target = hitTarget;
    onArrived = std::move(arrived);
    random.Seed(seed);
}

void CoinBurst::Update() {
    const float dt = Engine::Runtime::Current().GetTime().DeltaTime();
    Emit(dt);
    for (std::size_t i = 0; i < coins.size();) {
        Coin& coin = coins[i];
        Move(coin, dt);
        if (!HasArrived(coin)) {
            if (auto* rect = coin.view ? coin.view->GetComponent<Engine::UiRect>() : nullptr)
                rect->SetScreenPosition(coin.position);
            ++i;
            continue;
        }
        // The value is copied out because the erase invalidates the reference to the coin. The
        // handler runs last, when the coin is already off the list. The index stays as it is,
        // since the next coin has moved into this place.
        const int value = coin.value;
        // A coin that ran out of time is counted without glints.
        if (coin.age < lifetime) Glint(coin.position);
        if (coin.view) Engine::Runtime::Current().Destroy(coin.view.Get());
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
        if (onArrived) onArrived(value);
    }
}

// The first coin leaves at once, the others at the burst's rate.
void CoinBurst::Emit(float dt) {
    if (!IsPlaying()) return;
    clock += dt;
    // At 20 coins per second, 0.12 seconds on the clock make 1 + 2 = 3 coins due. A long frame
    // emits several at once, and the cap keeps the index inside the shares.
    const int due =
        std::min(static_cast<int>(shares.size()), 1 + static_cast<int>(clock * coinsPerSecond));
    const float pixels = PixelsPerUnit();
    for (; emitted < due; ++emitted) {
        const float angle =
            glm::radians(directionDegrees + Uniform(random, -spreadDegrees, spreadDegrees));
        const float speed = Uniform(random, speedMin, speedMax) * pixels;
        Coin coin{Origin(), Engine::Vector2(std::cos(angle), std::sin(angle)) * speed, 0,
                  shares[static_cast<std::size_t>(emitted)], MakeView()};
        coins.push_back(std::move(coin));
    }
}

void CoinBurst::Move(Coin& coin, float dt) const {
    coin.age += dt;
    const float pixels = PixelsPerUnit();
    for (const Engine::Ref<CoinForceField>& field : forces)
        if (field) coin.velocity += field->Acceleration(coin.position, coin.age, pixels) * dt;
    // Exponential decay makes the drag independent of how the time is cut into frames: with a drag
    // of 3, about 5% of the speed is left after one second without any pull.
    coin.velocity *= std::exp(-drag * dt);
    coin.position += coin.velocity * dt;
}

bool CoinBurst::HasArrived(const Coin& coin) const {
    if (coin.age >= lifetime) return true;
    // While the target is missing or switched off, coins fly through its place and end by age
    // alone.
    return target && target->IsActiveAndEnabled() && target->ScreenRect().Contains(coin.position);
}

Engine::GameObject* CoinBurst::MakeView() const {
    Engine::GameObject* coin = Engine::GameObject::Create("Coin", transform());
    auto* rect = coin->AddComponent<Engine::UiRect>();
    rect->SetSizeDelta(Engine::Vector2(coinSize));
    auto* rim = coin->AddComponent<Engine::UiImage>();
    rim->SetShape(Engine::UiShape::Circle);
    rim->SetColor(rimColour);
    rim->SetRaycastTarget(false);
    Engine::GameObject* face = Engine::GameObject::Create("Face", coin->transform());
    face->AddComponent<Engine::UiRect>()->SetSizeDelta(Engine::Vector2(coinSize * 0.72f));
    auto* image = face->AddComponent<Engine::UiImage>();
    image->SetShape(Engine::UiShape::Circle);
    image->SetColor(colour);
    image->SetGradient(0.3f);
    image->SetRaycastTarget(false);
    return coin;
}

// One emitter serves every coin of the burst; it goes by itself once its glints are out.
void CoinBurst::Glint(const Engine::Vector2& screenPoint) {
    if (!glints) {
        Engine::Transform* stage = transform()->Parent() ? transform()->Parent() : transform();
        glints = ParticleFx::SpawnOnInterface(ParticleFx::CoinGlint(), *stage, {0.5f, 0.5f});
        glints->SetPlayOnStart(false);
    }
    glints->PlayAt(Engine::Vector3(screenPoint / glints->InterfaceScale(), 0));
}

float CoinBurst::PixelsPerUnit() const {
    const auto* rect = GetComponent<Engine::UiRect>();
    // At a canvas scale of 2, a speed of 300 units per second becomes 600 pixels per second.
    // Outside a canvas, units count as pixels.
    const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Engine::Vector2 CoinBurst::Origin() const {
    const auto* rect = GetComponent<Engine::UiRect>();
    return rect ? rect->ScreenRect().Center() : Engine::Vector2(0);
}

} // namespace Zarel
