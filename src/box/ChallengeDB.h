#pragma once

#include "box/ChallengeData.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Zarel {

// The time challenges in the order they are shown; a challenge's index in the list is
// its id in the save game and in analytics. It also remembers the challenge being played.
class ChallengeDB : public Engine::Asset {
    ENGINE_TYPE(ChallengeDB)
public:
    template <class V> void Reflect(V& v) { v("challenges", challenges); }

    bool TryGetChallenge(int index, ChallengeData& challenge) const;
    // The first challenge with the same box; -1 and false when none has it.
    bool TryGetIndex(const ChallengeData& challenge, int& index) const;
    // Whether the first challenge opens before level `levelNr`.
    bool AnyChallengesOpen(int levelNr) const;
    // The saved result, else whether the level has reached the challenge.
    ChallengeData::State GetChallengeState(int index, int levelNr) const;

    void ChallengeStarted(const ChallengeData& challenge) { currentChallenge = challenge; }
    void ChallengeFailed();
    void ChallengeCompleted();
    // The index of the challenge being played; false when there is none or the list
    // does not hold it.
    bool TryGetCurrentIndex(int& index) const;
    const std::optional<ChallengeData>& CurrentChallenge() const { return currentChallenge; }

    int Count() const { return static_cast<int>(challenges.size()); }
    // "Challenge:" + event + ":Time_" + index of the current challenge, sent only when
    // the list holds it.
    void Track(const std::string& event) const;

private:
    std::vector<ChallengeData> challenges;
    std::optional<ChallengeData> currentChallenge;
};

} // namespace Zarel
