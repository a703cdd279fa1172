#include "bot/AutoplayBot.h"

#include "bot/BuildAreaAnswer.h"
#include "bot/OrderChoice.h"
#include "box/Box.h"
#include "box/BoxSolver.h"
#include "box/CoinGem.h"
#include "box/SpecialPartFreeCoinGems.h"
#include "building/AutoBuildOverlay.h"
#include "building/BuildSlotUi.h"
#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "catalogue/ItemDB.h"
#include "data/ItemRarity.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "items/NoBuildItem.h"
#include "level/BoxPack.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "orders/Container.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "startup/Main.h"
#include "ui/BuildSubAutoBuild.h"
#include "ui/BuildSubPanel.h"
#include "ui/CoinsForRv.h"
#include "ui/HouseOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"
#include "ui/ItemCompleteSellHat.h"
#include "ui/KeyOverlay.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/NewRoomOverlay.h"
#include "ui/OrderButton.h"
#include "ui/OrderOverlay.h"
#include "ui/OrderOverlayPopUp.h"
#include "ui/RateOverlay.h"
#include "ui/RoomDecorationShop.h"
#include "ui/RoomDecorationShopOption.h"
#include "ui/ZarelButton.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace Zarel {

namespace {
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr double StartUpLimitSeconds = 30;
// A still camera moves less than this between two frames.
constexpr float CameraStill = 1e-4f;
// A drag this long past the dead zone turns the box about a quarter.
constexpr float TurnDragPixels = 100;
constexpr int TurnDragFrames = 10;
// Inside this distance from the centre the sale's timing game pays the most.
constexpr float BestTimingZone = 40;

const char* StateName(GameState state) {
    switch (state) {
    case GameState::Start:
        return "Start";
    case GameState::Ingame:
        return "Ingame";
    case GameState::Solved:
        return "Solved";
    case GameState::PartFree:
        return "PartFree";
    case GameState::PartPlaced:
        return "PartPlaced";
    case GameState::GameOver:
        return "GameOver";
    }
    return "?";
}

GameStateValue* SharedGameState() {
    Engine::AssetDatabase* assets = Engine::Runtime::Current().Assets();
    return assets ? assets->Get<GameStateValue>("data/values/gameState") : nullptr;
}

template <class T> T* ActiveOverlay() {
    Base::UiManager* ui = Base::UiManager::Instance();
    return ui && ui->IsOverlayActive<T>() ? ui->GetOverlay<T>() : nullptr;
}
} // namespace

AutoplayBot::AutoplayBot(Engine::Runtime& owner, bool runFast)
    : runtime(owner), fingers(owner, FrameSeconds), fast(runFast),
      started(std::chrono::steady_clock::now()), firstFrame(owner.GetTime().FrameCount()) {}

double AutoplayBot::SimulatedSeconds() const {
    return static_cast<double>(runtime.GetTime().FrameCount() - firstFrame) * FrameSeconds;
}

void AutoplayBot::Step(int frames) {
    fingers.Step(frames);
    Pace();
}

// Without --fast the bot plays in real time, as a player's device would.
void AutoplayBot::Pace() {
    if (fast) return;
    const auto due = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(SimulatedSeconds()));
    std::this_thread::sleep_until(due);
}

bool AutoplayBot::WaitForGame() {
    while (SimulatedSeconds() < StartUpLimitSeconds && !Engine::Application::QuitRequested()) {
        if (LevelMode::Current() && SaveGameManager::HasInstance() &&
            Base::UiManager::HasInstance())
            return true;
        Step();
    }
    failure = "the level loop did not start within " +
              std::to_string(static_cast<int>(StartUpLimitSeconds)) + " s";
    return false;
}

