#include "platform/ui/Canvas.h"

#include "platform/camera/Screen.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Canvas)

float Canvas::ScaleFactor() const {
    // Blending in log space makes a screen twice as wide and half as tall come out at
    // the reference scale with an even match, as a designer expects.
    const float w = std::max(referenceResolution.x, 1.0f),
                h = std::max(referenceResolution.y, 1.0f);
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / w);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / h);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::Size() const {
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
           ScaleFactor();
}

} // namespace Engine
