#pragma once

#include "platform/ui/UiDrawList.h"

#include <vector>

namespace Engine {

class Camera;

// The world texts of the live scenes as the interface pass draws them through
// `camera`: farthest first, each as its plate's shadow, its plate, its text's shadow and its text.
// They go under every canvas, so panels and overlays cover them.
std::vector<UiDrawCommand> WorldTextCommands(const Camera& camera, const Vector2& screenSize);

} // namespace Engine