bool AutoplayBot::PlayLevel(AutoplayLevel& report) {
    SaveGameManager* save = SaveGameManager::Instance();
    report = AutoplayLevel{};
    report.level = save->Level();
    const double start = SimulatedSeconds();
    turnsWithoutTap = 0;
    // Done levels are counted rather than the level compared: the last level repeats.
    const int doneBefore = save->LevelsDoneThisRun();
    while (save->LevelsDoneThisRun() == doneBefore) {
        if (SimulatedSeconds() - start > LevelLimitSeconds ||
            Engine::Application::QuitRequested()) {
            const GameStateValue* state = SharedGameState();
            failure = "level " + std::to_string(report.level) + " did not finish within " +
                      std::to_string(static_cast<int>(LevelLimitSeconds)) + " s (game state " +
                      (state ? StateName(state->Value()) : "unknown") + ")";
            return false;
        }
        const LevelMode* mode = LevelMode::Current();
        if (mode && mode->Level() && mode->Level()->CurrentBox())
            report.boxId = mode->Level()->CurrentBox()->Id().Id();
        if (!FreedPartIsKept()) return false;
        if (!Act()) Step();
    }
    // The counters stay as they were until the next box is opened.
    if (const LevelMode* mode = LevelMode::Current()) {
        report.correctTaps = mode->TapCounterSuccess();
        report.wrongTaps = mode->TapCounterFail();
    }
    if (const auto* moves = runtime.Assets()->Get<Base::IntValue>("data/values/movesLeft"))
        report.movesLeft = moves->Value();
    report.money = save->Money();
    report.tokens = save->Tokens();
    report.seconds = SimulatedSeconds() - start;
    NoteRarities(report.level);
    NoteFreedPart(report.level);
    return CountersInBounds(report.level);
}

void AutoplayBot::SetMistakes(double probability, std::uint32_t seed) {
    mistakeChance = std::clamp(probability, 0.0, 1.0);
    mistakeDraws.Seed(seed);
}

bool AutoplayBot::CountersInBounds(int level) {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save->Money() < 0)
        failure = "level " + std::to_string(level) + " left the money at " +
                  std::to_string(save->Money());
    else if (save->Tokens() < 0 || save->Tokens() > SaveGameManager::TokensMax)
        failure = "level " + std::to_string(level) + " left " + std::to_string(save->Tokens()) +
                  " tokens";
    return failure.empty();
}

// The level moves on as its box frees its part; the part flies to the build area after.
void AutoplayBot::NoteFreedPart(int level) {
    freedPart.reset();
    const ItemDB* db = ItemDB::Game();
    const std::string& partId = SaveGameManager::Instance()->GetFreePart();
    Item* item = nullptr;
    if (!db || partId.empty() || !db->TryGetItemFromPartId(partId, item) ||
        item->GetComponent<NoBuildItem>())
        return;
    freedPart = FreedPart{level,           partId,
                          item->Id(),      item->GetPartIndex(partId),
                          fullAreaAnswers, completedItemAnswers};
}

bool AutoplayBot::FreedPartIsKept() {
    const LevelMode* mode = LevelMode::Current();
    const GameStateValue* state = SharedGameState();
    if (!freedPart || !mode || !mode->Level() || !mode->Level()->IsBoxPlayable() || !state ||
        state->Value() != GameState::Ingame)
        return true;
    const FreedPart freed = *std::exchange(freedPart, std::nullopt);
    const SaveGameManager& save = *SaveGameManager::Instance();
    const std::vector<SlotData> slots = save.GetAllBuildSlots(freed.item);
    const bool built = std::any_of(slots.begin(), slots.end(), [&](const SlotData& slot) {
        return slot.parts.contains(freed.index);
    });
    if (built || save.HasItemInHouse(freed.item) || freed.areaAnswers != fullAreaAnswers ||
        freed.itemAnswers != completedItemAnswers)
        return true;
    failure = "the part " + freed.partId + " freed on level " + std::to_string(freed.level) +
              " is in no build slot of " + freed.item.Id();
    return false;
}

