#pragma once

#include "platform/curve/Gradient.h"

namespace Zarel::Base::GradientExtensions {

// The same gradient read backwards: every colour and alpha key at time t moves to
// 1 - t, so the keys also come out in reversed order.
Engine::Gradient Reverse(const Engine::Gradient& gradient);

} // namespace Zarel::Base::GradientExtensions
