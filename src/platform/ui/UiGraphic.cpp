/*
 * Finds the layout rectangle on the graphic's own object.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

namespace Engine {

UiRect* UiGraphic::GetRect() const {
    return GetComponent<UiRect>();
}

} // namespace Engine