bool AutoplayBot::Act() {
    // A player watches an advert to its end, closes it and only then touches the game again.
    Engine::Adverts& adverts = Engine::Sdk::Current().adverts;
    if (adverts.IsShowing()) {
        if (adverts.Current()->secondsLeft <= 0) adverts.Close();
        return false;
    }
    if (AnswerOverlays() || UseAutoBuild() || AnswerFullBuildArea() || OpenPack() ||
        TapFlowButton())
        return true;
    LevelMode* mode = LevelMode::Current();
    return mode && mode->Level() && PlayBox(*mode->Level());
}

// Every screen that waits for the player gets the answer a player would give: not now
// to the rating, keep or sell a completed item, the order that brings the rarest new
// item it can pay for (the pop-up's free order when it can pay for none), the key that
// opens a room used at once.
bool AutoplayBot::AnswerOverlays() {
    if (auto* rate = ActiveOverlay<RateOverlay>()) return TapButton(rate->LaterBtn());
    if (auto* item = ActiveOverlay<ItemCompleteOverlay>()) return AnswerCompletedItem(*item);
    if (auto* orders = ActiveOverlay<OrderOverlay>()) return TapOrder(orders->Buttons());
    if (auto* popUp = ActiveOverlay<OrderOverlayPopUp>())
        return TapOrder(popUp->Buttons()) || TapButton(popUp->CloseBtn());
    if (AnswerNineSlot() || AnswerChallenges()) return true;
    if (auto* claim = ActiveOverlay<LevelCompleteOverlay>())
        return TapCoinGem() || AnswerClaim(*claim);
    if (auto* key = ActiveOverlay<KeyOverlay>()) return TapButton(key->UseBtn());
    if (auto* room = ActiveOverlay<NewRoomOverlay>()) return TapButton(room->ContinueBtn());
    if (auto* house = ActiveOverlay<HouseOverlay>()) return AnswerHouse(*house);
    return false;
}

// A player collects every coin-gem in sight before claiming.
bool AutoplayBot::TapCoinGem() {
    const LevelMode* mode = LevelMode::Current();
    const auto* burst = mode && mode->Level()
                            ? mode->Level()->GetComponentInChildren<SpecialPartFreeCoinGems>()
                            : nullptr;
    if (!burst) return false;
    for (CoinGem* gem : burst->Gems()) {
        if (!Engine::TouchSimulator::ScreenPointOf(gem->transform()->Position())) continue;
        fingers.TapAt(gem->transform()->Position());
        Pace();
        return true;
    }
    return false;
}

// A video that pays more is worth watching while it is offered on its own; once the plain
// claim shows too (also after a video that paid nothing), the plain claim is taken.
bool AutoplayBot::AnswerClaim(LevelCompleteOverlay& claim) {
    if (TapButton(claim.ClaimBtn())) return true;
    return watchesClaimVideos &&
           (TapButton(claim.ClaimRvBtn()) || TapButton(claim.ClaimTimingRvBtn()));
}

// A new item is kept. A duplicate is sold for a video's multiple once per item when a
// video is ready, the timing game stopped in its best zone, else for its plain value.
bool AutoplayBot::AnswerCompletedItem(ItemCompleteOverlay& overlay) {
    ++completedItemAnswers;
    if (TapButton(overlay.CollectBtn())) return true;
    ItemCompleteSellHat* hat = overlay.SellHat();
    if (!hat || hat->IsSelling()) return false;
    if (videoTriedFor != overlay.ItemInstance()) {
        if (TapButton(hat->SellRvBtn())) {
            videoTriedFor = overlay.ItemInstance();
            return true;
        }
        const Engine::UiRect* indicator = hat->TimingIndicator();
        Base::ZarelButton* timing = hat->SellTimingRvBtn();
        if (timing && timing->gameObject()->ActiveInHierarchy() && timing->interactable()) {
            if (!indicator || std::abs(indicator->AnchoredPosition().x) >= BestTimingZone)
                return false;
            videoTriedFor = overlay.ItemInstance();
            return TapButton(timing);
        }
    }
    return TapButton(hat->SellBtn());
}

