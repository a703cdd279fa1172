#pragma once

#include <string>

#include "platform/math/Math.h"

namespace Zarel {

class LevelMode;

// What a box and its contents ask of the game around them: the level mode (its tap
// count and its cameras), the interface's overlays and the camera shakes. Each is
// optional: a box opened outside the level loop simply goes without.
namespace LevelLinks {

// The current game mode when it is the level mode; null otherwise.
LevelMode* CurrentLevelMode();
void RegisterTap(bool correct);
void BlendLevelCamera(const std::string& cameraName);
void Shake(const std::string& shakeName);
// Shows the level-complete overlay and counts the coins of an opened box there.
void CountOpenedBoxCoins(const Engine::Vector3& worldPosition);
void HideTapTutorial();
void AddToken();

} // namespace LevelLinks
} // namespace Zarel
