#include "platform/graphics/ProceduralTexture.h"
#include "platform/graphics/ShadowFrustum.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Engine::Vector4;

TEST(ShadowFrustum, EveryCasterCornerLandsInsideTheShadowMap) {
    const Engine::Bounds casters{{0.5f, 0.4f, 1.5f}, {1.2f, 0.5f, 2.0f}};
    for (const Vector3 light :
         {Vector3(0.32f, -0.77f, 0.56f), Vector3(0, -1, 0), Vector3(1, -0.2f, 0)}) {
        const Engine::Matrix4 m = Engine::ShadowViewProjection(casters, light);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                               corner & 4 ? 1.0f : -1.0f};
            const Vector4 clip = m * Vector4(casters.center + sign * casters.extents, 1);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(clip[axis] / clip.w), 1.0f) << "axis " << axis;
        }
        // Nearer the light means a smaller depth, so the caster's top shadows its foot.
        const Vector4 high = m * Vector4(casters.center - light, 1);
        const Vector4 low = m * Vector4(casters.center, 1);
        EXPECT_LT(high.z / high.w, low.z / low.w);
    }
}

TEST(ProceduralTexture, CardboardIsASubtleWarmTintAndUnknownNamesAreNone) {
    const auto cardboard = Engine::ProceduralTexture("cardboard");
    ASSERT_TRUE(cardboard);
    ASSERT_EQ(cardboard->width, 256);
    int lowest = 255, highest = 0;
    for (std::size_t i = 0; i < cardboard->rgba.size(); i += 4) {
        lowest = std::min<int>(lowest, cardboard->rgba[i]);
        highest = std::max<int>(highest, cardboard->rgba[i]);
        ASSERT_GE(cardboard->rgba[i], cardboard->rgba[i + 2]) << "never bluer than it is red";
    }
    EXPECT_GT(lowest, 200) << "a tint, not a pattern that fights the material colour";
    EXPECT_GT(highest - lowest, 8) << "but it shows fibres";
    EXPECT_FALSE(Engine::ProceduralTexture("marble"));
}

} // namespace
