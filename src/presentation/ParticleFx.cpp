/*
 * Holds the recipes for the game's particle effects and the two ways to spawn them. A recipe only
 * fills in a settings value; a spawn function creates an object, gives it an emitter and assigns
 * the settings to it. Recipes in interface space use far larger sizes and speeds than the world
 * ones, so the two kinds are not interchangeable.
 */
#include "presentation/ParticleFx.h"

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Zarel::ParticleFx {
namespace {

using Engine::Color;
using Engine::ParticleLook;
using Engine::ParticleSettings;
using Engine::ParticleSpace;
using Engine::Vector3;

// Full colour for most of the life, gone by its end.
Engine::Gradient FadeAtEnd(float from) {
    // The keys are alpha, then time. With `from` at 0.85, a piece that lives 4 seconds starts to
    // fade at 3.4.
    return Engine::Gradient({}, {{1, 0}, {1, from}, {0, 1}});
}

} // namespace

ParticleSettings Confetti(bool fromLeft) {
    ParticleSettings s;
    s.space = ParticleSpace::Interface;
    s.look = ParticleLook::Confetti;
    s.maxParticles = 120;
    // Time and count of each burst. Together they make 110 pieces, which fits under the limit of
    // 120.
    s.bursts = {{0, 70}, {0.18f, 40}};
    s.lifetimeMin = 3.0f;
    s.lifetimeMax = 4.2f;
    // Leans about 18 degrees from upright, to the right when fired from the left and mirrored
    // otherwise, so a pair crosses towards the middle.
    s.direction = Vector3(fromLeft ? 0.32f : -0.32f, 1, 0);
    s.spreadDegrees = 16;
    s.speedMin = 1200;
    s.speedMax = 2000;
    s.emitRadius = 18;
    s.sizeMin = 13;
    s.sizeMax = 22;
    s.spinMin = 240;
    s.spinMax = 900;
    s.gravity = Vector3(0, -700, 0);
    // Strong drag soon eats up the launch speed, after which gravity turns the shot into a slow
    // fall.
    s.drag = 2.4f;
    s.startColours = {Color::FromHex("#ff5a6e"), Color::FromHex("#ffc933"),
                      Color::FromHex("#3fc8ff"), Color::FromHex("#6de37a"),
                      Color::FromHex("#b77bff"), Color::FromHex("#ff9a3c")};
    s.colourOverLife = FadeAtEnd(0.85f);
    return s;
}

ParticleSettings Sparkles(const Engine::Vector4& colour, int rank) {
    // Ranks outside 0 to 2 take the nearest end, so 5 counts as 2. This keeps the burst counts
    // below within the particle limit.
    const int r = std::clamp(rank, 0, 2);
    ParticleSettings s;
    s.look = ParticleLook::Spark;
    s.maxParticles = 64;
    // Rank 0 gives 14, 8 and 6 glints. Rank 2 gives 30, 20 and 14, exactly the limit of 64, so
    // raising a count means raising `maxParticles` too.
    s.bursts = {{0, 14 + 8 * r}, {0.3f, 8 + 6 * r}, {0.6f, 6 + 4 * r}};
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f + 0.3f * static_cast<float>(r);
    s.direction = Vector3(0, 1, 0);
    s.spreadDegrees = 100;
    s.speedMin = 0.4f;
    s.speedMax = 1.2f + 0.4f * static_cast<float>(r);
    s.emitRadius = 0.35f;
    s.sizeMin = 0.07f;
    s.sizeMax = 0.13f + 0.03f * static_cast<float>(r);
    // Upward, so the glints float instead of falling.
    s.gravity = Vector3(0, 0.6f, 0);
    s.drag = 2.5f;
    // The rarity's colour and lighter shades of it; a common part, whose colour is a
    // quiet grey, glints in gold.
    const Engine::Vector4 tint = r == 0 ? Engine::Vector4(1, 0.8f, 0.25f, 1) : colour;
    // Moves each channel part of the way to white: 0.5 lifted by 0.3 becomes 0.65. Alpha is always
    // 1, whatever the tint's own was.
    const auto lift = [&tint](float by) {
        return Color(tint.x + (1 - tint.x) * by, tint.y + (1 - tint.y) * by,
                     tint.z + (1 - tint.z) * by, 1);
    };
    s.startColours = {lift(0), lift(0.3f), lift(0.6f)};
    // Glints swell in, then shrink away.
    s.sizeOverLife = Engine::AnimationCurve({{0, 0.2f, 6, 6}, {0.25f, 1}, {1, 0, -1.5f, -1.5f}});
    return s;
}

// A quick spray for the interface: it has no gravity, and high drag stops the glints close to
// where they start.
ParticleSettings CoinGlint() {
    ParticleSettings s;
    s.space = ParticleSpace::Interface;
    s.look = ParticleLook::Spark;
    s.maxParticles = 60;
    // A single burst uses 4 of the 60 places, which leaves room for more glints on the same
    // emitter.
    s.bursts = {{0, 4}};
    s.lifetimeMin = 0.2f;
    s.lifetimeMax = 0.4f;
    s.spreadDegrees = 180;
    s.speedMin = 120;
    s.speedMax = 260;
    s.sizeMin = 7;
    s.sizeMax = 12;
    s.gravity = Vector3(0);
    s.drag = 5;
    s.startColours = {Color::FromHex("#ffe27a"), Color::FromHex("#fff6d0")};
    // From full size at birth to nothing at the end of life.
    s.sizeOverLife = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    return s;
}

// The settings of FoldDust, built on its first use.
static ParticleSettings BuildFoldDust() {
    ParticleSettings s;
    s.look = ParticleLook::Puff;
    s.maxParticles = 24;
    // The dust waits 0.08 seconds before it appears, and comes in one burst.
    s.bursts = {{0.08f, 14}};
    s.lifetimeMin = 0.45f;
    s.lifetimeMax = 0.8f;
    s.direction = Vector3(0, 1, 0);
    s.spreadDegrees = 75;
    s.speedMin = 0.25f;
    s.speedMax = 0.7f;
    s.emitRadius = 0.08f;
    s.emitExtents = Vector3(0.45f, 0, 0); // along the hinge
    s.sizeMin = 0.07f;
    s.sizeMax = 0.13f;
    s.spinMin = s.spinMax = 0;
    s.gravity = Vector3(0, -0.25f, 0);
    s.drag = 3.5f;
    s.startColours = {Color::FromHex("#b8956a"), Color::FromHex("#a88456"),
                      Color::FromHex("#cdb28a")};
    // Alpha starts at 0.75, is down to 0.5 at 40 percent of life and reaches 0 at the end, so the
    // puff thins out as it grows.
    s.colourOverLife = Engine::Gradient({}, {{0.75f, 0}, {0.5f, 0.4f}, {0, 1}});
    // A puff triples in size: one of 0.1 starts at 0.06 and ends at 0.18.
    s.sizeOverLife = Engine::AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
    return s;
}

const ParticleSettings& FoldDust() {
    // One constant object serves every caller, and the reference stays good until the program
    // ends. To vary one effect, change the settings of its emitter after spawning.
    static const ParticleSettings settings = BuildFoldDust();
    return settings;
}

ParticleSettings RoomOpening() {
    ParticleSettings s;
    s.look = ParticleLook::Confetti;
    s.maxParticles = 160;
    // In all 140 pieces, under the limit of 160.
    s.bursts = {{0, 90}, {0.2f, 50}};
    s.lifetimeMin = 1.8f;
    s.lifetimeMax = 2.6f;
    s.direction = Vector3(0, 1, 0);
    s.spreadDegrees = 35;
    s.speedMin = 5;
    s.speedMax = 9;
    s.emitRadius = 0.8f;
    s.sizeMin = 0.1f;
    s.sizeMax = 0.16f;
    s.spinMin = 180;
    s.spinMax = 720;
    s.gravity = Vector3(0, -7, 0);
    s.drag = 1.8f;
    // Borrows the palette so that both confetti effects stay alike; the side passed in does not
    // affect the colours.
    s.startColours = Confetti(true).startColours;
    s.colourOverLife = FadeAtEnd(0.75f);
    return s;
}

Engine::ParticleEmitter* SpawnInWorld(const ParticleSettings& settings, Engine::Transform* parent,
                                      const Vector3& position, const Engine::Quaternion& rotation) {
    Engine::GameObject* object = Engine::GameObject::Create("Particles", parent);
    object->transform()->SetPositionAndRotation(position, rotation);
    auto* emitter = object->AddComponent<Engine::ParticleEmitter>();
    // Assigned before the emitter is returned, so the caller can still adjust this one emitter
    // without touching the recipe.
    emitter->Settings() = settings;
    return emitter;
}

Engine::ParticleEmitter* SpawnOnInterface(const ParticleSettings& settings,
                                          Engine::Transform& parent,
                                          const Engine::Vector2& anchor) {
    Engine::GameObject* object = Engine::GameObject::Create("Particles", &parent);
    auto* rect = object->AddComponent<Engine::UiRect>();
    // Equal anchors pin the element to one point of the parent, (0.5, 0.5) being its middle, and
    // the size delta then makes it one unit wide and high.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(Engine::Vector2(1));
    auto* emitter = object->AddComponent<Engine::ParticleEmitter>();
    emitter->Settings() = settings;
    return emitter;
}

} // namespace Zarel::ParticleFx
