#pragma once

namespace annals::ExploreConstant {

/// Pixels of one square; a map unit is two by two of them.
inline constexpr int mapSquSize = 80;
inline constexpr int mapUnitSize = 160;
inline constexpr int unitSquares = mapUnitSize / mapSquSize;
/// Squares of the map. The units carry one column more, which is border.
inline constexpr int mapColumns = 2480 / mapSquSize;
inline constexpr int mapRows = 3200 / mapSquSize;
inline constexpr int unitColumns = (mapColumns + unitSquares - 1) / unitSquares;
inline constexpr int unitRows = (mapRows + unitSquares - 1) / unitSquares;

constexpr bool isInsideMap(int x, int y)
{
    return x >= 0 && x < mapColumns && y >= 0 && y < mapRows;
}

} // namespace annals::ExploreConstant
