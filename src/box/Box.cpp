/*
 * Carries a box from receiving its content to handing it over. SetItemPart places the part in the
 * foam and dresses the box, and SetInteractable releases the flaps. Foam taps arrive in
 * OnStyroTapped and count as mistakes until SetSolved has been called; after enough good ones
 * BoxComplete shrinks the box and starts one of two routines, for a buildable part or for a
 * special, which end by firing onPartFreed. Nearly all of it relies on the foam found in Awake.
 * Fail, the wrong-tap shake, runs beside this path.
 */
#include "box/Box.h"

#include "box/BoxPart.h"
#include "box/BoxSideBottom.h"
#include "box/FreePartBounce.h"
#include "box/SpecialPartFree.h"
#include "box/SpecialPartFreeWrench.h"
#include "box/Styrofoam.h"
#include "catalogue/ItemDB.h"
#include "data/ItemRarity.h"
#include "data/Variables.h"
#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "framework/Layers.h"
#include "framework/MiscMath.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "presentation/ParticleFx.h"
#include "presentation/RarityTagSpawn.h"
#include "save/SaveGameManager.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Box)

namespace {

constexpr Engine::Vector3 FreedPartTilt{30, 0, 0};
constexpr Engine::Vector3 ShrunkScale{0.01f, 0.01f, 0.01f};
constexpr float FreedPartWidth = 1.9f;
constexpr float FreedPartHeightOnScreen = 1.6f;

// A small turn given as Euler angles in [0, 360) becomes the same small turn.
Engine::Vector3 ShortAngles(const Engine::Quaternion& rotation) {
    const Engine::Vector3 e = Engine::EulerFromQuat(rotation);
    return {Base::MiscMath::GetShortAngle(e.x), Base::MiscMath::GetShortAngle(e.y),
            Base::MiscMath::GetShortAngle(e.z)};
}

void Feedback(const char* sound, Engine::HapticPreset haptic, const char* shake) {
    Engine::Audio::Play(sound);
    Engine::Haptics::Play(haptic);
    if (Base::SimpleLensrigShakeManager::HasInstance())
        Base::SimpleLensrigShakeManager::Instance()->Shake(shake);
}

// Dividing each column by its length strips the scale, because quat_cast expects pure rotation
// axes. A column of almost no length is left alone to avoid dividing by zero.
Engine::Quaternion RotationOf(const Engine::Matrix4& placement) {
    glm::mat3 axes(placement);
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(axes[i]);
        if (length > 1e-6f) axes[i] /= length;
    }
    return glm::normalize(glm::quat_cast(axes));
}

// The freed part fills the same share of the view whatever its size. A part without
// extent along an axis leaves that axis out, and one without any keeps its scale.
float FreedPartScale(const Engine::Vector3& size) {
    // The smaller of the two fits wins, so neither limit is exceeded: a part 3.8 wide and 1.6 high
    // gets min(0.5, 1.0) = 0.5. Depth plays no role.
    float scale = 0;
    if (size.x > 1e-6f) scale = FreedPartWidth / size.x;
    if (size.y > 1e-6f)
        scale = scale > 0 ? std::min(scale, FreedPartHeightOnScreen / size.y)
                          : FreedPartHeightOnScreen / size.y;
    return scale > 0 ? scale : 1.0f;
}

