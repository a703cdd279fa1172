/*
 * Tests two inputs of the renderer that can be checked without drawing: the matrix that fits a
 * shadow map around its casters, and the generated textures. The matrix is tried with several
 * light directions by projecting the corners of the casters' box. The textures are read pixel by
 * pixel to confirm that they stay light tints with visible grain and have their bright areas in
 * the right places.
 */
#include "platform/graphics/ProceduralTexture.h"
#include "platform/graphics/ShadowFrustum.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::Vector3;
using Engine::Vector4;

TEST(ShadowFrustum, EveryCasterCornerLandsInsideTheShadowMap) {
    // The second vector holds half sizes: the corners below lie at the centre plus or minus it.
    const Engine::Bounds casters{{0.5f, 0.4f, 1.5f}, {1.2f, 0.5f, 2.0f}};
    // The straight-down light is the awkward case, since a view built with a vertical up vector
    // has no defined sideways axis there. The last two directions also differ in steepness and the
    // last is not of unit length.
    for (const Vector3 light :
         {Vector3(0.32f, -0.77f, 0.56f), Vector3(0, -1, 0), Vector3(1, -0.2f, 0)}) {
        const Engine::Matrix4 m = Engine::ShadowViewProjection(casters, light);
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the counter choose the signs, so corner 5, binary 101, is (+1,
            // -1, +1).
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                               corner & 4 ? 1.0f : -1.0f};
            const Vector4 clip = m * Vector4(casters.center + sign * casters.extents, 1);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(clip[axis] / clip.w), 1.0f) << "axis " << axis;
        }
        // Nearer the light means a smaller depth, so the caster's top shadows its foot.
        const Vector4 high = m * Vector4(casters.center - light, 1);
        // The light vector is the direction the light travels, so the centre minus it lies
        // upstream. For (0, -1, 0) that is one unit above the centre.
        const Vector4 low = m * Vector4(casters.center, 1);
        EXPECT_LT(high.z / high.w, low.z / low.w);
    }
}

// Every texture multiplies its material's colour: a tint near white that adds grain
// without fighting the colour, never bluer than it is red.
struct TextureCase {
    std::string name;
    // Both limits apply to the red channel: the darkest value may equal lowestAtLeast, but the
    // spread must exceed its limit. For cardboard that means no red below 201 and a range of at
    // least 9.
    int lowestAtLeast;
    int spreadAtLeast;
};

class ProceduralTextureTint : public testing::TestWithParam<TextureCase> {};

TEST_P(ProceduralTextureTint, IsATintNearWhiteThatShowsItsGrain) {
    const auto texture = Engine::ProceduralTexture(GetParam().name);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width, 256);
    int lowest = 255, highest = 0;
    // Steps over four bytes per pixel: red at i, blue at i + 2 and alpha at i + 3. Red stands for
    // brightness.
    for (std::size_t i = 0; i < texture->rgba.size(); i += 4) {
        lowest = std::min<int>(lowest, texture->rgba[i]);
        highest = std::max<int>(highest, texture->rgba[i]);
        ASSERT_GE(texture->rgba[i], texture->rgba[i + 2]) << "never bluer than it is red";
        ASSERT_EQ(texture->rgba[i + 3], 255);
    }
    EXPECT_GE(lowest, GetParam().lowestAtLeast) << "a tint, not a pattern";
    EXPECT_GT(highest - lowest, GetParam().spreadAtLeast) << "but it shows its grain";
}

INSTANTIATE_TEST_SUITE_P(Textures, ProceduralTextureTint,
                         testing::Values(TextureCase{"cardboard", 201, 8},
                                         TextureCase{"cardboard_print", 140, 40},
                                         TextureCase{"tape", 215, 8},
                                         TextureCase{"sticker", 180, 30},
                                         TextureCase{"floor", 190, 30}),
                         [](const auto& row) { return row.param.name; });

TEST(ProceduralTexture, TheFloorIsBrightestUnderTheBoxesAndTapeBrightestAtItsEdges) {
    const auto floor = Engine::ProceduralTexture("floor");
    const auto tape = Engine::ProceduralTexture("tape");
    ASSERT_TRUE(floor && tape);
    EXPECT_GT(floor->Pixel(128, 128)[0], floor->Pixel(128, 8)[0] + 30) << "a pool of light";
    // Averages the red of a whole row, so that the grain of single pixels does not decide the
    // comparison between the edge and the middle.
    auto acrossMean = [&](int row) {
        int sum = 0;
        for (int x = 0; x < 256; ++x)
            sum += tape->Pixel(x, row)[0];
        return sum / 256;
    };
    EXPECT_GT(acrossMean(2), acrossMean(128)) << "the lip of the film catches the light";
}

TEST(ProceduralTexture, UnknownNamesAreNone) {
    EXPECT_FALSE(Engine::ProceduralTexture("marble"));
    EXPECT_FALSE(Engine::ProceduralTexture(""));
}

} // namespace
