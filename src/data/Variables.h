#pragma once

#include "data/EconomyManager.h"
#include "data/EnvironmentData.h"
#include "data/ZarelConfig.h"
#include "framework/GameService.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/haptics/Haptics.h"
#include "platform/reflect/RefTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

// The catalogues stand above the tuning that names them; their own sources supply
// the reference casts.
namespace Zarel {
class BoxDB;
class ItemDB;
class PuzzleGenerator;
} // namespace Zarel
ENGINE_DECLARED_REF_TARGET(Zarel::BoxDB)
ENGINE_DECLARED_REF_TARGET(Zarel::ItemDB)
ENGINE_DECLARED_REF_TARGET(Zarel::PuzzleGenerator)

namespace Zarel {

struct GameplayVars {
    float editorRotateSensitivity = 1;
    float deviceRotateSensitivity = 1;
    float deadZone = 0;
    bool onlyValidFolds = false;
    template <class V> void Reflect(V& v) {
        v("editorRotateSensitivity", editorRotateSensitivity);
        v("deviceRotateSensitivity", deviceRotateSensitivity);
        v("deadZone", deadZone);
        v("onlyValidFolds", onlyValidFolds);
    }
};

// The motion of the flaps. A curve's last key time is its duration; its value is the
// progress of the motion (holdEase: the wiggle's tilt in degrees).
struct BoxSideVars {
    Engine::AnimationCurve foldEase;
    Engine::AnimationCurve autoFoldEase;
    Engine::AnimationCurve foldFailedEase;
    Engine::AnimationCurve holdEase;
    Engine::AnimationCurve tryOpenEase;
    template <class V> void Reflect(V& v) {
        v("foldEase", foldEase);
        v("autoFoldEase", autoFoldEase);
        v("foldFailedEase", foldFailedEase);
        v("holdEase", holdEase);
        v("tryOpenEase", tryOpenEase);
    }
};

struct StyrofoamVars {
    Engine::Ref<Engine::GameObject> tapFx;
    template <class V> void Reflect(V& v) { v("tapFx", tapFx); }
};

struct LevelVars {
    Engine::Ref<Engine::GameObject> itemFullFx;
    Engine::Ref<Engine::GameObject> boxPack;
    template <class V> void Reflect(V& v) {
        v("itemFullFx", itemFullFx);
        v("boxPack", boxPack);
    }
};

// How the puzzle camera frames a box: fields of view (degrees) for the box's extent
// and height, and how far above the floor it looks for that height.
struct CameraVars {
    Engine::AnimationCurve boxExtentToFov;
    Engine::AnimationCurve boxHeightToFov;
    Engine::AnimationCurve boxHeightToFollowOffset;
    template <class V> void Reflect(V& v) {
        v("boxExtentToFov", boxExtentToFov);
        v("boxHeightToFov", boxHeightToFov);
        v("boxHeightToFollowOffset", boxHeightToFollowOffset);
    }
};

struct HouseVars {
    Engine::Color camBackground{1, 1, 1, 1};
    Engine::Ref<Engine::GameObject> fxPlacePartInRoom;
    // The sound of an item dropping into view in its room.
    std::string itemReveal;
    // The shader a locked room is drawn with.
    std::string grayscaleShader = "grayscale";
    // The distance fog while the house is in view: the house camera stands further back
    // than the puzzle's fog reaches.
    float fogStart = 24;
    float fogEnd = 45;
    template <class V> void Reflect(V& v) {
        v("camBackground", camBackground);
        v("fxPlacePartInRoom", fxPlacePartInRoom);
        v("itemReveal", itemReveal);
        v("grayscaleShader", grayscaleShader);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
    }
};

// The game's tuning values and main catalogues, reached as Variables::Game() once the
// start-up has installed them.
class Variables : public Engine::Asset, public Base::GameService<Variables> {
    ENGINE_TYPE(Variables)
public:
    template <class V> void Reflect(V& v) {
        v("gameplay", gameplay);
        v("boxSideVars", boxSideVars);
        v("styrofoam", styrofoam);
        v("level", level);
        v("house", house);
        v("camera", camera);
        v("puzzleGenerator", puzzleGenerator);
        v("boxDB", boxDB);
        v("itemDB", itemDB);
        v("economy", economy);
        v("environments", environments);
        v("config", config);
    }

    // The environment at the remote index; out of range (or a missing config) gives the
    // first; none when no environment is authored, after logging.
    EnvironmentData* GetCurrentEnvironment() const;
    static constexpr Engine::HapticPreset HapticFail = Engine::HapticPreset::LightImpact;

    GameplayVars gameplay;
    BoxSideVars boxSideVars;
    StyrofoamVars styrofoam;
    LevelVars level;
    HouseVars house;
    CameraVars camera;
    Engine::Ref<PuzzleGenerator> puzzleGenerator;
    Engine::Ref<BoxDB> boxDB;
    Engine::Ref<ItemDB> itemDB;
    Engine::Ref<EconomyManager> economy;

private:
    std::vector<Engine::Ref<EnvironmentData>> environments;
    Engine::Ref<ZarelConfig> config;
    mutable bool warnedAboutEnvironment = false;
};

// A development override; it never changes anything in the running game.
template <class T> struct TestVariable {
    bool use = false;
    T value{};
    void GetTestValue(T&) const {}
    template <class V> void Reflect(V& v) {
        v("use", use);
        v("value", value);
    }
};

class TestVariables : public Engine::Asset {
    ENGINE_TYPE(TestVariables)
public:
    template <class V> void Reflect(V& v) {
        v("emptyBacklogOnStart", emptyBacklogOnStart);
        v("onlyFirstRoomOpenOnStart", onlyFirstRoomOpenOnStart);
    }
    TestVariable<bool> emptyBacklogOnStart;
    TestVariable<bool> onlyFirstRoomOpenOnStart;
};

} // namespace Zarel
