/*
 * Turns the state of the adverts into draw commands and routes presses to them. Layout is computed
 * afresh from the viewport on each call, so nothing is stored between drawing and pressing. Append
 * and TakesPress both get the close button from CloseButton, which keeps the drawn button and the
 * pressed area the same.
 */
#include "platform/sdk/AdvertScreen.h"

#include "platform/sdk/Adverts.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace AdvertScreen {
namespace {

const Vector4 BannerColour{0.16f, 0.17f, 0.2f, 1};
const Vector4 AdvertColour{0.1f, 0.1f, 0.13f, 1};
const Vector4 PanelColour{0.22f, 0.24f, 0.3f, 1};
const Vector4 TextColour{1, 1, 1, 1};
const Vector4 DimText{0.75f, 0.78f, 0.85f, 1};

// The unit of the layout: a hundredth of the shorter side.
float Unit(const Vector2& viewport) {
    // A 1080 x 1920 viewport gives 10.8 pixels in either orientation, so the card and button keep
    // their size when the window turns.
    return std::min(viewport.x, viewport.y) / 100.0f;
}

UiDrawCommand Shape(const Rect& rect, const Vector4& colour, float cornerRadius = 0) {
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Shape;
    c.shape = UiShape::Rect;
    c.rect = rect;
    c.color = colour;
    c.cornerRadius = cornerRadius;
    return c;
}

UiDrawCommand Text(const Rect& rect, std::string text, float size, const Vector4& colour) {
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Text;
    c.rect = rect;
    c.text = std::move(text);
    c.fontSize = size;
    c.color = colour;
    return c;
}

void AppendBanner(const Vector2& viewport, UiDrawList& list) {
    const Rect banner = Banner(viewport);
    list.Add(Shape(banner, BannerColour));
    list.Add(Text(banner, "Advert banner", banner.height * 0.4f, DimText));
}

void AppendAdvert(const Adverts::Playing& playing, const Vector2& viewport, UiDrawList& list) {
    const float u = Unit(viewport);
    list.Add(Shape({0, 0, viewport.x, viewport.y}, AdvertColour));
    // Centred, 80 by 50 units: at 1080 x 1920 it is 864 x 540 with its corner at (108, 690). The
    // texts below are placed from the card's bottom edge, since y grows upwards.
    const Rect card{viewport.x * 0.5f - 40 * u, viewport.y * 0.5f - 25 * u, 80 * u, 50 * u};
    list.Add(Shape(card, PanelColour, 4 * u));
    const bool rewarded = playing.info.kind == AdvertKind::RewardedVideo;
    list.Add(Text({card.x, card.y + 32 * u, card.width, 12 * u},
                  rewarded ? "Rewarded video" : "Advert", 7 * u, TextColour));
    // Rounding up keeps the count from showing 0 while time remains: 4.2 reads "5 s" and 0.1 reads
    // "1 s".
    const std::string countdown =
        playing.secondsLeft > 0
            ? std::to_string(static_cast<int>(std::ceil(playing.secondsLeft))) + " s"
            : (rewarded ? "Reward earned" : "Done");
    list.Add(Text({card.x, card.y + 16 * u, card.width, 14 * u}, countdown, 10 * u, TextColour));
    list.Add(
        Text({card.x, card.y + 4 * u, card.width, 8 * u}, playing.info.placement, 4 * u, DimText));
    const Rect close = CloseButton(viewport);
    list.Add(Shape(close, PanelColour, close.height * 0.5f));
    list.Add(Text(close, "X", close.height * 0.55f, TextColour));
}

} // namespace

Rect Banner(const Vector2& viewport) {
    // Six percent of the height, but at least 24 pixels: the floor applies to viewports lower than
    // 400.
    return {0, 0, viewport.x, std::max(24.0f, viewport.y * 0.06f)};
}

Rect CloseButton(const Vector2& viewport) {
    const float u = Unit(viewport);
    const float size = 12 * u;
    // A margin of 3 units from the top and right edges; at 1080 x 1920 the button is 129.6 wide
    // and starts at (918, 1758).
    return {viewport.x - size - 3 * u, viewport.y - size - 3 * u, size, size};
}

void Append(const Adverts& adverts, const Vector2& viewport, UiDrawList& list) {
    // The banner is added first, so the full-screen advert comes after it in the list.
    if (adverts.IsBannerShown()) AppendBanner(viewport, list);
    if (const std::optional<Adverts::Playing>& playing = adverts.Current())
        AppendAdvert(*playing, viewport, list);
}

bool TakesPress(Adverts& adverts, const Vector2& viewport, const Vector2& at) {
    // A banner alone takes no press, because IsShowing speaks only of the full-screen advert.
    if (!adverts.IsShowing()) return false;
    if (CloseButton(viewport).Contains(at))
        adverts.Close();
    else
        adverts.Click();
    return true;
}

} // namespace AdvertScreen
} // namespace Engine
