#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// A scene loading in the background. Progress climbs to 0.9 while the scene is
// prepared and stays there until activation is allowed; then the scene replaces the
// active one and the load is done.
class SceneLoad {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
    const std::string& SceneName() const { return sceneName; }
    bool Failed() const { return failed; }

private:
    friend class SceneManager;
    std::string sceneName;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
    bool failed = false;
};

// Loads scenes from assets/scenes/<name>.json: {"name": "...", "objects": [nodes]}.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : rt(runtime) {}

    // Replaces the active scene now; false (after logging) when the scene is missing.
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Advances background loads; called by the runtime at the start of every frame.
    void Update();

private:
    static constexpr float ProgressPerFrame = 0.3f;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    Runtime& rt;
};

} // namespace Engine
