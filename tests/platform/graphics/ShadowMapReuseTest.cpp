/*
 * Tests the decision whether last frame's shadow map can be kept. StillHolds compares the casters
 * and the light matrix with those it saw before, and when they differ it answers false and
 * remembers the new ones, so the same question asked again gets true. The tests rely on this order
 * of calls: the first call sets the baseline, and later ones are measured against it.
 */
#include "platform/graphics/ShadowMapReuse.h"

#include "platform/graphics/ProceduralMesh.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::DrawItem;
using Engine::Matrix4;
using Engine::Vector3;

std::shared_ptr<const Engine::MeshData> Mesh(Engine::MeshShape shape) {
    Engine::MeshDescriptor d;
    d.shape = shape;
    return Engine::SharedMesh(d);
}

// Two boxes and a sphere standing about, as the draw list hands them over.
std::vector<DrawItem> Casters() {
    // Built anew on each call, so two lists can match only by what they contain, not by being the
    // same vector.
    std::vector<DrawItem> casters(3);
    casters[0].mesh = casters[1].mesh = Mesh(Engine::MeshShape::Box);
    casters[2].mesh = Mesh(Engine::MeshShape::Sphere);
    for (std::size_t i = 0; i < casters.size(); ++i)
        casters[i].model = glm::translate(Matrix4(1), Vector3(static_cast<float>(i), 0, 0));
    return casters;
}

const Matrix4 Light = glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, 1.0f, 8.0f);

TEST(ShadowMapReuseTest, AStillSceneKeepsItsMapFromTheSecondFrameOn) {
    Engine::ShadowMapReuse reuse;
    EXPECT_FALSE(reuse.StillHolds(Casters(), Light)); // nothing drawn yet
    EXPECT_TRUE(reuse.StillHolds(Casters(), Light));
    EXPECT_TRUE(reuse.StillHolds(Casters(), Light));
    // Drops the remembered scene, so even unchanged casters have to be drawn again.
    reuse.Forget();
    EXPECT_FALSE(reuse.StillHolds(Casters(), Light));
}

TEST(ShadowMapReuseTest, AnyChangeToWhatTheMapShowsDrawsItAgainOnce) {
    // Each entry alters a copy of the casters or of the light. Column 3 of a model matrix holds
    // its translation, so the first one lifts a box by just 0.0001, which must already count as a
    // change.
    const std::vector<std::pair<const char*, std::function<void(std::vector<DrawItem>&, Matrix4&)>>>
        changes = {
            {"a caster moves a little", [](auto& c, auto&) { c[1].model[3].y += 1e-4f; }},
            {"a caster turns",
             [](auto& c, auto&) { c[2].model = glm::rotate(c[2].model, 0.1f, Vector3(0, 1, 0)); }},
            {"a caster's mesh is bent into a new one",
             [](auto& c, auto&) { c[0].mesh = Mesh(Engine::MeshShape::Cylinder); }},
            {"a caster leaves", [](auto& c, auto&) { c.pop_back(); }},
            {"a caster comes", [](auto& c, auto&) { c.push_back(c.front()); }},
            {"the light moves",
             [](auto&, auto& light) { light = glm::translate(light, Vector3(0, 0, 0.01f)); }},
        };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A fresh object for each change keeps one case from serving as the baseline of the next.
        Engine::ShadowMapReuse reuse;
        ASSERT_FALSE(reuse.StillHolds(Casters(), Light));
        std::vector<DrawItem> casters = Casters();
        Matrix4 light = Light;
        change(casters, light);
        EXPECT_FALSE(reuse.StillHolds(casters, light));
        EXPECT_TRUE(reuse.StillHolds(casters, light)); // the new scene is the map's now
    }
}

TEST(ShadowMapReuseTest, WhatOnlyTheLitPassSeesKeepsTheMap) {
    Engine::ShadowMapReuse reuse;
    ASSERT_FALSE(reuse.StillHolds(Casters(), Light));
    std::vector<DrawItem> casters = Casters();
    // A shadow map stores depth as seen from the light, so colour, smoothness and the distance to
    // the camera cannot alter it.
    casters[0].color = {1, 0, 0, 1};
    casters[1].smoothness = 0.8f;
    casters[2].viewDepth = 12;
    EXPECT_TRUE(reuse.StillHolds(casters, Light));
}

} // namespace
