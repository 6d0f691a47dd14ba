/*
 * Looks up where an arrow leads from the current point, reading each stored path in both
 * directions. Next leaves `state` alone, so moving is up to the caller.
 */
#include "game/puzzles/forest_paths.h"

namespace casebook::puzzles {
namespace {

// The way back is by the opposite arrow.
struct Path {
  int from;
  int to;
  int arrow;
};

constexpr Path PATHS[] = {{1, 2, 3},   {2, 3, 5},   {2, 14, 2},  {3, 4, 3},   {3, 9, 5},   {4, 5, 4},
                          {5, 6, 2},   {6, 7, 1},   {6, 13, 6},  {7, 8, 2},   {9, 10, 1},  {11, 12, 6},
                          {11, 21, 2}, {12, 18, 6}, {14, 15, 1}, {14, 18, 4}, {15, 16, 2}, {16, 17, 3},
                          {17, 19, 3}, {19, 20, 3}, {20, 21, 4}, {21, 22, 2}};

// Arrow 5 gives (5 - 1 + 3) % 6 + 1 = 2. From point 2, arrow 6 therefore matches the path 1 to 2
// by arrow 3 and leads back to 1.
int Opposite(int arrow) { return (arrow - 1 + ForestPaths::ARROWS / 2) % ForestPaths::ARROWS + 1; }

}  // namespace

std::optional<int> ForestPaths::Next(int arrow) const {
  for (const Path& path : PATHS) {
    if (path.from == state && path.arrow == arrow) return path.to;
    if (path.to == state && path.arrow == Opposite(arrow)) return path.from;
  }
  return std::nullopt;
}

}  // namespace casebook::puzzles
