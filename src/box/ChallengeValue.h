#pragma once

#include "box/ChallengeData.h"
#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The shared channel on which a challenge slot asks for its challenge to start.
class ChallengeValue : public Base::BaseValue<ChallengeData> {
    ENGINE_TYPE(ChallengeValue)
};

// Relays the channel's writes to authored handlers.
class ChallengeValueListener : public Base::BaseValueListener<ChallengeData, ChallengeValue> {
    ENGINE_TYPE(ChallengeValueListener)
};

} // namespace Zarel
