/*
 * Creates the box of one puzzle under a tray slot and later gives it up to the caller. A box that
 * cannot be found is logged and leaves the slot as it was, so a fresh slot stays empty and the
 * pack passes over it.
 */
#include "level/BoxPackSlot.h"

#include "box/Box.h"
#include "box/BoxDB.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPackSlot)

void BoxPackSlot::Init(const PuzzleDefinition& puzzle) {
    BoxDB* boxDB = BoxDB::Game();
    Zarel::Box* fab = boxDB ? boxDB->GetBoxFab(puzzle.box) : nullptr;
    if (!fab) {
        Engine::Log::Error("BoxPackSlot: no box " + puzzle.box.Id() + " for part " + puzzle.partId);
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*fab->gameObject(), transform()->Position(),
                                                   transform()->Rotation(), transform());
    box = copy ? copy->GetComponent<Zarel::Box>() : nullptr;
    if (box) box->SetItemPart(puzzle.partId);
}

Zarel::Box* BoxPackSlot::RemoveBox() {
    Zarel::Box* taken = box.Get();
    // Only the handle is cleared, so HasBox turns false at once and a second call returns null.
    box.Reset();
    return taken;
}

} // namespace Zarel
