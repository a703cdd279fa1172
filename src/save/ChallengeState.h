#pragma once

namespace Zarel {

// The result of a time challenge as the save keeps it; the values are those the file
// stores, so they never change.
enum class ChallengeState { Open = 0, Failed = 1, Completed = 2, Closed = 3, Unknown = 5 };

} // namespace Zarel
