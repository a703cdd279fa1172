/*
 * Checks small helpers that replace a vector component, move between ground plane and space, build
 * a ground rectangle and swap a colour's alpha. They are called on literal values whose components
 * mostly differ, so a mixed-up axis or channel shows.
 */
#include "framework/VectorExtensions.h"

#include "framework/BoundsExtensions.h"
#include "framework/ColorExtensions.h"

#include <gtest/gtest.h>

namespace Zarel::Base {
namespace {

using namespace VectorExtensions;

TEST(VectorExtensions, ReplaceOneComponent) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(WithX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(WithY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(WithZ(v, 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(WithX(glm::vec2(1, 2), 9), glm::vec2(9, 2));
    EXPECT_EQ(WithY(glm::vec2(1, 2), 9), glm::vec2(1, 9));
}

TEST(VectorExtensions, GroundPlaneAndScreenPlane) {
    // The large z must not count: the length is that of (3, 4) alone.
    EXPECT_FLOAT_EQ(MagnitudeXY(glm::vec3(3, 4, 100)), 5);
    EXPECT_EQ(Vector2XZ(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
    // The second argument becomes the height y, and the vector's own y moves to z.
    EXPECT_EQ(Vector3XZ(glm::vec2(1, 3), 2), glm::vec3(1, 2, 3));
}

TEST(BoundsExtensions, RectXZSpansMinToMaxOnTheGround) {
    // The heights 5 and 9 are dropped and world z becomes the rectangle's y, so the size is 3 -
    // (-1) = 4 by 6 - 2 = 4.
    const Rect rect = BoundsExtensions::RectXZ({-1, 5, 2}, {3, 9, 6});
    EXPECT_EQ(rect.Min(), glm::vec2(-1, 2));
    EXPECT_EQ(rect.Max(), glm::vec2(3, 6));
    EXPECT_EQ(rect.Size(), glm::vec2(4, 4));
    EXPECT_EQ(rect.Center(), glm::vec2(1, 4));
}

TEST(ColorExtensions, MixWithAlphaKeepsTheColour) {
    // A local type is enough for the helper, which works on the r, g, b and a members.
    struct Rgba {
        float r, g, b, a;
    };
    const Rgba mixed = ColorExtensions::MixWithAlpha(Rgba{0.1f, 0.2f, 0.3f, 1.0f}, 0.25f);
    EXPECT_EQ(mixed.r, 0.1f);
    EXPECT_EQ(mixed.g, 0.2f);
    EXPECT_EQ(mixed.b, 0.3f);
    EXPECT_EQ(mixed.a, 0.25f);
    // With a second colour only its alpha is taken; its white channels must not reach the result.
    EXPECT_EQ(ColorExtensions::MixWithAlpha(mixed, Rgba{1, 1, 1, 0.5f}).a, 0.5f);
    EXPECT_EQ(ColorExtensions::MixWithAlpha(mixed, Rgba{1, 1, 1, 0.5f}).r, 0.1f);
}

} // namespace
} // namespace Zarel::Base
