/*
 * Switches a room between its locked and open looks and, when open, shows either an item or the
 * tag that stands in for it. Awake makes the tags. InitWithId must come before SetOpen, because
 * the locked look passes the numbers to the chain and the open look finds its decoration by id.
 * UpdateRoom then applies ownership, OpenCo plays the change to open over time, and RevealItem
 * drops in a single item. They share the cached item list, the tag map and the shader names
 * remembered at the first lock.
 */
#include "house/Room.h"

#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "data/Variables.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "house/HouseUi.h"
#include "house/RoomChain.h"
#include "house/RoomDecorator.h"
#include "house/RoomElementOnDemand.h"
#include "items/Item.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "presentation/RarityTag.h"
#include "save/SaveGameManager.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Room)

namespace {
constexpr float TagHeight = 0.25f;

void Shake(const std::string& key) {
    if (Base::SimpleLensrigShakeManager::HasInstance())
        Base::SimpleLensrigShakeManager::Instance()->Shake(key);
}

void PlaySound(const std::string& name) {
    if (!name.empty()) Engine::Audio::Play(name);
}

std::string GrayscaleShader() {
    const Variables* variables = Variables::Game();
    return variables && !variables->house.grayscaleShader.empty() ? variables->house.grayscaleShader
                                                                  : std::string("grayscale");
}

void SpawnPlaceFx(Engine::Transform* parent, const Engine::Vector3& position,
                  const Engine::Quaternion& rotation) {
    const Variables* variables = Variables::Game();
    if (!variables || !variables->house.fxPlacePartInRoom) return;
    Engine::Instantiate(*variables->house.fxPlacePartInRoom, position, rotation, parent);
}
} // namespace

void Room::Awake() {
    MakeRarityTags();
    for (RoomElementOnDemand* element : GetComponentsInChildren<RoomElementOnDemand>(true))
        roomElementsOnDemand.emplace_back(element);
    SetRoomElementsOnDemand(false);
}

// Each tag stands a little above its item's place in the item's rarity look.
void Room::MakeRarityTags() {
    if (!rarityTag) return;
    for (const Engine::Ref<Item>& item : Items()) {
        if (!item) continue;
        // The tag hangs on the room and not on its item, because it has to show while the item's
        // object is switched off. Its position is taken from the item once, here.
        Engine::GameObject* tag = Engine::Instantiate(
            *rarityTag, item->transform()->Position() + Engine::Vector3(0, TagHeight, 0),
            Engine::IdentityRotation(), transform());
        if (auto* look = tag->GetComponent<RarityTagRoom>())
            look->Set(item->Rarity());
        else
            Engine::Log::Error("Room " + gameObject()->Name() + ": the tag template " +
                               rarityTag->Name() + " carries no RarityTagRoom");
        tag->SetActive(false);
        itemsToRarityTags[item.Get()] = tag;
    }
}

void Room::SetUi(HouseUi* overlay) {
    ui = overlay;
}

Engine::Vector3 Room::UICenter() const {
    return uiCenter ? uiCenter->Position() : transform()->Position();
}

void Room::InitWithId(int itemsToOpen, int unlocksOn) {
    id = RoomId(gameObject()->Name());
    totalItemsToOpen = itemsToOpen;
    unlocksOnLevel = unlocksOn;
}

const std::vector<Engine::Ref<Item>>& Room::Items() {
    // The search result is kept, so an item added to the hierarchy later is not picked up unless
    // the list was still empty.
    if (items.empty())
        for (Item* item : GetComponentsInChildren<Item>(true))
            items.emplace_back(item);
    return items;
}

int Room::OpenItemCount() {
    return static_cast<int>(std::count_if(Items().begin(), Items().end(), [](const auto& item) {
        return item && item->gameObject()->ActiveSelf();
    }));
}

Item* Room::GetItem(const ItemId& itemId) {
    for (const Engine::Ref<Item>& item : Items())
        if (item && item->Id() == itemId) return item.Get();
    return nullptr;
}

