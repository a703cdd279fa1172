#pragma once

#include "framework/Ids.h"
#include "platform/event/Event.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "save/SaveData110.h"

#include <string>

namespace Engine {
class FingerTap;
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Zarel {

class Item;
class ItemPart;

// One place of the build area: a copy of the item being built there with only the
// parts found so far showing, and the record the save game keeps for it. The slot
// mirrors its record: every change is saved at once by the build area.
//
// Slots with an index below the save's open count are open; the one at the open count
// is the next to unlock; slots above are locked. Only open slots take parts.
class ItemBuildSlot : public Engine::Component {
    ENGINE_TYPE(ItemBuildSlot)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("slotBase", slotBase);
        v("fxActive", fxActive);
        v("lockedLook", lockedLook);
        v("pickableLook", pickableLook);
    }

    // What the progress badge over the slot shows: parts found over parts in all, in
    // the colours of the item's rarity.
    struct Progress {
        bool visible = false;
        std::string text;
        Engine::Vector4 textColour{1, 1, 1, 1};
        Engine::Vector4 bgColour{0, 0, 0, 1};
    };

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    Item* GetItem() const { return item.Get(); }
    const SlotData& GetSlotData() const { return data; }
    const Progress& GetProgress() const { return progress; }
    bool IsLocked() const { return locked; }

    // The highlight of a slot that could take a part.
    void SetActive(bool on);
    void Clear();
    void ClearData();
    // A copy of the template becomes the slot's item, every part hidden.
    void PlaceItem(const Item& fab);
    // Starts building the item here (keeping the record when it already names it).
    void SetItem(const Item& fab);
    // Records the part when it belongs to the item being built; other parts are ignored.
    void AddPart(const ItemPart& part);
    Engine::Matrix4 GetPartPlacement(const std::string& partId) const;
    bool HasItem(const ItemId& itemId) const;
    bool OwnsPart(const ItemPart& part) const;
    bool IsEmpty() const { return !item; }
    int PartCount() const { return static_cast<int>(data.parts.size()); }
    bool IsDone() const;

    // Shows what the save holds for this slot: the record when the slot is open, else
    // an empty locked slot. A record the catalogue cannot show is emptied and saved.
    void SetFromSave();
    void UpdateContent();
    void UpdateProgress();
    void HideProgress() { progress.visible = false; }
    void Save() const;

    // Whether taps on the slot choose it for auto-build. A tap that finds this slot
    // under the finger, on a slot with an item, spends a wrench and raises
    // `autoBuildTapped`; without a wrench it does nothing.
    void ShowAutoBuild();
    void HideAutoBuild();
    bool IsPickable() const { return pickable; }
    // A world point near the top of the slot's touch box, where a tap finds this slot
    // rather than a slot in front of it.
    Engine::Vector3 TapPoint() const;

    Engine::Event<ItemBuildSlot&> autoBuildTapped;

protected:
    void Awake() override;

private:
    void UpdateContent(const SlotData& record);
    void SetLocked(bool on);
    void ColourBase();
    void OnScreenTap(Engine::Vector2 screen);

    Engine::Ref<Engine::MeshRenderer> slotBase;
    Engine::Ref<Engine::GameObject> fxActive;
    Engine::Ref<Engine::GameObject> lockedLook;
    Engine::Ref<Engine::GameObject> pickableLook;
    Engine::Ref<Engine::FingerTap> fingerTap;

    Engine::Ref<Item> item;
    SlotData data;
    int index = 0;
    bool locked = false;
    bool pickable = false;
    Progress progress;
};

} // namespace Zarel
