#pragma once

#include "bonus/ChallengeData.h"
#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The shared channel on which the time challenge the player picked is announced.
class ChallengeValue : public Base::BaseValue<ChallengeData> {
    ENGINE_TYPE(ChallengeValue)
};

// Relays the channel's writes to authored handlers.
class ChallengeValueListener : public Base::BaseValueListener<ChallengeData, ChallengeValue> {
    ENGINE_TYPE(ChallengeValueListener)
};

} // namespace Zarel
