#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The main panel while a level is played.
class IngamePanel : public Base::BasePanel {
    ENGINE_TYPE(IngamePanel)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // A freed box part earns a token on the levels the remote pacing names, while the
    // nine-slot machine is on; the save holds at most its maximum.
    void AddToken();
    // The remote pacing alone: whether level L earns a token.
    static bool LevelEarnsToken(int level, int tokenFirst, int tokenInterval, bool nineSlot);
};

} // namespace Zarel
