/*
 * Runs particle emitters inside a live scene and checks when bursts fire, when an emitter ends or
 * removes its object, and what reaches the draw lists. The fixture builds an emitter with fixed
 * lifetime, speed and size, so counts and positions can be predicted. Tests then advance frames,
 * or call play directly, before they look at the particles or build a list.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

using Engine::ParticleEmitter;
using Engine::ParticleLook;
using Engine::ParticleSpace;
using Engine::Vector3;

class ParticleEmitterTest : public Test::EngineTest {
protected:
    ParticleEmitter* Emitter(ParticleSpace space, ParticleLook look,
                             std::vector<Engine::ParticleBurst> bursts,
                             Engine::Transform* parent = nullptr) {
        auto* emitter = Make("Emitter", parent)->AddComponent<ParticleEmitter>();
        Engine::ParticleSettings& s = emitter->Settings();
        s.space = space;
        s.look = look;
        s.bursts = std::move(bursts);
        // Equal minimum and maximum take the chance out of each value. Size is 0.1 in world space
        // but 10 on the interface, where units are far smaller.
        s.lifetimeMin = s.lifetimeMax = 0.5f;
        s.speedMin = s.speedMax = 0.1f;
        s.sizeMin = s.sizeMax = space == ParticleSpace::World ? 0.1f : 10.0f;
        return emitter;
    }
};

TEST_F(ParticleEmitterTest, BurstsFireAtTheirTimesAndAOneShotGoesWhenItsLastParticleDies) {
    ParticleEmitter* emitter =
        Emitter(ParticleSpace::World, ParticleLook::Spark, {{0.2f, 5}, {0, 10}});
    emitter->transform()->SetPosition({1, 2, 3});
    // The Ref turns false once the object is destroyed; the raw emitter pointer must not be used
    // after that.
    Engine::Ref<Engine::GameObject> object = emitter->gameObject();
    Step();
    ASSERT_EQ(emitter->Particles().size(), 10u) << "the burst at 0 s, however it was listed";
    EXPECT_NEAR(glm::length(emitter->Particles()[0].position - Vector3(1, 2, 3)), 0, 0.01f);
    StepSeconds(0.25f);
    // The first ten live 0.5 s and are still there at about 0.25 s, when the five from 0.2 s have
    // joined them. With no burst left, the emitter has stopped playing.
    EXPECT_EQ(emitter->Particles().size(), 15u);
    EXPECT_FALSE(emitter->IsPlaying());
    // The last particles die at 0.2 + 0.5 = 0.7 s, and this step ends at about 0.85 s.
    StepSeconds(0.6f);
    EXPECT_FALSE(object) << "the one-shot emitter destroyed its object once empty";
}

TEST_F(ParticleEmitterTest, AKeptEmitterPlaysAgainOnDemand) {
    ParticleEmitter* emitter = Emitter(ParticleSpace::World, ParticleLook::Puff, {{0, 4}});
    emitter->SetPlayOnStart(false);
    // Without this the finished emitter would take its object along, and the calls further down
    // would use a dead pointer.
    emitter->SetDestroyWhenDone(false);
    Step(60);
    EXPECT_TRUE(emitter->Particles().empty());
    emitter->PlayAt({0, 5, 0});
    // The burst at 0 s fires within the call itself, with no frame in between.
    EXPECT_EQ(emitter->Particles().size(), 4u);
    Step(60);
    ASSERT_TRUE(emitter->gameObject());
    EXPECT_TRUE(emitter->IsDone());
    emitter->Play();
    EXPECT_EQ(emitter->Particles().size(), 4u);
}

TEST_F(ParticleEmitterTest, WorldParticlesOfALookDrawInOneBatch) {
    auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
    (void)camera;
    auto* box = Make("Box")->AddComponent<Engine::MeshRenderer>();
    box->transform()->SetPosition({0, 0, 6});
    for (float x : {-1.0f, 1.0f})
        Emitter(ParticleSpace::World, ParticleLook::Confetti, {{0, 60}})
            ->transform()
            ->SetPosition({x, 0, 5});
    Engine::ParticleEmitter* dust = Emitter(ParticleSpace::World, ParticleLook::Puff, {{0, 30}});
    // No colour keys, only alpha falling from 0.6 to 0, which puts the dust in the transparent
    // list while the confetti stays opaque.
    dust->Settings().colourOverLife.SetKeys({}, {{0.6f, 0}, {0, 1}});
    dust->transform()->SetPosition({0, -1, 5});
    Step();
    Engine::DrawList list;
    list.Build(*Engine::Camera::Main());
    // Two emitters of 60 flakes and the box: 2 * 60 + 1 = 121.
    EXPECT_EQ(list.Opaque().size(), 121u);
    EXPECT_EQ(list.OpaqueBatches().size(), 2u) << "the box and every confetti flake";
    EXPECT_EQ(list.Transparent().size(), 30u);
    EXPECT_EQ(list.TransparentBatches().size(), 1u);
    EXPECT_EQ(list.Casters().size(), 1u) << "particles cast no shadows";
}

TEST_F(ParticleEmitterTest, InterfaceParticlesDrawOverTheScreenInPixels) {
    Engine::Screen::SetSize(1080, 1920);
    auto* canvas = Make("Canvas")->AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = Make("Panel", canvas->transform());
    panel->AddComponent<Engine::UiRect>()->SetSizeDelta({200, 200});
    panel->AddComponent<Engine::UiImage>();
    ParticleEmitter* confetti =
        Emitter(ParticleSpace::Interface, ParticleLook::Confetti, {{0, 25}}, canvas->transform());
    confetti->gameObject()->AddComponent<Engine::UiRect>()->SetSizeDelta({10, 10});
    Step();
    Engine::UiDrawList list;
    list.Build();
    // One command for the panel and one for each of the 25 flakes.
    ASSERT_EQ(list.Commands().size(), 26u);
    EXPECT_EQ(list.Commands()[0].rect.width, 400) << "the panel first, at twice its size";
    const float scale = canvas->ScaleFactor();
    ASSERT_FLOAT_EQ(scale, 2);
    for (std::size_t i = 1; i < 26; ++i) {
        const Engine::Rect& r = list.Commands()[i].rect;
        // At scale 2 a flake of size 10 is 10 * 0.6 * 2 = 12 pixels high and at most 20 wide.
        EXPECT_NEAR(r.height, 10 * 0.6f * scale, 1e-3f);
        EXPECT_LE(r.width, 10 * scale + 1e-3f);
        // The middle of a 1080 x 1920 screen; at a speed of 0.1 the flakes have hardly left it
        // after one frame.
        EXPECT_NEAR(r.Center().x, 540, 2);
        EXPECT_NEAR(r.Center().y, 960, 2);
    }
    // The screen size is shared, so the large one must not stay behind for later tests.
    Engine::Screen::SetSize(540, 960);
}

} // namespace
