#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// Changes the length of the rope on the same object at a point along it: the
// cursor position is a fraction of the rope's length (0 is the start). `direction`
// true removes particles towards the end, false towards the start. The source
// position says where new rope comes from; in this simple rope it only names it.
class RopeCursor final : public Component {
    ENGINE_TYPE(RopeCursor)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("cursorMu", cursorMu);
        v("sourceMu", sourceMu);
        v("direction", direction);
    }

    float CursorMu() const { return cursorMu; }
    void SetCursorMu(float value) { cursorMu = value; }
    float SourceMu() const { return sourceMu; }
    void SetSourceMu(float value) { sourceMu = value; }
    bool Direction() const { return direction; }
    void SetDirection(bool value) { direction = value; }

    void ChangeLength(float newLength);

private:
    float cursorMu = 0.5f;
    float sourceMu = 0;
    bool direction = true;
};

} // namespace Engine
