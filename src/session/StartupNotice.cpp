/*
 * Describes a small scene as JSON, a backdrop with three labels on a canvas, adds it to the asset
 * database under its own name and loads it by that name.
 */
#include "session/StartupNotice.h"

#include "platform/assets/AssetDatabase.h"

#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using Json = nlohmann::json;

// In these nested lists, pairs that each start with a string become a JSON object and other lists
// an array, so {0, 0} yields [0, 0].
Json FullRect() {
    return {
        {"type", "UiRect"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// `y` places the label's own centre relative to its parent's centre: Title at 120 with height 80
// spans 80 to 160, and Reason at -30 with height 220 spans -140 to 80, so they meet without
// overlapping.
Json Label(const std::string& name, const std::string& text, float y, float height, float size) {
    return {{"name", name},
            {"components",
             {{{"type", "UiRect"},
               {"anchorMin", {0.5, 0.5}},
               {"anchorMax", {0.5, 0.5}},
               {"pivot", {0.5, 0.5}},
               {"anchoredPosition", {0, y}},
               {"sizeDelta", {460, height}}},
              {{"type", "UiText"},
               {"text", text},
               {"fontSize", size},
               {"color", {1, 0.98, 0.95, 1}}}}}};
}

Json NoticeScene(const std::string& reason) {
    Json backdrop = {
        {"name", "Backdrop"},
        {"components", {FullRect(), {{"type", "UiImage"}, {"color", {0.2, 0.16, 0.14, 1}}}}}};
    Json canvas = {{"name", "Canvas"},
                   {"components", {{{"type", "Canvas"}}, {{"type", "UiRect"}}}},
                   {"children",
                    {backdrop, Label("Title", "Boxwright cannot start", 120, 80, 40),
                     Label("Reason", reason, -30, 220, 28),
                     Label("Hint", "Reinstalling the game restores its files.", -200, 60, 24)}}};
    return {{"name", StartupNotice::SceneName}, {"objects", {canvas}}};
}

} // namespace

bool StartupNotice::Show(Engine::Runtime& runtime, const std::string& reason) {
    Engine::AssetDatabase* assets = runtime.Assets();
    if (!assets) return false;
    assets->AddRaw(std::string("scenes/") + SceneName, NoticeScene(reason));
    return runtime.Scenes().LoadScene(SceneName);
}

} // namespace Zarel
