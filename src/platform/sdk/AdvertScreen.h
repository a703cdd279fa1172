#pragma once

#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

namespace Engine {

class Adverts;
class UiDrawList;

// How the simulated adverts look in the window, in screen pixels from the bottom-left:
// the banner is a strip along the bottom edge; a full-screen advert covers everything
// with its countdown and a close button in the top-right corner.
namespace AdvertScreen {

Rect Banner(const Vector2& viewport);
Rect CloseButton(const Vector2& viewport);

// Draws the banner and the advert on screen over the game's interface.
void Append(const Adverts& adverts, const Vector2& viewport, UiDrawList& list);

// While an advert is on screen every finger belongs to it: one that comes down on the
// close button closes it, anywhere else it clicks the advert. Answers whether the advert
// took the finger (the game then never sees it).
bool TakesPress(Adverts& adverts, const Vector2& viewport, const Vector2& at);

} // namespace AdvertScreen
} // namespace Engine
