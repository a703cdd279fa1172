#pragma once

#include "data/Variables.h"
#include "platform/scene/Component.h"
#include "presentation/AudioSfxGroup.h"

#include <string>
#include <vector>

namespace Zarel {

// The start-up check of the game scene and its tuning: every singleton, camera, camera
// shake, sound, template and tuning reference the game calls for must exist. Each
// missing one is one error that names it, logged before play begins; the game then goes
// on without it.
class StartupCheck {
public:
    static const std::vector<std::string>& SoundNames();
    static const std::vector<std::string>& ShakeKeys();
    static const std::vector<std::string>& CameraNames();

    // The number of missing things, each logged.
    // The cameras are looked for under `main` (inactive ones included).
    static int Run(const Variables* variables, const AudioSfxGroup* sounds,
                   const Engine::Component& main);

private:
    static int CheckTuning(const Variables& variables);
    static int CheckSingletons();
    static int CheckCameras(const Engine::Component& main);
    static int CheckSounds(const AudioSfxGroup* sounds);
};

} // namespace Zarel
