/*
 * Runs the component and transform helpers on one small tree with an inactive branch and a
 * grandchild. The layout lets the tests tell apart which lookups see inactive objects, which stop
 * at direct children and which go all the way down or up. The later tests change layers, scales
 * and sorting layers from a chosen start and check that objects outside it keep theirs.
 */
#include "framework/ComponentExtensions.h"
#include "framework/TransformExtensions.h"
#include "platform/camera/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zarel::Base;

namespace {

class HierarchyExtensionsTest : public Test::EngineTest {
protected:
    // Root -> A (box), B (inactive; box, sphere), C -> D (sphere)
    HierarchyExtensionsTest() {
        root = Make("Root");
        a = Make("A", root->transform());
        b = Make("B", root->transform());
        c = Make("C", root->transform());
        d = Make("D", c->transform());
        boxA = a->AddComponent<BoxCollider>();
        boxB = b->AddComponent<BoxCollider>();
        // A second box on the same object, which lets a test show that a child contributes only
        // its first match.
        b->AddComponent<BoxCollider>();
        sphereB = b->AddComponent<SphereCollider>();
        sphereD = d->AddComponent<SphereCollider>();
        // Done once B's components are in place. B comes before C in child order, so a search that
        // skips inactive objects gives a different answer from one that does not.
        b->SetActive(false);
    }
    GameObject *root, *a, *b, *c, *d;
    BoxCollider *boxA, *boxB;
    SphereCollider *sphereB, *sphereD;
};

TEST_F(HierarchyExtensionsTest, DirectChildrenInChildOrderOnePerChild) {
    const Transform& top = *root->transform();
    EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<SphereCollider>(top), sphereB)
        << "inactive children count";
    // B holds two boxes but appears once, with the first of them.
    EXPECT_EQ(ComponentExtensions::GetComponentsInDirectChildren<BoxCollider>(top),
              (std::vector<BoxCollider*>{boxA, boxB}));
    EXPECT_EQ(ComponentExtensions::GetComponentsInDirectChildren<SphereCollider>(top),
              std::vector<SphereCollider*>{sphereB})
        << "D is a grandchild";
    EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Camera>(top), nullptr);
}

TEST_F(HierarchyExtensionsTest, TryGetInParentAndChildren) {
    SphereCollider* sphere = nullptr;
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(*root->transform(), sphere));
    // The search through all descendants passes over inactive B, unlike the direct-children lookup
    // in the test above, which returns B's sphere.
    EXPECT_EQ(sphere, sphereD) << "B is inactive, so D's is first";
    BoxCollider* box = nullptr;
    // The way up from D leads through C and Root, and none of the three has a box. The boxes on A
    // and B are off that path.
    EXPECT_FALSE(ComponentExtensions::TryGetComponentInParent(*sphereD, box));
    EXPECT_EQ(box, nullptr);
    // The variable still points at D's sphere from the search above, so the next checks also show
    // that it is overwritten. Root has no sphere, which leaves A's own as the match.
    a->AddComponent<SphereCollider>();
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(*boxA, sphere));
    EXPECT_EQ(sphere->gameObject(), a) << "the object itself comes first";
    EXPECT_TRUE(ComponentExtensions::HasComponent<BoxCollider>(*boxA));
    EXPECT_FALSE(ComponentExtensions::HasComponent<BoxCollider>(*sphereD));
}

TEST_F(HierarchyExtensionsTest, LayersScalesAndPaths) {
    TransformExtensions::SetLayerRecursive(*c->transform(), 10);
    // The layer set on C reaches its child D as well as C itself, while A, a sibling, keeps its
    // own.
    EXPECT_TRUE(ComponentExtensions::CompareLayer(*sphereD, 10));
    EXPECT_TRUE(ComponentExtensions::CompareLayer(*c->transform(), 10));
    EXPECT_FALSE(ComponentExtensions::CompareLayer(*boxA, 10));
    c->transform()->SetLocalScale(Vector3(2, 3, 4));
    // Only x is replaced; y and z must come through as 3 and 4.
    TransformExtensions::SetLocalScaleX(*c->transform(), 0.5f);
    EXPECT_EQ(c->transform()->LocalScale(), Vector3(0.5f, 3, 4));
    // The path is relative to the start and does not name it. A path that leads nowhere yields
    // null.
    EXPECT_EQ(TransformExtensions::Find<SphereCollider>(*root->transform(), "C/D"), sphereD);
    EXPECT_EQ(TransformExtensions::Find<BoxCollider>(*root->transform(), "A"), boxA);
    EXPECT_EQ(TransformExtensions::Find<BoxCollider>(*root->transform(), "C/Nowhere"), nullptr);
}

TEST_F(HierarchyExtensionsTest, SortingLayerReachesEveryRendererBelowInactiveOnesIncluded) {
    auto* onRoot = root->AddComponent<MeshRenderer>();
    auto* onInactive = b->AddComponent<MeshRenderer>();
    // D gets two renderers so that handling just the first one on an object would be noticed.
    auto* first = d->AddComponent<MeshRenderer>();
    auto* second = d->AddComponent<MeshRenderer>();
    TransformExtensions::SetSortingLayerRecursive(*c->transform(), "Front");
    EXPECT_EQ(first->SortingLayerName(), "Front");
    EXPECT_EQ(second->SortingLayerName(), "Front") << "every renderer on an object";
    EXPECT_EQ(onRoot->SortingLayerName(), "Default") << "above the start, untouched";
    // Starting at the root, the second pass has to replace "Front" as well as "Default", and to
    // reach the renderer on inactive B.
    TransformExtensions::SetSortingLayerRecursive(*root->transform(), "Back");
    for (const MeshRenderer* renderer : {onRoot, onInactive, first, second})
        EXPECT_EQ(renderer->SortingLayerName(), "Back") << renderer->gameObject()->Name();
}

} // namespace