// Null when there is no level link, no level object for the box or no bounce in it; callers must
// check.
FreePartBounce* LevelBounce(const Engine::Component& box) {
    const LevelLink* link = LevelLink::Current();
    const Engine::GameObject* level = link ? link->LevelObjectOf(box) : nullptr;
    return level ? level->GetComponentInChildren<FreePartBounce>(true) : nullptr;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------

void Box::InitWithId() {
    id = BoxId(gameObject()->Name());
}

void Box::Awake() {
    styro = GetComponentInChildren<Styrofoam>(true);
    if (styro) {
        styro->gameObject()->SetActive(true);
        styro->tapped.AddListener(this, &Box::OnStyroTapped);
    } else {
        Engine::Log::Error("Box " + gameObject()->Name() +
                           ": no styrofoam; the box can never be completed");
    }
    styroTapCount = 0;
    for (BoxSideBottom* bottom : GetComponentsInChildren<BoxSideBottom>())
        bottoms.emplace_back(bottom);
    solved = false;
    // Only direct children are searched, and the first one with a tag is used.
    for (const Engine::Transform* child : transform()->Children())
        if (auto* tag = child->gameObject()->GetComponent<RarityTagSpawn>()) {
            rarityTagSpawn = tag;
            break;
        }
}

void Box::OnDestroy() {
    // Undoes the subscription made in Awake, so that the foam cannot call into a destroyed box.
    if (styro) styro->tapped.RemoveListener(this, &Box::OnStyroTapped);
}

// ---- Content ----------------------------------------------------------------------

void Box::SetItemPart(const std::string& partId) {
    // Without foam there is nowhere to keep the part, so the call does nothing, and GetItemPart
    // then returns null.
    if (!styro) return;
    styro->SetItemPart(partId, true);
    if (const ItemPart* part = styro->GetItemPart()) DressForContent(*part);
}

// Rare and epic contents shine and wear their rarity's look; with the rarity look
// switched off they wear their room's look instead (common ones always the rarity's).
void Box::DressForContent(const ItemPart& part) {
    const ItemDB* catalogue = ItemDB::Game();
    Item* item = nullptr;
    if (!catalogue || !catalogue->TryGetItemFabFromPart(part, item)) return;
    const ItemRarity* rarity = item->Rarity();
    const SaveGameManager* save = SaveGameManager::Instance();
    // The tag stays hidden until the player has at least one order on the save.
    if (save && save->OrderCount() > 0 && rarityTagSpawn)
        rarityTagSpawn->Show(rarity, false, RarityTagScale);
    styro->ShowShine(rarity);
    ItemGroupDefinition* look = rarity ? rarity->Group() : nullptr;
    const ZarelConfig* config = ZarelConfig::Game();
    const bool rarityBoxLook = config && config->rarityBoxLook;
    // An item without a room group keeps its rarity's look even when the rarity look is switched
    // off.
    if (!rarityBoxLook && rarity != catalogue->Common() && item->RoomGroup())
        look = item->RoomGroup();
    for (BoxPart* boxPart : GetComponentsInChildren<BoxPart>())
        boxPart->SetMaterials(look);
}

ItemPart* Box::GetItemPart() const {
    return styro ? styro->GetItemPart() : nullptr;
}

ArchetypeId Box::GetArchetypeId() const {
    return styro ? styro->GetArchetypeId() : ArchetypeId();
}

void Box::HideRarityTag() {
    if (rarityTagSpawn && rarityTagSpawn->IsOn()) rarityTagSpawn->Hide(true);
}

// ---- The puzzle ---------------------------------------------------------------------

void Box::SetInteractable() {
    const std::vector<BoxPart*> parts = GetComponentsInChildren<BoxPart>();
    for (BoxPart* part : parts)
        part->SetInteractable(true);
    totalPartCount = static_cast<int>(parts.size());
    // A positive minMoves takes precedence; otherwise one move per part is assumed, so 12 parts
    // with minMoves 0 give 12.
    currentMinMoves = minMoves > 0 ? minMoves : totalPartCount;
}

std::vector<BoxSideBottom*> Box::Bottoms() const {
    std::vector<BoxSideBottom*> live;
    // The stored references can outlive their objects, so destroyed bottoms are filtered out on
    // each call.
    for (const Engine::Ref<BoxSideBottom>& bottom : bottoms)
        if (bottom) live.push_back(bottom.Get());
    return live;
}

// Reads the state of the flaps afresh: solved once no surviving bottom has active children, and
// also when there are no bottoms. It does not set the solved flag that OnStyroTapped tests; that
// takes SetSolved.
bool Box::IsSolved() const {
    return std::none_of(bottoms.begin(), bottoms.end(), [](const Engine::Ref<BoxSideBottom>& b) {
        return b && b->HasActiveChildren();
    });
}

void Box::SetSolved() {
    if (styro) styro->SetReady();
    solved = true;
}

Engine::Bounds Box::GetWorldBounds() const {
    // Without foam the bounds shrink to a point at the box's position, so callers still get a
    // usable centre.
    return styro ? styro->WorldBounds() : Engine::Bounds{transform()->Position(), {0, 0, 0}};
}

Engine::Bounds Box::GetDesignBounds() const {
    // Dividing by the x scale alone assumes a uniformly scaled box. A world size of 4 at scale 2
    // gives a design size of 2, stored as half extents of 1; a zero scale divides by 1 instead.
    const float scale = transform()->LossyScale().x;
    const Engine::Vector3 size = GetWorldBounds().Size() / (scale != 0 ? scale : 1.0f);
    return {{0, 0, 0}, size * 0.5f};
}

// ---- The foam -------------------------------------------------------------------------

// Before the flaps are open a tap on the foam is a mistake, though it spends no move.
void Box::OnStyroTapped(Engine::Vector3 screenPosition) {
    // The flag decides here, not IsSolved(), so foam taps stay mistakes until SetSolved has run,
    // even if the flaps are already gone.
    if (!solved) {
        if (LevelLink* link = LevelLink::Current()) link->RegisterTap(false);
        Feedback("StyroFail", Engine::HapticPreset::LightImpact, "StyroFailure");
        styro->Blink();
        return;
    }
    PlayStyroTapEffect(screenPosition);
    if (LevelLink* link = LevelLink::Current()) link->RegisterTap(true);
    // The count goes up before the call, so listeners receive the number including this tap. Later
    // taps still count and notify, but match neither branch below, which keeps BoxComplete from
    // running twice.
    onStyroProgress.Invoke(++styroTapCount);
    if (styroTapCount < StyroTapsToComplete) {
        Feedback("StyroPress", Engine::HapticPreset::LightImpact, "StyroBop");
        styro->Bop(styroTapCount);
    } else if (styroTapCount == StyroTapsToComplete) {
        Feedback("StyroExplode", Engine::HapticPreset::HeavyImpact, "StyroExplode");
        if (LevelLink* link = LevelLink::Current()) link->HideTapTutorial();
        BoxComplete();
    }
}

void Box::PlayStyroTapEffect(const Engine::Vector3& screenPosition) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Variables* variables = Variables::Game();
    const Engine::GameObject* tapFx = variables ? variables->styrofoam.tapFx.Get() : nullptr;
    if (!camera || !tapFx) return;
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    // The ray tests the foam's layer alone, so flaps in front do not block it; a miss spawns no
    // effect.
    if (Engine::Physics::Raycast(ray, hit, StyroRayLength,
                                 Base::LayerMaskExtensions::Mask(Base::Layers::Styrofoam)))
        Engine::Instantiate(*tapFx, hit.point, Engine::IdentityRotation(), transform());
}

