#pragma once

#include "framework/Ids.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Zarel {

class ItemDB;
class ItemPart;

// Marks a box's content family: the parts that fit this box shape hang under it, all
// hidden, and the box shows the one it carries.
class Archetype : public Engine::Component {
    ENGINE_TYPE(Archetype)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("stringId", stringId);
        v("activePart", activePart);
    }

    ArchetypeId Id() const { return ArchetypeId(stringId); }

    // The part to carry: a child with that id; else a copy of the catalogue's part made
    // under the archetype; else a random child. Showing it is the box's business.
    void SetItemPart(const std::string& partId, const ItemDB* catalogue);
    // The same against the game's catalogue.
    void SetItemPart(const std::string& partId);
    ItemPart* GetItemPart() const { return activePart.Get(); }
    // Every part among the children, inactive ones included.
    std::vector<ItemPart*> GetAllParts() const;

protected:
    void Awake() override;

private:
    ItemPart* FindChildPart(const std::string& partId) const;
    ItemPart* CopyCataloguePart(const std::string& partId, const ItemDB* catalogue);

    std::string stringId;
    Engine::Ref<ItemPart> activePart;
};

} // namespace Zarel