// With a wrench a player completes the item closest to done, between boxes or when no
// slot is free for the freed part; a slot a video can unlock comes first.
bool AutoplayBot::UseAutoBuild() {
    const LevelMode* mode = LevelMode::Current();
    const ItemBuildArea* area = mode && mode->Level() ? mode->Level()->BuildArea() : nullptr;
    if (!area) return false;
    if (ActiveOverlay<AutoBuildOverlay>()) return PickSlotToBuild(*area);
    if (SaveGameManager::Instance()->Wrenches() < 1 || !area->gameObject()->ActiveInHierarchy())
        return false;
    // A player who could not pick a slot does not try again on the same level.
    if (autoBuildGivenUpOn == SaveGameManager::Instance()->Level()) return false;
    const bool anyItem = std::any_of(area->Slots().begin(), area->Slots().end(),
                                     [](const auto& slot) { return !slot->IsEmpty(); });
    const BuildSlotUiAction* answer = AnswerToFullArea(*area);
    const BuildSlotUi* unlocking =
        answer && area->Overlay() ? answer->GetComponentInParent<BuildSlotUi>() : nullptr;
    if (!anyItem || (unlocking && answer == unlocking->UnlockAction())) return false;
    IngamePanel* panel = nullptr;
    if (!Base::UiManager::Instance()->TryGetCurrentPanel(panel)) return false;
    const BuildSubPanel* build = panel->GetSubPanel<BuildSubPanel>();
    return build && build->AutoBuild() && TapButton(build->AutoBuild()->Button());
}

bool AutoplayBot::PickSlotToBuild(const ItemBuildArea& area) {
    constexpr int MissedPicksBeforeClosing = 5;
    if (++missedPicks > MissedPicksBeforeClosing) {
        missedPicks = 0;
        autoBuildGivenUpOn = SaveGameManager::Instance()->Level();
        const auto* overlay = ActiveOverlay<AutoBuildOverlay>();
        const auto* close = overlay ? overlay->CloseBtn() : nullptr;
        const auto* rect = close ? close->GetComponent<Engine::UiRect>() : nullptr;
        if (rect) fingers.Tap(rect->ScreenRect().Center());
        return rect != nullptr;
    }
    const ItemBuildSlot* best = nullptr;
    float bestDone = -1;
    for (const auto& slot : area.Slots()) {
        if (slot->IsEmpty() || !slot->IsPickable() || !slot->GetItem()) continue;
        const float done = static_cast<float>(slot->PartCount()) /
                           static_cast<float>(std::max(1, slot->GetItem()->Count()));
        if (done > bestDone) {
            best = slot.Get();
            bestDone = done;
        }
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!best || !camera) return false;
    const Engine::Vector3 at = camera->WorldToScreenPoint(best->TapPoint());
    fingers.Tap({at.x, at.y});
    Step(2);
    if (!ActiveOverlay<AutoBuildOverlay>()) {
        missedPicks = 0;
        ++autoBuilds;
    }
    return true;
}

// In the house the bot buys the next style of the room in view when it has the coins,
// uses it, and goes back to the puzzle.
bool AutoplayBot::AnswerHouse(HouseOverlay& house) {
    Base::ZarelButton* back = house.ShownBackBtn();
    if (!back) return false; // a house sequence is still playing
    RoomDecorationShop* shop = house.DecorationShop();
    if (shop && shop->gameObject()->ActiveInHierarchy())
        for (int index = 1; index <= 2; ++index)
            if (RoomDecorationShopOption* option = shop->Option(index))
                if (TapButton(option->CurrentBuyButton())) {
                    ++decorationsBought;
                    return true;
                }
    return TapButton(back);
}

// The delivered pack waits for a tap on its container.
bool AutoplayBot::OpenPack() {
    BoxPack* pack = PackToOpen();
    if (!pack || !CameraSettled()) return false;
    const Engine::Vector3 centre =
        pack->Container()->transform()->Position() + Engine::Vector3(0, 0.5f, 0);
    if (!fingers.TapAt(centre)) return false;
    Step(2);
    return true;
}

