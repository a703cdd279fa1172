/*
 * Drives the camera shake manager through a running scene and watches the main camera. The fixture
 * builds a camera with its brain, a virtual camera at (0, 5, -10) and a holder whose children
 * carry the impulse sources. A test names a child as the key, steps the engine and compares the
 * camera's position with that of the view. The last test stands apart and loads a shake collection
 * from JSON to check its default values.
 */
#include "framework/SimpleLensrigShakeManager.h"

#include "framework/CameraShakeCollection.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Zarel::Base;

namespace {

class SimpleLensrigShakeManagerTest : public Test::EngineTest {
protected:
    SimpleLensrigShakeManagerTest() {
        GameObject* main = Make("Main Camera");
        main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>();
        Make("View")->AddComponent<VirtualCamera>()->transform()->SetPosition(Vector3(0, 5, -10));
        GameObject* holder = Make("Shakes");
        holder->SetActive(false); // built whole before it wakes, as a loaded scene is
        for (const char* name : {"StyroBop", "StyroExplode"})
            Make(name, holder->transform())->AddComponent<ImpulseSource>();
        // Switched off by itself, so it stays inactive when the holder wakes; HasShake must find
        // its source all the same.
        Make("RoomChainOpen", holder->transform())->SetActive(false);
        holder->transform()->Find("RoomChainOpen")->gameObject()->AddComponent<ImpulseSource>();
        manager = holder->AddComponent<SimpleLensrigShakeManager>();
        // From here on the holder is awake, with its manager and sources already in place.
        holder->SetActive(true);
        Step();
    }
    CameraRig& Rig() { return runtime.GetSystem<CameraRig>(); }
    SimpleLensrigShakeManager* manager = nullptr;
};

TEST_F(SimpleLensrigShakeManagerTest, NamedShakeMovesTheCameraAlongItsDownDirection) {
    EXPECT_EQ(SimpleLensrigShakeManager::Instance(), manager);
    EXPECT_TRUE(manager->HasShake("RoomChainOpen")) << "inactive sources count";
    manager->Shake("StyroBop");
    EXPECT_EQ(Rig().ActiveImpulseCount(), 1u);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Step();
        // The view is not rotated, so the camera's up axis is world y, and x and z must keep
        // still.
        const Vector3 offset = Camera::Main()->transform()->Position() - Vector3(0, 5, -10);
        EXPECT_NEAR(offset.x, 0, 1e-6f);
        EXPECT_NEAR(offset.z, 0, 1e-6f) << "only along the camera's up axis";
        // One step off the resting height is enough, since a shake may pass through zero at
        // another step.
        moved = moved || offset.y != 0;
    }
    EXPECT_TRUE(moved);
}

TEST_F(SimpleLensrigShakeManagerTest, AShakeSettlesBackOntoTheViewOnceItsTimeIsUp) {
    manager->Shake("StyroExplode");
    StepSeconds(0.1f);
    EXPECT_NE(Camera::Main()->transform()->Position(), Vector3(0, 5, -10));
    // Together with the 0.1 s above, 0.6 s have passed, twice the duration of the impulse.
    StepSeconds(0.5f); // the sources' default duration is 0.3 s
    EXPECT_EQ(Rig().ActiveImpulseCount(), 0u);
    // The comparison is exact: the offset has to be gone completely, with no remainder left in the
    // camera's position.
    EXPECT_EQ(Camera::Main()->transform()->Position(), Vector3(0, 5, -10));
}

TEST_F(SimpleLensrigShakeManagerTest, UnknownKeyDoesNothing) {
    // A key without a source is no error: no impulse starts and nothing is logged.
    manager->Shake("NoSuchShake");
    manager->Shake("");
    EXPECT_EQ(Rig().ActiveImpulseCount(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SimpleLensrigShakeManagerTest, ShakeCollectionLoadsItsEntriesWithDefaults) {
    assets.AddRaw("data/shakes", Json::parse(R"({"type": "CameraShakeCollection", "shakes": [
        {"key": "Bop", "fullDuration": 0.4, "vibrato": 20}, {"key": "Boom", "fadeOut": false}]})"));
    const auto* collection = assets.Get<CameraShakeCollection>("data/shakes");
    ASSERT_NE(collection, nullptr);
    std::vector<std::string> keys;
    for (const ShakeConfig& shake : *collection)
        keys.push_back(shake.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Bop", "Boom"}));
    // Boom gives only its key and fadeOut, so the numbers checked here are defaults, while the
    // vibrato of 20 in Bop shows that a given value replaces its default.
    const ShakeConfig& boom = collection->Shakes()[1];
    EXPECT_EQ(boom.fullDuration, 1);
    EXPECT_EQ(boom.fullStrength, glm::vec3(1));
    EXPECT_EQ(boom.vibrato, 90);
    EXPECT_EQ(boom.randomness, 90);
    EXPECT_FALSE(boom.fadeOut);
    EXPECT_EQ(collection->Shakes()[0].vibrato, 20);
    EXPECT_TRUE(ShakeConfig{}.key.empty());
}

} // namespace
