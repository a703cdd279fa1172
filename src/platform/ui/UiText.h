#pragma once

#include "platform/reflect/EnumNames.h"
#include "platform/ui/UiGraphic.h"

#include <string>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENGINE_ENUM_NAMES(TextAnchor, {"upperLeft", TextAnchor::UpperLeft},
                  {"upperCenter", TextAnchor::UpperCenter}, {"upperRight", TextAnchor::UpperRight},
                  {"middleLeft", TextAnchor::MiddleLeft},
                  {"middleCenter", TextAnchor::MiddleCenter},
                  {"middleRight", TextAnchor::MiddleRight}, {"lowerLeft", TextAnchor::LowerLeft},
                  {"lowerCenter", TextAnchor::LowerCenter}, {"lowerRight", TextAnchor::LowerRight})

// A label in the game's rounded font. "\n" breaks lines; a text too wide for its
// rectangle shrinks to fit rather than spill. Labels let fingers through unless
// made raycast targets.
class UiText : public UiGraphic {
    ENGINE_TYPE(UiText)
public:
    UiText() : UiGraphic(false) {}

    template <class V> void Reflect(V& v) {
        UiGraphic::Reflect(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("bold", bold);
    }

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // In canvas units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor anchor) { alignment = anchor; }
    bool Bold() const { return bold; }
    void SetBold(bool value) { bold = value; }

private:
    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = true;
};

} // namespace Engine
