/*
 * Reverses a gradient by mirroring its colour and alpha keys separately.
 */
#include "framework/GradientExtensions.h"

namespace Zarel::Base::GradientExtensions {
namespace {

template <class Key> std::vector<Key> Mirrored(const std::vector<Key>& keys) {
    // Copying back to front keeps ascending times ascending: 0, 0.3, 1 becomes 0, 0.7, 1.
    std::vector<Key> out(keys.rbegin(), keys.rend());
    for (Key& key : out)
        key.time = 1.f - key.time;
    return out;
}

} // namespace

Engine::Gradient Reverse(const Engine::Gradient& gradient) {
    return Engine::Gradient(Mirrored(gradient.ColorKeys()), Mirrored(gradient.AlphaKeys()));
}

} // namespace Zarel::Base::GradientExtensions
