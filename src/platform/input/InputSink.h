#pragma once

#include "platform/math/Math.h"

namespace Engine {

// Where the window delivers raw fingers. The mouse's primary button is finger 0;
// touches keep their own ids. Positions are screen pixels from the bottom-left.
// The touch layer installs itself as the sink; with none installed fingers are dropped.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void FingerDown(int fingerId, const Vector2& screenPoint) = 0;
    virtual void FingerMove(int fingerId, const Vector2& screenPoint) = 0;
    virtual void FingerUp(int fingerId, const Vector2& screenPoint) = 0;
};

void SetInputSink(InputSink* sink);
InputSink* GetInputSink();

// Used by the window: keep the pointer state and pass the finger on to the sink.
void DispatchFingerDown(int fingerId, const Vector2& screenPoint);
void DispatchFingerMove(int fingerId, const Vector2& screenPoint);
void DispatchFingerUp(int fingerId, const Vector2& screenPoint);

} // namespace Engine
