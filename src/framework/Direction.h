#pragma once

namespace Zarel::Base {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace DirectionHelper {

// Up faces Down and Left faces Right; a direction is not its own opposite.
constexpr bool IsOpposite(Direction dir1, Direction dir2) {
    using enum Direction;
    return (dir1 == Up && dir2 == Down) || (dir1 == Down && dir2 == Up) ||
           (dir1 == Left && dir2 == Right) || (dir1 == Right && dir2 == Left);
}

} // namespace DirectionHelper
} // namespace Zarel::Base