void Box::BoxComplete() {
    styro->Explode();
    // The callback holds its own reference to the bottom and does not capture the box, so it can
    // check whether the bottom still exists when the shrink ends.
    const Engine::Ref<BoxSideBottom> firstBottom =
        bottoms.empty() ? Engine::Ref<BoxSideBottom>() : bottoms.front();
    Engine::Tweens::Scale(transform(), ShrunkScale, ShrinkSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([firstBottom] {
            if (firstBottom) firstBottom->gameObject()->SetActive(false);
        });
    // The choice depends on the build slots saved at this moment: a part that no slot can take
    // goes the special way.
    if (IsPartAllowedInBuildArea(styro->GetItemPart()))
        StartRoutine(FreePartCo());
    else
        StartRoutine(RunSpecialFreeCo());
}

// ---- Freeing the content ------------------------------------------------------------

bool Box::IsPartAllowedInBuildArea(const ItemPart* part) {
    const ItemDB* catalogue = ItemDB::Game();
    Item* item = nullptr;
    if (!part || !catalogue || !catalogue->TryGetItemFromPartId(part->Id(), item) ||
        item->GetComponent<NoBuildItem>())
        return false;
    const int index = item->GetPartIndex(part->Id());
    // The first part of an item may always start a new build. A later part needs a slot waiting
    // for exactly that index: if parts 0 and 1 are found, index 2 is accepted and 3 is not.
    if (index == 0) return true;
    const SaveGameManager* save = SaveGameManager::Instance();
    if (!save) return false;
    const std::vector<SlotData> slots = save->GetAllBuildSlots(item->Id());
    return std::any_of(slots.begin(), slots.end(), [index](const SlotData& slot) {
        return slot.FirstPartIndexNotFound() == index;
    });
}

// The part leaves the shrinking box, the box's coins are counted, and the part flies
// up to float in front of the camera until the player places it.
Engine::Routine Box::FreePartCo() {
    const Engine::Ref<ItemPart> part = styro->GetItemPart();
    if (part) {
        // The part leaves the box's hierarchy before the shrink goes on, since as a child it would
        // shrink along with the box.
        part->transform()->SetParent(transform()->Parent(), true);
        part->gameObject()->SetActive(true);
    }
    if (LevelLink* link = LevelLink::Current()) {
        link->AddToken();
        link->CountOpenedBoxCoins(styro->GetCenter());
    }
    co_await Engine::WaitSeconds(FreeDelaySeconds);
    // The part may have been absent from the start or destroyed during the wait. The event still
    // fires, so that listeners waiting for it are not left hanging.
    if (!part) {
        Engine::Log::Error("No part found in box " + gameObject()->Name());
        onPartFreed.Invoke();
        co_return;
    }
    FlyOut(*part);
    // FlyOut has just set flySequence; waiting for it keeps the tag, the glints and the bounce
    // back until the part has arrived.
    co_await Engine::WaitTween(flySequence);
    FreePartBounce* bounce = LevelBounce(*this);
    if (part) {
        ItemRarity* rarity = nullptr;
        if (const ItemDB* catalogue = ItemDB::Game()) catalogue->TryGetRarity(*part, rarity);
        part->ShowRarityTag(rarity);
        Sparkle(*part, rarity);
        if (bounce) {
            // The part joins the holder only after the flight, so the bounce does not disturb the
            // move. FlyOut has put the holder at the same spot, so the two meet there.
            part->transform()->SetParent(bounce->transform(), true);
            bounce->Restart();
        }
    }
    onPartFreed.Invoke();
}

// Glints in the rarity's colour greet the freed part; a rarer part gets more of them.
void Box::Sparkle(const ItemPart& part, const ItemRarity* rarity) {
    const std::string title = rarity ? rarity->Title() : std::string();
    // No rarity or an empty title counts as common, and any title other than Common and Rare gets
    // the top rank 2.
    const int rank = title.empty() || title == "Common" ? 0 : title == "Rare" ? 1 : 2;
    const Engine::Vector4 colour = rarity ? rarity->TagBg() : Engine::Vector4(1, 0.9f, 0.6f, 1);
    ParticleFx::SpawnInWorld(ParticleFx::Sparkles(colour, rank), transform()->Parent(),
                             part.transform()->Position());
}

// The bounce holder waits where the part arrives: above the box, the part tilted
// towards the camera in its pose on the finished item. The bounce is stopped before
// it moves there, so that stopping it cannot pull it back.
void Box::FlyOut(ItemPart& part) {
    Engine::Quaternion targetRotation = Engine::IdentityRotation();
    const ItemDB* catalogue = ItemDB::Game();
    Item* item = nullptr;
    // The tilt is multiplied on the left, so it applies after the part's own pose, about the outer
    // axes. If the item is not found, the part flies to an unrotated pose.
    if (catalogue && catalogue->TryGetItemFromPartId(part.Id(), item))
        targetRotation = Engine::QuatFromEuler(FreedPartTilt) *
                         RotationOf(item->GetLocalPartPlacement(part.Id()));
    // The part rises straight above the box: x and z come from the box, and only the height is
    // fixed.
    Engine::Vector3 targetPosition = transform()->Position();
    targetPosition.y = FreedPartHeight;
    if (LevelLink* link = LevelLink::Current()) link->BlendCamera("StandardCam");
    if (FreePartBounce* bounce = LevelBounce(*this)) {
        bounce->Pause();
        bounce->transform()->SetPosition(targetPosition);
    } else {
        Engine::Log::Error("Box " + gameObject()->Name() +
                           ": no level with a free-part bounce; the part floats alone");
    }
    Engine::Transform* t = part.transform();
    // The joined tweens run alongside the rotation, so turning, moving and scaling all finish
    // together after FlySeconds.
    flySequence =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Rotate(t, Engine::EulerFromQuat(targetRotation), FlySeconds))
            .Join(
                Engine::Tweens::Move(t, targetPosition, FlySeconds).SetEase(Engine::Ease::OutSine))
            .Join(Engine::Tweens::Scale(t, FreedPartScale(part.GetLocalBounds().Size()), FlySeconds)
                      .SetEase(Engine::Ease::OutSine));
}

