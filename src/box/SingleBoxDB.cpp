#include "box/SingleBoxDB.h"

#include "box/Box.h"

#include <algorithm>

namespace Zarel {

bool SingleBoxDB::UseSingleBox(int levelNr) const {
    Box* box = nullptr;
    return TryGetBoxFab(levelNr, box);
}

bool SingleBoxDB::TryGetBoxFab(int levelNr, Box*& box) const {
    box = nullptr;
    const int index = BoxIndex(levelNr);
    if (index < 0 || index >= static_cast<int>(boxes.size())) return false;
    box = boxes[static_cast<std::size_t>(index)].Get();
    return box != nullptr;
}

// A broken list (no levels, or an interval of 0 or less) gives the listed levels and
// nothing after them, instead of dividing by zero; the catalogue reports it once.
int SingleBoxDB::BoxIndex(int levelNr) const {
    if (const auto listed = std::find(levels.begin(), levels.end(), levelNr);
        listed != levels.end())
        return static_cast<int>(listed - levels.begin());
    if (!IsAuthored()) return -1;
    const long long sinceLast = static_cast<long long>(levelNr) - levels.back();
    if (sinceLast <= 0 || sinceLast % interval != 0) return -1;
    const long long index = static_cast<long long>(levels.size()) + sinceLast / interval - 1;
    return index < static_cast<long long>(boxes.size()) ? static_cast<int>(index) : -1;
}

} // namespace Zarel
