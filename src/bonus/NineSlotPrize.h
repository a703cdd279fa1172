#pragma once

#include "framework/Ids.h"

#include <memory>

namespace Zarel {

// What one slot of the nine-slot machine holds. Prizes are plain records: the machine
// makes a fresh set on every visit and compares them by identity.
class NineSlotPrize {
public:
    virtual ~NineSlotPrize() = default;

protected:
    NineSlotPrize() = default;
};

// A prize with a content of type T, fixed when it is made.
template <class T> class NineSlotPrizeOf : public NineSlotPrize {
public:
    explicit NineSlotPrizeOf(T value) : content(std::move(value)) {}
    const T& Content() const { return content; }

private:
    T content;
};

// A number of coins.
class NineSlotPrizeCoins final : public NineSlotPrizeOf<int> {
public:
    using NineSlotPrizeOf::NineSlotPrizeOf;
};

// A furniture item the player does not own yet.
class NineSlotPrizeItem final : public NineSlotPrizeOf<ItemId> {
public:
    using NineSlotPrizeOf::NineSlotPrizeOf;
};

// One wrench, the best prize when every special item of the open rooms is owned.
class NineSlotPrizeWrench final : public NineSlotPrize {};

using NineSlotPrizePtr = std::shared_ptr<const NineSlotPrize>;

} // namespace Zarel
