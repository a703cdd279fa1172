/*
 * Forwards a length change to the Rope on the same object with the stored position and direction;
 * without a Rope it logs an error and changes nothing.
 */
#include "platform/physics/RopeCursor.h"

#include "platform/log/Log.h"
#include "platform/physics/Rope.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(RopeCursor)

void RopeCursor::ChangeLength(float newLength) {
    Rope* rope = GetComponent<Rope>();
    if (!rope) {
        Log::Error("rope cursor on " + gameObject()->Name() + " has no rope beside it");
        return;
    }
    rope->ChangeLength(newLength, cursorMu, direction);
}

} // namespace Engine
