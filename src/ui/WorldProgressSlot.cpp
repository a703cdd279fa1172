#include "ui/WorldProgressSlot.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(WorldProgressSlot)

// The level being played stands out a little larger than the others.
void WorldProgressSlot::SetState(State value) {
    state = value;
    if (image)
        image->SetColor(state == State::Completed ? completedColour
                        : state == State::Current ? currentColour
                                                  : openColour);
    if (check) check->SetActive(state == State::Completed);
    transform()->SetLocalScale(Engine::Vector3(state == State::Current ? 1.25f : 1.0f));
}

} // namespace Zarel
