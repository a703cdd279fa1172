/*
 * Tests a mesh renderer together with the materials it draws with. The bounds cases pose a parent
 * and a child and compare the world box with values worked out by hand. The other tests follow the
 * drawn colour through its sources: a shared asset, an instance owned by one renderer, a colour
 * override and the default material. Loading from JSON, cloning, visibility and faulty material
 * data are covered as well, with materials that the fixture registers before each test.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/Material.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Engine::Vector3;
using Engine::Vector4;

class MeshRendererTest : public Test::EngineTest {
protected:
    MeshRendererTest() {
        // Registered as raw JSON under a path, so that Get and the "@" references in templates
        // find it without a file on disk.
        assets.AddRaw("data/materials/test_red",
                      Engine::Json::parse(R"({"type": "Material", "color": [1, 0, 0, 1]})"));
        // The unknown shader name is deliberate: the test for bad material data expects it to be
        // logged. The alpha of 0.5 lets the same test check transparency.
        assets.AddRaw("data/materials/test_ghost",
                      Engine::Json::parse(
                          R"({"type": "Material", "color": [1, 1, 1, 0.5], "shader": "sparkly"})"));
    }

    Engine::MeshRenderer* Renderer(Engine::GameObject* go, Vector3 size) {
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        Engine::MeshDescriptor d;
        d.size = size;
        r->SetDescriptor(d);
        return r;
    }

    Engine::Material* Red() { return assets.Get<Engine::Material>("data/materials/test_red"); }
};

// One parent and child pose with the world box it should give. An empty brace means zero, so
// parentScale has to be written out as ones even where nothing is scaled.
struct PoseCase {
    const char* name;
    Vector3 parentPosition, parentEuler, parentScale, position, euler;
    Vector3 expectedCenter, expectedSize;
};
// Cases print as their names, so that test listings stay readable.
[[maybe_unused]] void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the scene fixture with the parameter interface, so that one test body can use both Make
// and GetParam.
class RendererBoundsUnderTransforms : public MeshRendererTest,
                                      public ::testing::WithParamInterface<PoseCase> {};

TEST_P(RendererBoundsUnderTransforms, WorldBoundsEncloseTheMovedMeshTightly) {
    const PoseCase& c = GetParam();
    Engine::GameObject* parent = Make("Parent");
    parent->transform()->SetLocalPosition(c.parentPosition);
    parent->transform()->SetLocalEulerAngles(c.parentEuler);
    parent->transform()->SetLocalScale(c.parentScale);
    Engine::GameObject* child = Make("Child", parent->transform());
    child->transform()->SetLocalPosition(c.position);
    child->transform()->SetLocalEulerAngles(c.euler);
    // The three sides differ, so a rotation that mixes up two axes cannot pass by chance.
    const Engine::MeshRenderer* r = Renderer(child, {2, 1, 0.5f});
    const Engine::Bounds world = r->WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(world.center[axis], c.expectedCenter[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(world.Size()[axis], c.expectedSize[axis], 1e-4f) << "axis " << axis;
    }
    EXPECT_EQ(r->LocalBounds().Size(), Vector3(2, 1, 0.5f)) << "local bounds ignore the transform";
}

// Along x the turned footprint spans 2 * cos 45 + 0.5 * sin 45, which is 2.5 / 1.4142 or about
// 1.768. The span along z is the same.
const float Diagonal = (2 + 0.5f) / std::sqrt(2.0f); // a 2 x 0.5 footprint turned 45 degrees

// In scaled_parent the child's x of 1 is doubled and added to the parent's 1, giving 3, and the
// size 2 x 1 x 0.5 becomes 4 x 3 x 2. In turned_parent the quarter turn about z carries the
// child's offset (1, 0, 0) to (0, 1, 0), which with the parent's own height gives (0, 2, 0), and
// it swaps width and height.
INSTANTIATE_TEST_SUITE_P(
    Poses, RendererBoundsUnderTransforms,
    ::testing::Values(
        PoseCase{"identity", {}, {}, {1, 1, 1}, {}, {}, {0, 0, 0}, {2, 1, 0.5f}},
        PoseCase{"moved", {}, {}, {1, 1, 1}, {3, -1, 2}, {}, {3, -1, 2}, {2, 1, 0.5f}},
        PoseCase{"quarter_turn", {}, {}, {1, 1, 1}, {}, {0, 90, 0}, {0, 0, 0}, {0.5f, 1, 2}},
        PoseCase{
            "eighth_turn", {}, {}, {1, 1, 1}, {}, {0, 45, 0}, {0, 0, 0}, {Diagonal, 1, Diagonal}},
        PoseCase{"scaled_parent", {1, 0, 0}, {}, {2, 3, 4}, {1, 0, 0}, {}, {3, 0, 0}, {4, 3, 2}},
        PoseCase{"turned_parent",
                 {0, 1, 0},
                 {0, 0, 90},
                 {1, 1, 1},
                 {1, 0, 0},
                 {},
                 {0, 2, 0},
                 {1, 2, 0.5f}}),
    Testing::CaseName());

TEST_F(MeshRendererTest, LoadsFromATemplateWithSharedMaterialsAndMeshParameters) {
    const Engine::Json tree =
        Engine::Json::parse(R"({"name": "Flap", "components": [{"type": "MeshRenderer",
        "mesh": "rounded_box", "meshSize": [1, 0.04, 0.5], "radius": 0.01, "segments": 2,
        "materials": ["@data/materials/test_red"], "sortingLayer": "Foreground", "castShadows": false}]})");
    Engine::GameObject* go =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
    runtime.Activate(go);
    const auto* r = go->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Descriptor().shape, Engine::MeshShape::RoundedBox);
    // Compares pointers: the template must refer to the same material object that the asset store
    // hands out, not to an equal copy.
    EXPECT_EQ(r->SharedMaterial(), Red());
    EXPECT_EQ(r->SortingLayerName(), "Foreground");
    EXPECT_FALSE(r->CastShadows());
    // Follows from the mesh parameters, since a rounded box with a radius above zero shades its
    // bevels.
    EXPECT_TRUE(r->Mesh().shadeBevels);
    EXPECT_TRUE(r->IsVisible());
    EXPECT_EQ(r->DrawColor(), Vector4(1, 0, 0, 1));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MeshRendererTest, OwnMaterialRecoloursOneRendererAndSharedMaterialsRestoreIt) {
    auto* a = Renderer(Make("A"), {1, 1, 1});
    auto* b = Renderer(Make("B"), {1, 1, 1});
    a->SetSharedMaterial(Red());
    b->SetSharedMaterial(Red());
    // Asking for Material gives this renderer an instance of its own before the colour is set.
    // Changing the result of SharedMaterial instead would recolour b and the asset as well.
    a->Material()->SetColor({0, 1, 0, 1});
    EXPECT_EQ(a->DrawColor(), Vector4(0, 1, 0, 1));
    EXPECT_EQ(b->DrawColor(), Vector4(1, 0, 0, 1)) << "the other renderer keeps the shared look";
    EXPECT_EQ(Red()->Color(), Vector4(1, 0, 0, 1)) << "the asset is untouched";
    EXPECT_EQ(a->Material(), a->Material()) << "the instance is made once";
    // Setting shared materials drops the green instance, so the renderer draws red again although
    // Red itself was not changed in between.
    a->SetSharedMaterials({Red()});
    EXPECT_EQ(a->DrawColor(), Vector4(1, 0, 0, 1)) << "new shared materials replace the instance";
}

TEST_F(MeshRendererTest, ColourOverrideWinsUntilCleared) {
    auto* r = Renderer(Make("R"), {1, 1, 1});
    r->SetSharedMaterial(Red());
    r->SetColor({0.2f, 0.3f, 0.4f, 1});
    EXPECT_TRUE(r->HasColorOverride());
    EXPECT_EQ(r->DrawColor(), Vector4(0.2f, 0.3f, 0.4f, 1));
    // Clearing falls back to the material's colour, which the override had covered but not
    // altered.
    r->ClearColor();
    EXPECT_EQ(r->DrawColor(), Vector4(1, 0, 0, 1));
    EXPECT_EQ(Renderer(Make("Bare"), {1, 1, 1})->DrawColor(), Engine::Material::Default().Color())
        << "no material draws with the default";
}

TEST_F(MeshRendererTest, InvisibleWhenDisabledOrInactive) {
    Engine::GameObject* go = Make("R");
    auto* r = Renderer(go, {1, 1, 1});
    EXPECT_TRUE(r->IsVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
    r->SetEnabled(true);
    // The component is enabled again by now, so only the inactive object can hide it. Visibility
    // needs both.
    go->SetActive(false);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(MeshRendererTest, InstantiateKeepsSharedMaterialsAndMesh) {
    auto* r = Renderer(Make("Original"), {1, 2, 3});
    r->SetSharedMaterial(Red());
    // Takes a component and returns the matching component of the clone, which is why the result
    // can be asked for its material directly.
    const auto* copy = Engine::Instantiate(*r);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SharedMaterial(), Red());
    EXPECT_EQ(copy->MeshHandle(), r->MeshHandle()) << "both show the one shared mesh";
}

TEST_F(MeshRendererTest, MaterialCopyIsAnIndependentVariant) {
    Engine::Material* variant = Red()->Copy();
    // Written as _BaseMap and read back as _MainTex below: both names reach the same texture slot.
    variant->SetTexture("_BaseMap", "cardboard");
    variant->SetShader("grayscale");
    EXPECT_EQ(variant->Texture("_MainTex"), "cardboard");
    EXPECT_EQ(variant->Kind(), Engine::ShaderKind::Grayscale);
    EXPECT_EQ(variant->Color(), Red()->Color());
    EXPECT_EQ(Red()->BaseMap(), "");
    EXPECT_EQ(Red()->Kind(), Engine::ShaderKind::Standard);
    EXPECT_EQ(variant->Name(), Red()->Name());
}

TEST_F(MeshRendererTest, BadMaterialDataIsLoggedAndDrawnSafely) {
    auto* ghost = assets.Get<Engine::Material>("data/materials/test_ghost");
    // An unknown shader does not make the load fail. The material exists, the problem is logged,
    // and the Standard kind stands in.
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(log.Contains("unknown shader \"sparkly\""));
    EXPECT_EQ(ghost->Kind(), Engine::ShaderKind::Standard);
    EXPECT_TRUE(ghost->IsTransparent());
    // A property the material does not have is logged and dropped, so reading it back yields an
    // empty name.
    ghost->SetTexture("_Glitter", "x");
    EXPECT_TRUE(log.Contains("no texture property _Glitter"));
    EXPECT_EQ(ghost->Texture("_Glitter"), "");
}

} // namespace