Engine::GameObject* Room::TagOf(const Item& item) const {
    auto it = itemsToRarityTags.find(&item);
    return it == itemsToRarityTags.end() ? nullptr : it->second.Get();
}

void Room::SetOpen(bool open) {
    if (open)
        SetOpenLook();
    else
        SetLockedLook();
}

void Room::SetLockedLook() {
    state = RoomState::Locked;
    if (chain) {
        chain->gameObject()->SetActive(true);
        chain->SetInfo(totalItemsToOpen, unlocksOnLevel);
    }
    // Items are hidden before the renderers are collected: that search takes active objects only,
    // and items still showing would be greyed too.
    SetAllItemsActive(false);
    // A second lock in a row must not record again, or the grey shader would be remembered as the
    // normal one.
    if (stdShaders.empty()) RememberStandardShaders();
    const std::string grey = GrayscaleShader();
    for (auto& [renderer, shaders] : stdShaders)
        if (renderer)
            for (Engine::Material* material : renderer->Materials())
                material->SetShader(grey);
}

// Only what shows when the room is first locked is greyed, and the chain keeps its colours.
void Room::RememberStandardShaders() {
    const Engine::GameObject* chainObject = chain ? chain->gameObject() : nullptr;
    for (Engine::Transform* child : transform()->Children()) {
        Engine::GameObject* object = child->gameObject();
        if (object == chainObject || !object->ActiveSelf()) continue;
        for (Engine::MeshRenderer* renderer :
             object->GetComponentsInChildren<Engine::MeshRenderer>(false)) {
            std::vector<std::string> shaders;
            // An empty slot still gets a name, which keeps shader i in step with material i when
            // SetOpenLook puts them back.
            for (const Engine::Material* material : renderer->SharedMaterials())
                shaders.push_back(material ? material->Shader() : std::string("standard"));
            stdShaders.emplace_back(renderer, std::move(shaders));
        }
    }
}

void Room::SetOpenLook() {
    state = RoomState::Open;
    if (chain) chain->gameObject()->SetActive(false);
    // The style comes first because it may swap the materials; the remembered shaders then go onto
    // the ones now in use.
    if (SaveGameManager::HasInstance())
        SetRoomDecorationState(SaveGameManager::Instance()->GetRoomDecorationData(id).current);
    for (auto& [renderer, shaders] : stdShaders) {
        if (!renderer) continue;
        const std::vector<Engine::Material*> materials = renderer->Materials();
        // A style can leave a different number of materials than was recorded. With one name and
        // two materials, the second keeps its own shader.
        for (std::size_t i = 0; i < materials.size() && i < shaders.size(); ++i)
            materials[i]->SetShader(shaders[i]);
    }
}

void Room::UpdateRoom(std::span<const ItemId> ownedItems) {
    if (state == RoomState::Locked) {
        SetAllTagsActive(false);
        return;
    }
    // With items A, B and C and only B owned, B shows itself while A and C show their tags.
    for (const Engine::Ref<Item>& item : Items()) {
        if (!item) continue;
        const bool owned =
            std::find(ownedItems.begin(), ownedItems.end(), item->Id()) != ownedItems.end();
        item->gameObject()->SetActive(owned);
        if (Engine::GameObject* tag = TagOf(*item)) tag->SetActive(!owned);
    }
}

