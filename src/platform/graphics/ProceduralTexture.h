#pragma once

#include "platform/image/Image.h"

#include <optional>
#include <string_view>

namespace Engine {

// The game's textures are made, not shipped: a material names one ("cardboard") and
// the renderer asks for its pixels here. Colours are multipliers of the material's
// base colour, mostly just under white. Unknown names answer nothing.
std::optional<Image> ProceduralTexture(std::string_view name);

} // namespace Engine
