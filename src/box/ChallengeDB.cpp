/*
 * Looks up time challenges by index or by box and reports the outcome of the one being played to
 * the save game and analytics. ChallengeStarted stores a copy, which the reporting methods turn
 * back into an index; when that fails they do nothing.
 */
#include "box/ChallengeDB.h"

#include "box/Box.h"
#include "box/ChallengeValue.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ChallengeDB)
ENGINE_REGISTER_ASSET(ChallengeValue)
ENGINE_REGISTER_COMPONENT(ChallengeValueListener)

bool ChallengeDB::TryGetChallenge(int index, ChallengeData& challenge) const {
    // On a bad index the caller's challenge is left unchanged.
    if (index < 0 || index >= Count()) return false;
    challenge = challenges[static_cast<std::size_t>(index)];
    return true;
}

bool ChallengeDB::TryGetIndex(const ChallengeData& challenge, int& index) const {
    // A challenge without a box matches nothing, not even an entry that also lacks one.
    if (!challenge.box) {
        index = -1;
        return false;
    }
    for (index = 0; index < Count(); ++index)
        if (challenges[static_cast<std::size_t>(index)].box == challenge.box) return true;
    index = -1;
    return false;
}

bool ChallengeDB::AnyChallengesOpen(int levelNr) const {
    return !challenges.empty() && challenges.front().level < levelNr;
}

ChallengeData::State ChallengeDB::GetChallengeState(int index, int levelNr) const {
    // A saved result wins over the level and is asked for before the index is checked. Otherwise a
    // challenge of level 10 is closed at 9 and open at 10.
    const ChallengeData::State saved = SaveGameManager::Instance()->GetTimeChallengeState(index);
    if (saved != ChallengeData::State::Unknown) return saved;
    if (index < 0 || index >= Count()) return ChallengeData::State::Unknown;
    return levelNr < challenges[static_cast<std::size_t>(index)].level
               ? ChallengeData::State::Closed
               : ChallengeData::State::Open;
}

bool ChallengeDB::TryGetCurrentIndex(int& index) const {
    // Callers get -1 even when no challenge was started.
    index = -1;
    return currentChallenge && TryGetIndex(*currentChallenge, index);
}

void ChallengeDB::ChallengeFailed() {
    int index = -1;
    if (TryGetCurrentIndex(index)) SaveGameManager::Instance()->TimeChallengeFailed(index);
}

void ChallengeDB::ChallengeCompleted() {
    int index = -1;
    if (TryGetCurrentIndex(index)) SaveGameManager::Instance()->TimeChallengeCompleted(index);
}

void ChallengeDB::Track(const std::string& event) const {
    int index = -1;
    if (!TryGetCurrentIndex(index)) return;
    // Event "Start" at index 2 is sent as "Challenge:Start:Time_2".
    SaveGameManager::Instance()->Analytics().TrackDesignEvent(
        "Challenge:" + event + ":Time_" + std::to_string(index), 0.0f);
}

} // namespace Zarel