void AutoplayBot::NoteRarities(int level) {
    const ItemDB* db = ItemDB::Game();
    if (!db) return;
    for (const ItemId& id : db->GetAllOwnedItems(*SaveGameManager::Instance())) {
        Item* item = nullptr;
        if (!db->TryGetItemFab(id, item) || !item->Rarity()) continue;
        const std::string& title = item->Rarity()->Title();
        if (std::none_of(firstOwned.begin(), firstOwned.end(),
                         [&title](const auto& entry) { return entry.first == title; }))
            firstOwned.emplace_back(title, level);
    }
}

void AutoplayBot::ReportRaritiesNeverOwned(std::FILE* out) const {
    const ItemDB* db = ItemDB::Game();
    if (!db) return;
    for (const ItemRarity* rarity : {db->Common(), db->Rare(), db->Epic()}) {
        if (!rarity) continue;
        const std::string& title = rarity->Title();
        if (std::none_of(firstOwned.begin(), firstOwned.end(),
                         [&title](const auto& entry) { return entry.first == title; }))
            std::fprintf(out, "autoplay: no %s item owned\n", title.c_str());
    }
}

bool AutoplayBot::TapOrder(const std::vector<OrderButton*>& buttons) {
    OrderButton* chosen = ChooseOrder(buttons);
    if (!chosen) return false;
    if (TapButton(chosen->PriceButton()) || TapButton(chosen->RvButton())) {
        ++ordersTaken;
        return true;
    }
    return false;
}

bool AutoplayBot::AnswerFullBuildArea() {
    const LevelMode* mode = LevelMode::Current();
    const ItemBuildArea* area = mode && mode->Level() ? mode->Level()->BuildArea() : nullptr;
    BuildSlotUiAction* answer = area ? AnswerToFullArea(*area) : nullptr;
    if (!answer || !answer->IsShown()) return false;
    const auto* rect = answer->GetComponent<Engine::UiRect>();
    if (!rect) return false;
    ++fullAreaAnswers;
    fingers.Tap(rect->ScreenRect().Center());
    Pace();
    return true;
}

bool AutoplayBot::TapFlowButton() {
    IngamePanel* panel = nullptr;
    if (!Base::UiManager::Instance()->TryGetCurrentPanel(panel)) return false;
    BuildSubPanel* build = panel->GetSubPanel<BuildSubPanel>();
    if (!build || !build->gameObject()->ActiveInHierarchy()) return false;
    // Coins for a video are worth a player's while whenever one is ready.
    const CoinsForRv* coins = build->GetComponentInChildren<CoinsForRv>();
    if (coins && TapButton(coins->Button())) return true;
    return TapChallengeButton() || TapButton(build->OpenBtn()) || TapButton(build->OrderBtn()) ||
           TapButton(build->NineSlotBtn());
}

bool AutoplayBot::TapButton(Base::ZarelButton* button) {
    if (!button || !button->gameObject()->ActiveInHierarchy() || !button->interactable())
        return false;
    const auto* rect = button->GetComponent<Engine::UiRect>();
    if (!rect) return false;
    fingers.Tap(rect->ScreenRect().Center());
    Pace();
    return true;
}

bool AutoplayBot::PlayBox(Level& level) {
    Box* box = level.CurrentBox();
    const GameStateValue* state = SharedGameState();
    if (!box || !level.IsBoxPlayable() || !state || !CameraSettled()) return false;
    if (state->Value() == GameState::Ingame && !box->IsSolved()) return TapPart(*box);
    if (state->Value() == GameState::Solved) return TapStyrofoam(*box);
    return false;
}