// A locked room stays Locked for the first 1.3 seconds, until SetOpenLook, so UpdateRoom and
// RevealItem treat it as locked up to then. With six items the waits add up to 0.9 + 0.4 + 0.3 +
// 0.3 + 5 * 0.08 + 0.3 = 2.6 seconds.
Engine::Routine Room::OpenCo() {
    if (ui) {
        ui->Show();
        ui->ShowBackBtn(false);
    }
    if (chain) chain->PlayUnlock();
    // As long as the chain's Unlock motion, so the fall has played out before the chain is
    // switched off.
    co_await Engine::WaitSeconds(0.9f);
    if (chain) chain->gameObject()->SetActive(false);
    if (fxChainOpen) fxChainOpen->SetActive(true);
    PlaySound(roomCompleteSfx);
    if (ui) ui->HideUi(*this);
    Engine::Haptics::Play(Engine::HapticPreset::HeavyImpact);
    Shake("RoomChainOpen");
    co_await Engine::WaitSeconds(0.4f);
    SetOpenLook();
    co_await Engine::WaitSeconds(0.3f);
    if (ui) ui->Enter(*this);
    co_await Engine::WaitSeconds(0.3f);
    // The loop is suspended between items, so it walks a copy that no change to `items` can
    // disturb, and tests each reference after its wait.
    const std::vector<Engine::Ref<Item>> list = Items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) co_await Engine::WaitSeconds(0.08f);
        if (!list[i]) continue;
        if (Engine::GameObject* tag = TagOf(*list[i])) tag->SetActive(true);
        PlaySound(itemTagSpawnSfx);
    }
    co_await Engine::WaitSeconds(0.3f);
}

void Room::SetRoomDecorationState(int decorationState) {
    // Inactive decorators are included because RoomDecoratorObject switches its own object off and
    // has to be found again to switch it back on.
    for (RoomDecorator* decorator : GetComponentsInChildren<RoomDecorator>(true))
        decorator->SetState(decorationState);
}

// Ignores ownership and leaves the room marked open, so a later UpdateRoom replaces this view with
// the owned items and the tags of the others.
void Room::ShowAllItems() {
    SetOpenLook();
    SetAllItemsActive(true);
    SetAllTagsActive(false);
}

void Room::HideAllItemsAndTags() {
    SetOpenLook();
    SetAllItemsActive(false);
    SetAllTagsActive(false);
}

// A locked room keeps even a new item out of sight; it shows once the room is open.
void Room::RevealItem(const ItemId& itemId) {
    Item* item = GetItem(itemId);
    if (!item || state == RoomState::Locked) return;
    const Variables* variables = Variables::Game();
    if (variables) PlaySound(variables->house.itemReveal);
    // Showing the item records nothing: the next UpdateRoom hides it again unless its id is in the
    // list given there.
    item->gameObject()->SetActive(true);
    if (Engine::GameObject* tag = TagOf(*item)) tag->SetActive(false);
    Engine::Transform* t = item->transform();
    // The resting values are read before the item is moved, because the tweens end on them. An
    // item at local y 0 and scale 1 starts at 0.5 and 1.2 and lands 0.1 seconds later.
    const Engine::Vector3 position = t->LocalPosition();
    const Engine::Vector3 scale = t->LocalScale();
    t->SetLocalScale(scale * 1.2f);
    t->SetLocalPosition(position + Engine::Vector3(0, 0.5f, 0));
    Engine::Ref<Item> revealed = item;
    Engine::Ref<Room> room = this;
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::LocalMoveY(t, position.y, 0.1f).SetEase(Engine::Ease::InExpo))
        .Join(Engine::Tweens::Scale(t, scale, 0.1f).SetEase(Engine::Ease::InExpo))
        .AppendCallback([revealed, room] {
            // This runs on landing, well after RevealItem has returned, so the item or the room
            // may be gone by then.
            if (!revealed || !room) return;
            Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
            Shake("PlaceItemInRoom");
            SpawnPlaceFx(room->transform(), revealed->transform()->Position(),
                         revealed->transform()->Rotation());
        })
        .SetLink(item->Life());
}

void Room::SetRoomElementsOnDemand(bool active) {
    for (const Engine::Ref<RoomElementOnDemand>& element : roomElementsOnDemand)
        if (element) element->gameObject()->SetActive(active);
}

void Room::ScrollSnapStarted() {
    if (state == RoomState::Locked && chain) chain->PlayBrowse();
}

void Room::SetAllItemsActive(bool active) {
    for (const Engine::Ref<Item>& item : Items())
        if (item) item->gameObject()->SetActive(active);
}

void Room::SetAllTagsActive(bool active) {
    for (auto& [item, tag] : itemsToRarityTags)
        if (tag) tag->SetActive(active);
}

} // namespace Zarel
