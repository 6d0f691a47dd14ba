/*
 * Runs the cubes as two parallel grids, one of pieces and one of colours, which change together in
 * Exchange. PressZone takes two calls for a move: the first stores a zone, the second clears it
 * and tries the swap. The zone pressed last then decides whether a swap in another cube follows.
 */
#include "game/puzzles/colour_cubes.h"

#include <utility>

namespace casebook::puzzles {
namespace {

// A swap whose second press lands here drags a swap of two zones of another cube along.
struct Drag {
  ColourCubes::Zone pressed;
  int cube;
  int zone;
  int other;
};
// The order of the two presses matters: swapping zones 1 and 2 of cube 1 drags cube 4 when zone 1
// is pressed last, but cube 3 when zone 2 is.
constexpr std::array<Drag, 7> DRAGS{{
    {{1, 1}, 4, 1, 2},
    {{4, 1}, 3, 2, 4},
    {{3, 3}, 2, 4, 2},
    {{3, 2}, 1, 3, 4},
    {{2, 4}, 3, 1, 3},
    {{1, 2}, 3, 1, 2},
    {{4, 2}, 1, 3, 4},
}};

// The zone across the cube, which shares no side.
constexpr std::array<int, ColourCubes::ZONES> DIAGONAL{4, 3, 2, 1};

}  // namespace

ColourCubes::Grid ColourCubes::ColoursOf(const Grid& pieces) {
  Grid colours{};
  for (int cube = 0; cube < CUBES; ++cube) {
    for (int zone = 0; zone < ZONES; ++zone) {
      const int piece = pieces[cube][zone];
      // A number that names no piece becomes 0, a colour that WIN nowhere asks for.
      colours[cube][zone] = piece >= 1 && piece <= PIECES ? PIECE_COLOURS[piece - 1] : 0;
    }
  }
  return colours;
}

bool ColourCubes::IsZone(Zone zone) {
  return zone.cube >= 1 && zone.cube <= CUBES && zone.zone >= 1 && zone.zone <= ZONES;
}

bool ColourCubes::ShareASide(int zone, int other) {
  return zone >= 1 && zone <= ZONES && other >= 1 && other <= ZONES && zone != other && DIAGONAL[zone - 1] != other;
}

int ColourCubes::PieceAt(Zone zone) const { return IsZone(zone) ? states[zone.cube - 1][zone.zone - 1] : 0; }

std::optional<ColourCubes::Zone> ColourCubes::Selected() const {
  const Zone zone{choosed_zone[0], choosed_zone[1]};
  if (!IsZone(zone)) return std::nullopt;
  return zone;
}

ColourCubes::Press ColourCubes::PressZone(Zone zone) {
  if (!IsZone(zone)) return {};
  const std::optional<Zone> first = Selected();
  if (!first) {
    choosed_zone = {zone.cube, zone.zone};
    return {.selected = true};
  }
  // Cleared before the test, so a second press that cannot swap, the same zone again included,
  // also drops the selection.
  choosed_zone = {0, 0};
  if (first->cube != zone.cube || !ShareASide(first->zone, zone.zone)) return {};

  Press press{.swap = Swap{*first, zone}};
  Exchange(*press.swap);
  for (const Drag& drag : DRAGS) {
    if (drag.pressed != zone) continue;
    press.dragged = Swap{{drag.cube, drag.zone}, {drag.cube, drag.other}};
    // Exchanged directly, not pressed, so a dragged swap never drags another one.
    Exchange(*press.dragged);
    break;
  }
  return press;
}

bool ColourCubes::IsCubeRight(int cube) const {
  // Colours decide, not pieces: pieces 1 and 4 are both blue and may stand in each other's zones.
  return cube >= 1 && cube <= CUBES && colors[cube - 1] == WIN[cube - 1];
}

void ColourCubes::Solve() {
  states = SOLVED;
  colors = WIN;
}

void ColourCubes::Exchange(const Swap& swap) {
  std::swap(states[swap.from.cube - 1][swap.from.zone - 1], states[swap.to.cube - 1][swap.to.zone - 1]);
  std::swap(colors[swap.from.cube - 1][swap.from.zone - 1], colors[swap.to.cube - 1][swap.to.zone - 1]);
}

}  // namespace casebook::puzzles