bool AutoplayBot::TapPart(Box& box) {
    BoxSolver solver(box, fingers);
    if (std::optional<SolverTap> tap = solver.NextTap()) {
        turnsWithoutTap = 0;
        if (mistakeChance > 0 && mistakeDraws.NextDouble() < mistakeChance) {
            MaybeTapWrongPart(solver);
            // The box shook; the right tap is looked for again on the still box.
            if (!(tap = solver.NextTap())) return true;
        }
        fingers.TapAt(tap->point);
        solver.WaitUntilSettled();
        Pace();
        return true;
    }
    // Nothing useful faces the camera: turn the box a little, as a player would,
    // and after a full round just wait (the bound of the level ends a stuck game).
    if (turnsWithoutTap >= TurnsBeforeWaiting) return false;
    ++turnsWithoutTap;
    DragToTurn();
    return true;
}

void AutoplayBot::MaybeTapWrongPart(BoxSolver& solver) {
    const std::vector<SolverTap> wrong = solver.WrongTaps();
    if (wrong.empty()) return;
    const SolverTap& slip = wrong[mistakeDraws.NextUInt() % wrong.size()];
    ++mistakesMade;
    fingers.TapAt(slip.point);
    solver.WaitUntilSettled();
    Pace();
}

// A player taps the foam until it bursts, and no more.
bool AutoplayBot::TapStyrofoam(Box& box) {
    if (box.StyroTapCount() >= Box::StyroTapsToComplete) return false;
    const std::optional<Engine::Vector3> point = BoxSolver::VisibleFoamPoint(box);
    if (!point) return false;
    fingers.TapAt(*point);
    Pace();
    return true;
}

// A sideways drag low on the screen, below the box, so that it starts on no part.
void AutoplayBot::DragToTurn() {
    const Engine::Vector2 from(static_cast<float>(Engine::Screen::Width()) * 0.3f,
                               static_cast<float>(Engine::Screen::Height()) * 0.12f);
    fingers.Drag(from, from + Engine::Vector2(TurnDragPixels, 0), TurnDragFrames);
    // Let the camera and the box come to rest before looking again.
    Step(2);
}

bool AutoplayBot::CameraSettled() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const auto* brain = camera->GetComponent<Engine::CameraBrain>();
    const Engine::Vector3 position = camera->transform()->Position();
    const bool still =
        lastCameraPosition && glm::distance(*lastCameraPosition, position) < CameraStill;
    lastCameraPosition = position;
    return still && (!brain || !brain->IsBlending());
}

int AutoplayBot::Run(Engine::Runtime& runtime, const AutoplaySettings& settings, std::FILE* out) {
    AutoplayBot bot(runtime, settings.fast);
    bot.SetMistakes(settings.mistakes, settings.seed);
    const int levels = settings.levels;
    if (!bot.WaitForGame()) {
        std::fprintf(stderr, "autoplay: %s\n", bot.Failure().c_str());
        return 1;
    }
    for (int played = 0; played < levels; ++played) {
        AutoplayLevel report;
        if (!bot.PlayLevel(report)) {
            std::fprintf(stderr, "autoplay: %s\n", bot.Failure().c_str());
            return 1;
        }
        std::fprintf(out,
                     "level %d: box %s, taps %d correct %d wrong, %d moves left, %d coins, %d "
                     "tokens, %.1f s\n",
                     report.level, report.boxId.c_str(), report.correctTaps, report.wrongTaps,
                     report.movesLeft, report.money, report.tokens, report.seconds);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - bot.started).count();
    std::fprintf(out,
                 "autoplay: %d levels, %.1f simulated s, %.2f s wall, %d full-area answers, %d "
                 "nine-slot plays, %d challenges, %d auto-builds, %d decorations bought, %d "
                 "orders taken, %d mistakes\n",
                 levels, bot.SimulatedSeconds(), wall, bot.fullAreaAnswers, bot.nineSlotPlays,
                 bot.challengesPlayed, bot.autoBuilds, bot.decorationsBought, bot.ordersTaken,
                 bot.mistakesMade);
    for (const auto& [rarity, level] : bot.firstOwned)
        std::fprintf(out, "autoplay: first %s item owned after level %d\n", rarity.c_str(), level);
    bot.ReportRaritiesNeverOwned(out);
    return 0;
}

} // namespace Zarel
