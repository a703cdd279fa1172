/*
 * Rebuilds the frame's flat list of interface draw commands from live scene state. Build starts
 * the list with the main camera's world texts, then walks the graphics in draw order, turning each
 * into a pixel-space command with its tint and an optional shadow, and finally lets the particle
 * emitters append theirs. Position in the list is the only depth there is, so the order of these
 * steps decides what covers what.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/particles/ParticleDraw.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiShadow.h"
#include "platform/ui/WorldTextCommands.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Pressed and disabled elements tint the graphic they target.
std::map<const UiGraphic*, Vector4> Tints(const std::vector<UiGraphic*>& graphics) {
    std::map<const UiGraphic*, Vector4> tints;
    // Selectables are looked up on the graphics' own objects, but the key is the graphic they
    // target, which may sit elsewhere. If two enabled selectables target the same graphic, the one
    // visited last wins.
    for (const UiGraphic* g : graphics)
        for (const UiSelectable* s : g->gameObject()->GetComponents<UiSelectable>())
            if (s->Enabled())
                if (const UiGraphic* target = s->TargetGraphic()) tints[target] = s->Tint();
    return tints;
}

// Fills the kind-specific fields, turning canvas units into pixels with the scale, and returns
// false when there is nothing to show.
bool Describe(const UiGraphic& g, float scale, UiDrawCommand& out) {
    if (const auto* image = dynamic_cast<const UiImage*>(&g)) {
        out.kind = UiDrawCommand::Kind::Shape;
        out.shape = image->Shape();
        out.cornerRadius = image->CornerRadius() * scale;
        out.gradient = image->Gradient();
        out.softness = std::max(image->Softness(), 0.0f) * scale;
        out.fillMethod = image->FillMethod();
        out.fillAmount = std::clamp(image->FillAmount(), 0.0f, 1.0f);
        out.fillOrigin = image->FillOrigin();
        out.fillClockwise = image->FillClockwise();
        // An empty fill hides the image only when a fill method is set; with None the amount is
        // ignored.
        return out.fillMethod == UiFillMethod::None || out.fillAmount > 0;
    }
    if (const auto* label = dynamic_cast<const UiText*>(&g)) {
        out.kind = UiDrawCommand::Kind::Text;
        out.text = label->Text();
        out.fontSize = label->FontSize() * scale;
        out.alignment = label->Alignment();
        out.bold = label->Bold();
        // The limit applies to the scaled size: a 32 unit font at scale 0.03 gives 0.96 pixels and
        // is dropped.
        return !out.text.empty() && out.fontSize >= 1;
    }
    return false;
}

} // namespace

void UiDrawList::Build() {
    commands.clear();
    // This assignment replaces the whole list, so it has to come before any canvas command is
    // pushed.
    if (const Camera* camera = Camera::Main())
        commands = WorldTextCommands(*camera, Vector2(static_cast<float>(Screen::Width()),
                                                      static_cast<float>(Screen::Height())));
    const std::vector<UiGraphic*> graphics = UiGraphicsInDrawOrder();
    const auto tints = Tints(graphics);
    for (const UiGraphic* g : graphics) {
        const UiRect* rect = g->GetRect();
        const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        if (!canvas) continue;
        UiDrawCommand cmd;
        const float scale = canvas->ScaleFactor();
        cmd.rect = rect->ScreenRect();
        const auto tint = tints.find(g);
        cmd.color = g->Color() * (tint == tints.end() ? Vector4(1) : tint->second);
        if (cmd.color.w <= 0.002f || !Describe(*g, scale, cmd)) continue;
        if (const UiShadow* shadow = g->GetComponent<UiShadow>(); shadow && shadow->Enabled()) {
            // Copied after Describe so that the shadow has the same shape or text, and pushed
            // before its caster so that it lies behind.
            UiDrawCommand below = cmd;
            const Vector2 offset = shadow->EffectDistance() * scale;
            below.rect.x += offset.x;
            below.rect.y += offset.y;
            // The shadow fades with its caster: a shadow alpha of 0.3 under a graphic at 0.5 gives
            // 0.15.
            below.color = shadow->EffectColor() * Vector4(1, 1, 1, cmd.color.w);
            below.softness = shadow->Softness() * scale;
            below.gradient = 0;
            commands.push_back(std::move(below));
        }
        commands.push_back(std::move(cmd));
    }
    if (Runtime::HasCurrent())
        for (const ParticleEmitter* emitter :
             Runtime::Current().LiveObjectsOfType<ParticleEmitter>())
            AppendInterfaceParticles(*emitter, *this);
}

} // namespace Engine