// Specials run their own show; anything else that may not be built, and a wrench
// while auto-build is off, becomes coins and gems rather than being lost.
Engine::Routine Box::RunSpecialFreeCo() {
    ItemPart* content = styro->GetItemPart();
    SpecialPartFree* special = content ? content->GetComponent<SpecialPartFree>() : nullptr;
    const ZarelConfig* config = ZarelConfig::Game();
    // A missing config counts as auto-build on, so a wrench then keeps its own show.
    const bool autobuild = !config || config->autobuild;
    if (!special || (dynamic_cast<SpecialPartFreeWrench*>(special) && !autobuild)) {
        ReplaceContentWithCoinGems();
        // The swap changes what the foam holds, so both pointers have to be read again before use.
        content = styro->GetItemPart();
        special = content ? content->GetComponent<SpecialPartFree>() : nullptr;
    }
    if (content) {
        content->transform()->SetParent(transform()->Parent(), true);
        content->gameObject()->SetActive(true);
    }
    if (!special) {
        Engine::Log::Error("Box " + gameObject()->Name() +
                           ": the content has no special show to run");
        onPartFreed.Invoke();
        co_return;
    }
    // The show may destroy its own object. The wait therefore checks a reference, and a vanished
    // show counts as done instead of blocking the routine.
    const Engine::Ref<SpecialPartFree> running = special;
    special->Execute();
    // Named: g++ 12 destroys a lambda written inside a co_await expression twice.
    const Engine::WaitUntil showDone([running] { return !running || running->Done(); });
    co_await showDone;
    onPartFreed.Invoke();
}

