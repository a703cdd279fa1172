/*
 * Writes the number on the house button's badge; without a text, SetValue does nothing.
 */
#include "ui/BuildSubHouseNewItems.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSubHouseNewItems)

void BuildSubHouseNewItems::Awake() {
    if (!count)
        Engine::Log::Error("BuildSubHouseNewItems on " + gameObject()->Name() +
                           " has no count text");
}

// Zero is written like any other value: hiding an empty badge is up to BuildSubHouse.
void BuildSubHouseNewItems::SetValue(int value) {
    if (count) count->SetText(std::to_string(value));
}

} // namespace Zarel
