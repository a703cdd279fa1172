#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/ScreenQuery.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

using namespace Engine;

namespace {

constexpr int SideLayer = 10;

// Twenty boxes of ten cardboard pieces each, three levels deep as box templates
// are (box, side, mesh), every piece turned a little: 200 colliders, half of them
// on the flap layer. A main camera looks at the middle of it all.
struct BoxWorld {
    BoxWorld() {
        Log::SetQuiet(true);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->transform()->SetPosition(Vector3(0, 2, -8));
        camera->transform()->LookAt(Vector3(0, 0.2f, 2));
        camera->AddComponent<Camera>();
        for (int b = 0; b < 20; ++b) {
            GameObject* box = GameObject::Create("Box");
            box->transform()->SetPosition(
                Vector3(static_cast<float>(b % 5) * 1.5f - 3, 0, static_cast<float>(b / 5) * 1.5f));
            for (int s = 0; s < 10; ++s) {
                GameObject* side = GameObject::Create("Side", box->transform());
                side->transform()->SetLocalEulerAngles(
                    Vector3(static_cast<float>(s) * 17, static_cast<float>(s) * 31, 0));
                GameObject* mesh = GameObject::Create("Mesh", side->transform());
                mesh->SetLayer(s % 2 == 0 ? SideLayer : 11);
                mesh->transform()->SetLocalPosition(Vector3(0, 0.2f, 0));
                mesh->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.01f));
            }
        }
    }
    Runtime runtime;
};

void BM_OverlapBoxAmong200Colliders(benchmark::State& state) {
    BoxWorld world;
    std::array<Collider*, 10> hits{};
    int found = 0;
    for (auto _ : state) {
        found = Physics::OverlapBoxNonAlloc(Vector3(0, 0.2f, 1.5f), Vector3(0.25f, 0.25f, 0.006f),
                                            hits, AngleAxis(20, Vector3(0, 1, 0)), 1 << SideLayer);
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = found;
}
BENCHMARK(BM_OverlapBoxAmong200Colliders);

// The same query after every box has moved, so that every collider builds its world
// shape again: what a query costs in a frame in which everything moved.
void BM_OverlapBoxAmong200MovedColliders(benchmark::State& state) {
    BoxWorld world;
    std::vector<Transform*> boxes;
    for (GameObject* root : world.runtime.ActiveScene().Roots())
        if (root->Name() == "Box") boxes.push_back(root->transform());
    std::array<Collider*, 10> hits{};
    float shift = 0;
    for (auto _ : state) {
        shift = shift == 0 ? 1e-4f : 0;
        for (Transform* box : boxes)
            box->SetLocalPosition(box->LocalPosition() + Vector3(shift, 0, 0));
        benchmark::DoNotOptimize(
            Physics::OverlapBoxNonAlloc(Vector3(0, 0.2f, 1.5f), Vector3(0.25f, 0.25f, 0.006f), hits,
                                        AngleAxis(20, Vector3(0, 1, 0)), 1 << SideLayer));
    }
}
BENCHMARK(BM_OverlapBoxAmong200MovedColliders);

void BM_ScreenRaycastAmong200Colliders(benchmark::State& state) {
    BoxWorld world;
    const Vector2 center(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    Collider* hit = nullptr;
    for (auto _ : state) {
        hit = ScreenQuery::Raycast(center, AllLayers);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_ScreenRaycastAmong200Colliders);

// The same ray without finding the main camera, which walks every object of the scene.
void BM_RaycastAmong200Colliders(benchmark::State& state) {
    BoxWorld world;
    const Camera* camera = Camera::Main();
    const Ray ray =
        camera->ScreenPointToRay(Vector2(Screen::Width() * 0.5f, Screen::Height() * 0.5f));
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
}
BENCHMARK(BM_RaycastAmong200Colliders);

void BM_FindMainCamera(benchmark::State& state) {
    BoxWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(Camera::Main());
}
BENCHMARK(BM_FindMainCamera);

} // namespace
