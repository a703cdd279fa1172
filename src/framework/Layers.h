#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace Zarel::Base {

// The physics layers by index. Templates and scenes store these numbers, so an
// index never changes once content uses it.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int NoCollision = 6;
inline constexpr int KillShine = 7;
inline constexpr int BoxSide = 10;
inline constexpr int BoxPartTouch = 11;
inline constexpr int BoxSideOff = 12;
inline constexpr int Peanut = 15;
inline constexpr int Item = 16;
inline constexpr int CoinGem = 17;
inline constexpr int Styrofoam = 20;
inline constexpr int Container = 21;
inline constexpr int Rope = 22;
inline constexpr int ItemBuildSlot = 25;
inline constexpr int NineSlot = 26;
inline constexpr int UiCoinCounter = 30;
} // namespace Layers

// A set of layers as bits, the form physics queries filter by.
using LayerMask = int;

namespace LayerMaskExtensions {

// Shifted as unsigned: the bit of layer 31 is the sign bit.
constexpr LayerMask Mask(int layer) {
    return static_cast<LayerMask>(1u << (layer & 31));
}

} // namespace LayerMaskExtensions

namespace LayerMaskHelper {

// Indices outside 0..31 add nothing.
LayerMask GetMask(std::span<const int> layers);
LayerMask GetMask(std::initializer_list<int> layers);
// No list at all is a caller's fault: it is logged, and the mask is empty, so
// the query it was meant for finds nothing rather than everything.
LayerMask GetMask(const std::vector<int>* layers);

LayerMask GetMaskExcluding(std::span<const int> layers);
LayerMask GetMaskExcluding(std::initializer_list<int> layers);
// Empty as well when the list is missing: the complement would match every layer.
LayerMask GetMaskExcluding(const std::vector<int>* layers);

} // namespace LayerMaskHelper
} // namespace Zarel::Base