void Box::ReplaceContentWithCoinGems() {
    const ItemDB* catalogue = ItemDB::Game();
    Item* coinGems = catalogue ? catalogue->ItemCoinGemsFab() : nullptr;
    const std::vector<std::string> partIds =
        coinGems ? coinGems->GetPartIds() : std::vector<std::string>{};
    // On this path the old content stays in the foam, and RunSpecialFreeCo carries on with it.
    if (partIds.empty()) {
        Engine::Log::Error("Box " + gameObject()->Name() +
                           ": no coins-and-gems item to replace the content with");
        return;
    }
    styro->SetItemPart(partIds.front(), true);
}

// ---- The wrong-tap shake ----------------------------------------------------------------

// The face the player tapped: a face looking up tilts about the horizontal axis
// chosen by the larger of |x| and |z| of the tap, so that the top never just spins.
Engine::Vector3 Box::ShakeNormal(const Engine::Vector3& tapPosition,
                                 const Engine::Vector3& normal) const {
    Engine::Vector3 local = transform()->InverseTransformDirection(normal);
    const float length = glm::length(local);
    // A normal too short to have a direction becomes zero, fails the upward test and is returned
    // unchanged.
    local = length > 1e-5f ? local / length : Engine::Vector3(0);
    // 0.98 is the cosine of about 11.5 degrees, so only faces within that angle of the box's own
    // up direction count as the top.
    if (glm::dot(local, Engine::Up) <= 0.98f) return normal;
    if (std::abs(tapPosition.x) > std::abs(tapPosition.z))
        return (tapPosition.x >= 0 ? 1.0f : -1.0f) * Engine::Vector3(-1, 0, 0);
    // For a tap at x 0.3, z -0.8 the z part is larger and negative, so the result is -1 * (0, 0,
    // -1) = (0, 0, 1).
    return (tapPosition.z >= 0 ? 1.0f : -1.0f) * Engine::Vector3(0, 0, -1);
}

// Relative, blendable turns: the shake adds to the player's drag instead of fighting
// it, and its end levels the box whatever turned it meanwhile.
void Box::Fail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal) {
    // A shake still running is stopped first, so that quick wrong taps do not add their tilts
    // together.
    failSequence.Kill();
    // A quarter turn about the vertical makes a side face's normal the horizontal axis to tilt
    // about. Straight up would stay unchanged by it, which is why ShakeNormal replaces that case.
    const Engine::Vector3 axis =
        Engine::QuatFromEuler({0, -90, 0}) * ShakeNormal(tapPosition, normal);
    const Engine::Quaternion tilt = Engine::AngleAxis(ShakeAngle, axis);
    Engine::Haptics::Play(Variables::HapticFail);
    if (Base::SimpleLensrigShakeManager::HasInstance())
        Base::SimpleLensrigShakeManager::Instance()->Shake("StyroFailure");
    Engine::Audio::Play("StyroFail");
    Engine::Transform* t = transform();
    const Engine::Quaternion level = Engine::QuatFromEuler({0, t->EulerAngles().y, 0});
    // The first two factors cancel any pitch and roll left on the box while keeping its heading,
    // and the tilt is then added. For a box already upright they cancel out and only the tilt
    // remains. Short angles matter because a turn of -8 degrees read as 352 would swing the box
    // almost full circle.
    const Engine::Vector3 tiltOut = ShortAngles(level * glm::inverse(t->Rotation()) * tilt);
    const Engine::Vector3 tiltBack = ShortAngles(glm::inverse(tilt));
    // Linking the sequence to the box's life matters because the completion callback captures
    // this. That callback sets pitch and roll to exactly zero and keeps the heading reached by
    // then, including a drag made during the shake.
    failSequence =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::BlendableLocalRotateBy(t, tiltOut, ShakeStepSeconds))
            .Append(Engine::Tweens::BlendableLocalRotateBy(t, tiltBack, ShakeStepSeconds))
            .SetLink(Life())
            .OnComplete([this] {
                transform()->SetEulerAngles({0, transform()->EulerAngles().y, 0});
            });
}

} // namespace Zarel
