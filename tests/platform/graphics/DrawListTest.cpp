/*
 * Checks how a draw list sorts the renderers of a scene into opaque, transparent and
 * shadow-casting items for one camera. Each test places boxes or spheres at known depths, builds a
 * list once the scene is complete, and reads back its sizes, order and batches. The renderers must
 * be set up before Build, since the tests look at the list it returns and not at the scene.
 */
#include "platform/graphics/DrawList.h"

#include "platform/camera/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using Engine::Vector3;

// A camera at the origin looking down +z, and helpers to place boxes in front of it.
class DrawListTest : public Test::EngineTest {
protected:
    DrawListTest() { camera = Make("Camera")->AddComponent<Engine::Camera>(); }

    // Alpha decides the pass: the default of 1 gives an opaque item, and the 0.5 used for glass
    // gives a transparent one that casts no shadow.
    Engine::MeshRenderer* Place(Vector3 position, Engine::MeshShape shape = Engine::MeshShape::Box,
                                float alpha = 1) {
        auto* r = Make("Thing")->AddComponent<Engine::MeshRenderer>();
        r->transform()->SetLocalPosition(position);
        Engine::MeshDescriptor d;
        d.shape = shape;
        r->SetDescriptor(d);
        r->SetColor({1, 1, 1, alpha});
        return r;
    }

    Engine::DrawList Build() {
        Engine::DrawList list;
        list.Build(*camera);
        return list;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(DrawListTest, RenderersOutOfViewAreCulledButStillCastShadows) {
    Place({0, 0, 5});
    Place({0, 0, -5}); // behind
    Place({40, 0, 5}); // far to the side
    const Engine::DrawList list = Build();
    EXPECT_EQ(list.Opaque().size(), 1u);
    EXPECT_EQ(list.CulledCount(), 2u);
    EXPECT_EQ(list.Casters().size(), 3u);
    // The boxes are one unit wide and stand at x = 0 and x = 40, so the bounds run from -0.5 to
    // 40.5. Reaching 40.5 proves that the culled box counts too, as its shadow may still fall into
    // view.
    EXPECT_NEAR(list.CasterBounds().Min().x, -0.5f, 1e-5f);
    EXPECT_NEAR(list.CasterBounds().Max().x, 40.5f, 1e-5f);
}

TEST_F(DrawListTest, AlikeRenderersShareOneDrawCallFrontToBack) {
    // The depths run from 20 down to 11, so the boxes are created back to front and the list has
    // to reverse them.
    for (int i = 0; i < 10; ++i)
        Place({0, 0, 20.0f - static_cast<float>(i)});
    Place({1, 0, 5}, Engine::MeshShape::Sphere);
    const Engine::DrawList list = Build();
    ASSERT_EQ(list.OpaqueBatches().size(), 2u);
    EXPECT_EQ(list.DrawCalls(), 2u);
    // The order of the two batches is left open, so the boxes are found by their mesh: six faces
    // of two triangles make 12.
    const Engine::DrawBatch& boxes =
        list.Opaque()[list.OpaqueBatches()[0].first].mesh->TriangleCount() == 12
            ? list.OpaqueBatches()[0]
            : list.OpaqueBatches()[1];
    ASSERT_EQ(boxes.count, 10u);
    // Starts at the second item to compare each with the one before. The depths are a whole unit
    // apart, so a strict comparison holds.
    for (std::size_t i = boxes.first + 1; i < boxes.first + boxes.count; ++i)
        EXPECT_LT(list.Opaque()[i - 1].viewDepth, list.Opaque()[i].viewDepth);
}

TEST_F(DrawListTest, SeeThroughRenderersBlendBackToFrontWithinTheirSortingLayer) {
    auto* nearGlass = Place({0, 0, 3}, Engine::MeshShape::Box, 0.5f);
    auto* farGlass = Place({0, 0, 9}, Engine::MeshShape::Box, 0.5f);
    auto* overlay = Place({0, 0, 12}, Engine::MeshShape::Box, 0.5f);
    overlay->SetSortingLayerName("Foreground");
    (void)nearGlass;
    (void)farGlass;
    const Engine::DrawList list = Build();
    ASSERT_EQ(list.Transparent().size(), 3u);
    // Depth alone would give 12, 9, 3. The sorting layer is compared first, which moves the
    // overlay at 12 behind the two in the default layer.
    EXPECT_FLOAT_EQ(list.Transparent()[0].viewDepth, 9);
    EXPECT_FLOAT_EQ(list.Transparent()[1].viewDepth, 3);
    EXPECT_FLOAT_EQ(list.Transparent()[2].viewDepth, 12) << "a later layer draws last however far";
    EXPECT_TRUE(list.Casters().empty()) << "see-through surfaces cast no shadow";
}

TEST_F(DrawListTest, HiddenRenderersAndUnlitShadersStayOutOfTheirPasses) {
    Place({0, 0, 5})->SetEnabled(false);
    auto* unlit = Place({0, 0, 6});
    unlit->Material()->SetShader("unlit");
    auto* noShadow = Place({0, 0, 7});
    noShadow->SetCastShadows(false);
    const Engine::DrawList list = Build();
    EXPECT_EQ(list.Opaque().size(), 2u);
    // Two opaque items remain but no caster: one is unlit, the other has its shadow switched off,
    // and the disabled one is in no pass.
    EXPECT_TRUE(list.Casters().empty());
}

} // namespace
