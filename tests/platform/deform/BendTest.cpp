#include "platform/deform/Bend.h"

#include "platform/deform/BendModifier.h"
#include "platform/deform/ModifierHost.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ProceduralMesh.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using Engine::BendAxis;
using Engine::BendSettings;
using Engine::MeshData;
using Engine::Vector3;

constexpr float Pi = 3.14159265f;

// Points along the spine of a bend (axis Z, direction -90: the spine is -y), one unit
// apart in mesh space, with normals facing -z (outwards, where the curl turns to).
MeshData SpinePoints(int count) {
    MeshData mesh;
    for (int i = 0; i < count; ++i)
        mesh.AddVertex({0, -static_cast<float>(i), 0}, {0, 0, -1}, {0, 0});
    return mesh;
}

BendSettings Peel(float angle, float gizmoY = 0) {
    BendSettings s;
    s.axis = BendAxis::Z;
    s.direction = -90;
    s.angle = angle;
    s.gizmoPosition = {0, gizmoY, 0};
    s.limited = true;
    s.limitFrom = 0;
    s.limitTo = 1;
    return s;
}

struct SpineCase {
    const char* name;
    BendAxis axis;
    float direction;
    Vector3 spine;
};

class BendSpineTest : public ::testing::TestWithParam<SpineCase> {};

TEST_P(BendSpineTest, TheSpineIsTheAxisAfterTheBendAxisTurnedByTheDirection) {
    BendSettings s;
    s.axis = GetParam().axis;
    s.direction = GetParam().direction;
    EXPECT_LT(glm::distance(s.Spine(), GetParam().spine), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Axes, BendSpineTest,
                         ::testing::Values(SpineCase{"ZPlain", BendAxis::Z, 0, {1, 0, 0}},
                                           SpineCase{"ZMinus90", BendAxis::Z, -90, {0, -1, 0}},
                                           SpineCase{"XPlain", BendAxis::X, 0, {0, 1, 0}},
                                           SpineCase{"YPlain", BendAxis::Y, 0, {0, 0, 1}}),
                         Testing::CaseName());

TEST(BendTest, BeforeTheRegionNothingMovesAndTheCurlKeepsTheStripsLength) {
    // The gizmo one unit down the spine: the first point lies before the region.
    const MeshData bent = Engine::Bend(SpinePoints(4), Engine::Matrix4(1), Peel(90, -1));
    EXPECT_EQ(bent.positions[0], Vector3(0, 0, 0));
    EXPECT_EQ(bent.positions[1], Vector3(0, -1, 0)) << "on the gizmo";
    // A quarter turn over one unit: radius 2/pi; the region's end lies radius down
    // the spine and radius outwards, and beyond it the strip leaves straight outwards.
    const float r = 2 / Pi;
    EXPECT_LT(glm::distance(bent.positions[2], Vector3(0, -1 - r, -r)), 1e-4f);
    EXPECT_LT(glm::distance(bent.positions[3], Vector3(0, -1 - r, -r - 1)), 1e-4f);
    EXPECT_LT(glm::distance(bent.normals[3], Vector3(0, 1, 0)), 1e-4f) << "turned a quarter";
    EXPECT_EQ(bent.normals[0], Vector3(0, 0, -1));
}

TEST(BendTest, NoAngleLeavesTheMeshAsItIs) {
    const MeshData source = Engine::BuildMesh({Engine::MeshShape::Strip, {0.1f, 0.01f, 1}, 0, 16});
    const MeshData bent = Engine::Bend(source, Engine::Matrix4(1), Peel(0));
    EXPECT_EQ(bent.positions, source.positions);
}

TEST(BendTest, AMeshPlacedInTheHostBendsInTheHostsSpaceAndComesBackInItsOwn) {
    // The mesh sits one unit down the host's spine: its origin is where the host's
    // region ends, so all of it lies beyond and turns rigidly.
    const Engine::Matrix4 meshToHost = glm::translate(Engine::Matrix4(1), Vector3(0, -1, 0));
    const MeshData bent = Engine::Bend(SpinePoints(2), meshToHost, Peel(90));
    const float r = 2 / Pi;
    // Host (0, -r, -r) is mesh (0, 1 - r, -r); the next point one unit further outwards.
    EXPECT_LT(glm::distance(bent.positions[0], Vector3(0, 1 - r, -r)), 1e-4f);
    EXPECT_LT(glm::distance(bent.positions[1], Vector3(0, 1 - r, -r - 1)), 1e-4f);
}

TEST(BendTest, WithoutLimitsTheWholeMeshCurls) {
    BendSettings s = Peel(180);
    s.limited = false;
    const MeshData bent = Engine::Bend(SpinePoints(3), Engine::Matrix4(1), s);
    // Two units over half a turn: the far end comes back over the start, 2 * 2/pi out.
    EXPECT_LT(glm::distance(bent.positions[2], Vector3(0, 0, -4 / Pi)), 1e-4f);
}

class ModifierHostTest : public Test::EngineTest {};

TEST_F(ModifierHostTest, TheHostBendsItsDescendantsAsOnePieceAndGivesThemBackWhenItGoes) {
    Engine::GameObject* strip = Make("Strip");
    Engine::GameObject* piece = Make("Piece");
    piece->transform()->SetParent(strip->transform(), false);
    piece->transform()->SetLocalPosition({0, -0.5f, 0});
    piece->transform()->SetLocalRotation(Engine::QuatFromEuler({90, 0, 0}));
    auto* renderer = piece->AddComponent<Engine::MeshRenderer>();
    renderer->SetDescriptor({Engine::MeshShape::Strip, {0.1f, 0.01f, 1}, 0, 32});
    auto* host = strip->AddComponent<Engine::ModifierHost>();
    auto* bend = strip->AddComponent<Engine::BendModifier>();
    bend->SetLimits(true, 0, 0.38f);
    bend->SetDirection(-90);
    bend->SetGizmoPosition({0, -0.5f, 0});
    bend->SetAngle(88);
    host->CollectMeshes();
    ASSERT_EQ(host->MeshCount(), 1u);
    Step();
    ASSERT_TRUE(renderer->HasCustomMesh());
    // The half beyond the gizmo lifts outwards (-z of the strip) by about its length
    // less the curl; the half before it stays on the surface.
    float lowest = 0, highest = 0;
    for (const Vector3& p : renderer->Mesh().positions) {
        const Vector3 inStrip =
            Vector3(piece->transform()->LocalToWorldMatrix() * Engine::Vector4(p, 1));
        if (inStrip.y > -0.5f)
            highest = std::max(highest, std::abs(inStrip.z));
        else
            lowest = std::min(lowest, inStrip.z);
    }
    EXPECT_LT(highest, 0.006f);
    EXPECT_LT(lowest, -0.3f);

    bend->SetEnabled(false);
    host->MeshChanged();
    Step();
    EXPECT_EQ(renderer->MeshHandle(), host->Targets().front().original) << "no bend: as it was";

    runtime.Destroy(host);
    Step();
    EXPECT_FALSE(renderer->HasCustomMesh());
}

} // namespace
