/*
 * Steps the particle simulation by hand, without a scene, and compares it with results that can be
 * worked out on paper. Most tests start from settings with no motion and a fixed lifetime, then
 * switch on the one effect they examine. Settings are passed to each call, while the simulation
 * holds the particles and its random seed.
 */
#include "platform/particles/ParticleSimulation.h"

#include "support/CaseName.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::ParticleSettings;
using Engine::ParticleSimulation;
using Engine::Vector3;

// A baseline in which nothing moves: no speed, no gravity, and a life of exactly 1 s.
ParticleSettings Still() {
    ParticleSettings s;
    s.speedMin = s.speedMax = 0;
    s.gravity = Vector3(0);
    s.lifetimeMin = s.lifetimeMax = 1;
    return s;
}

TEST(ParticleSimulation, EmitsNoMoreThanTheCapAndEveryParticleDiesAtItsLifetime) {
    ParticleSettings s = Still();
    s.maxParticles = 30;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.0f;
    ParticleSimulation sim;
    sim.Emit(s, 20, Vector3(0));
    // The second call finds room for only 10 of its 20 particles.
    sim.Emit(s, 20, Vector3(0));
    EXPECT_EQ(sim.Particles().size(), 30u);
    for (int i = 0; i < 29; ++i)
        sim.Step(s, 1.0f / 30);
    EXPECT_FALSE(sim.Empty()) << "the longest-lived are still there just before 1 s";
    // 29 steps make about 0.967 s, so a particle still present must have been given a longer life
    // than that.
    for (const Engine::Particle& p : sim.Particles())
        EXPECT_GT(p.lifetime, 29.0f / 30);
    // The small extra keeps rounding in the summed steps from leaving a particle just short of 1
    // s.
    sim.Step(s, 1.0f / 30 + 1e-4f);
    EXPECT_TRUE(sim.Empty());
}

TEST(ParticleSimulation, TheSameSeedPlaysTheSameBurst) {
    ParticleSettings s;
    // Two equal seeds and a different one: a and b must agree exactly, and c must differ.
    ParticleSimulation a(7), b(7), c(8);
    for (ParticleSimulation* sim : {&a, &b, &c}) {
        sim->Emit(s, 10, Vector3(1, 2, 3));
        sim->Step(s, 0.1f);
    }
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_NE(a.Particles()[0].position, c.Particles()[0].position);
}

struct ConeCase {
    const char* name;
    Engine::ParticleSpace space;
    Vector3 direction;
    float spreadDegrees;
};

class ParticleCone : public ::testing::TestWithParam<ConeCase> {};

TEST_P(ParticleCone, ParticlesLeaveInsideTheConeAtTheirSpeed) {
    const ConeCase& row = GetParam();
    ParticleSettings s = Still();
    s.space = row.space;
    s.direction = row.direction;
    s.spreadDegrees = row.spreadDegrees;
    s.speedMin = 2;
    s.speedMax = 3;
    ParticleSimulation sim;
    sim.Emit(s, 200, Vector3(0));
    // Rows may give a direction that is not of unit length, such as (1, 1, 0), but the dot product
    // below needs one.
    const Vector3 axis = glm::normalize(row.direction);
    float widest = 0;
    for (const Engine::Particle& p : sim.Particles()) {
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
        // that.
        const float angle =
            glm::degrees(std::acos(std::clamp(glm::dot(p.velocity / speed, axis), -1.0f, 1.0f)));
        EXPECT_LE(angle, row.spreadDegrees + 0.01f);
        widest = std::max(widest, angle);
        if (row.space == Engine::ParticleSpace::Interface) {
            // Interface particles stay in the plane of the screen, so z is exactly zero and needs
            // no tolerance.
            EXPECT_EQ(p.velocity.z, 0);
        }
    }
    // With a spread of 30 degrees, at least one of the 200 particles must leave more than 24
    // degrees off the axis.
    EXPECT_GT(widest, row.spreadDegrees * 0.8f) << "the cone is filled, not just its axis";
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, ParticleCone,
    ::testing::Values(ConeCase{"WorldUp", Engine::ParticleSpace::World, {0, 1, 0}, 30},
                      ConeCase{"WorldSideways", Engine::ParticleSpace::World, {1, 1, 0}, 80},
                      ConeCase{"InterfaceUp", Engine::ParticleSpace::Interface, {0, 1, 0}, 45},
                      ConeCase{"InterfaceLeft", Engine::ParticleSpace::Interface, {-1, 0, 0}, 10}),
    Testing::CaseName());

TEST(ParticleSimulation, GravityAndDragGiveAFallThatSettlesToATerminalSpeed) {
    ParticleSettings s = Still();
    s.lifetimeMin = s.lifetimeMax = 100;
    s.gravity = Vector3(0, -10, 0);
    s.drag = 2;
    ParticleSimulation sim;
    sim.Emit(s, 1, Vector3(0));
    for (int i = 0; i < 600; ++i)
        sim.Step(s, 1.0f / 60);
    // Terminal speed where the drag rate takes away what gravity adds: g / drag.
    EXPECT_NEAR(sim.Particles()[0].velocity.y, -5, 0.2f);
    // In 10 s a fall at 5 units per second covers 50, less about 2.5 lost while speeding up, so
    // roughly -47.5.
    EXPECT_LT(sim.Particles()[0].position.y, -40);
}

TEST(ParticleSimulation, AttractionDrawsParticlesToThePoint) {
    ParticleSettings s = Still();
    s.lifetimeMin = s.lifetimeMax = 10;
    s.emitRadius = 1;
    s.attraction = 40;
    s.drag = 4;
    ParticleSimulation sim;
    sim.Emit(s, 20, Vector3(0));
    // Particles start within 1 of the origin, hence at least 4 from the target. They get 3 s of
    // their 10 s life to come within 1 of it.
    const Vector3 target(5, 0, 0);
    for (int i = 0; i < 180; ++i)
        sim.Step(s, 1.0f / 60, target);
    for (const Engine::Particle& p : sim.Particles())
        EXPECT_LT(glm::length(p.position - target), 1.0f);
}

TEST(ParticleSimulation, ColourAndSizeFollowTheirCurvesOverLife) {
    ParticleSettings s = Still();
    s.lifetimeMin = s.lifetimeMax = 2;
    s.sizeMin = s.sizeMax = 0.5f;
    s.startColours = {Engine::Color(1, 0.5f, 0.25f, 1)};
    // Colour and alpha have separate keys. Halfway the tint is (0.5, 1, 1) with alpha 0.5, which
    // multiplies the start colour to (0.5, 0.5, 0.25, 0.5).
    s.colourOverLife.SetKeys({{Engine::Color(1, 1, 1), 0}, {Engine::Color(0, 1, 1), 1}},
                             {{1, 0}, {0, 1}});
    s.sizeOverLife = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    ParticleSimulation sim;
    sim.Emit(s, 1, Vector3(0));
    EXPECT_FLOAT_EQ(ParticleSimulation::SizeOf(s, sim.Particles()[0]), 0.5f);
    // One second of a two-second life, so both curves are read at 0.5 and the size becomes 0.5 *
    // 0.5 = 0.25.
    sim.Step(s, 1);
    const Engine::Particle& half = sim.Particles()[0];
    const Engine::Vector4 colour = ParticleSimulation::ColourOf(s, half);
    EXPECT_NEAR(colour.x, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.y, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.z, 0.25f, 1e-4f);
    EXPECT_NEAR(colour.w, 0.5f, 1e-4f);
    EXPECT_NEAR(ParticleSimulation::SizeOf(s, half), 0.25f, 1e-4f);
}

} // namespace
