#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <string>
#include <vector>

namespace Engine {

// One thing the interface pass draws, in screen pixels from the bottom-left.
struct UiDrawCommand {
    enum class Kind { Shape, Text };
    Kind kind = Kind::Shape;
    Rect rect;
    Vector4 color{1, 1, 1, 1};
    // Shapes.
    UiShape shape = UiShape::Rect;
    float cornerRadius = 0;
    float softness = 0;
    float gradient = 0;
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Texts.
    std::string text;
    float fontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = true;
};

// The interface of the frame as a back-to-front list of shapes and texts: the world
// texts seen by the main camera first, then the canvases; shadows come right before
// what casts them, and the interface's particles come last, over everything.
// Invisible graphics are left out.
class UiDrawList {
public:
    void Build();
    // Drawn after everything built, over it.
    void Add(UiDrawCommand command) { commands.push_back(std::move(command)); }
    const std::vector<UiDrawCommand>& Commands() const { return commands; }

private:
    std::vector<UiDrawCommand> commands;
};

} // namespace Engine
