/*
 * Walks a fixed tree of rooms whose doors are listed one way only, from the lower room to the
 * higher. Going forward looks in the current room's own list, and going back searches the whole
 * table for the room that leads here. The way out runs through 1, 11, 12, 13, 14, 16, 17, 20, 22,
 * 24, 27, 28, 31, 34 and 35. The table holds vectors and is filled at run time, so static
 * initialisers in other source files must not count on it.
 */
#include "game/puzzles/dark_labyrinth.h"

#include <algorithm>

namespace casebook::puzzles {

using Dead = DarkLabyrinth::Dead;
using Way = DarkLabyrinth::Way;

// clang-format off
const std::array<DarkLabyrinth::Room, DarkLabyrinth::ROOMS> DarkLabyrinth::MAZE{{
    {19, 274, 0, Dead::None, {{11, Way::Left}, {7, Way::Front}, {2, Way::Right}}},  // 1
    {75, 274, 1, Dead::None, {{3, Way::Front}}},  // 2
    {131, 274, 1, Dead::None, {{4, Way::Left}, {5, Way::Front}}},  // 3
    {131, 218, 0, Dead::Wall, {}},  // 4
    {187, 274, 1, Dead::None, {{6, Way::Front}}},  // 5
    {243, 274, 1, Dead::Door, {}},  // 6
    {19, 218, 0, Dead::None, {{9, Way::Left}, {10, Way::Front}, {8, Way::Right}}},  // 7
    {75, 218, 1, Dead::Wall, {}},  // 8
    {-37, 218, 3, Dead::Door, {}},  // 9
    {19, 162, 0, Dead::Wall, {}},  // 10
    {-37, 274, 3, Dead::None, {{12, Way::Front}}},  // 11
    {-93, 274, 3, Dead::None, {{13, Way::Front}}},  // 12
    {-149, 274, 3, Dead::None, {{15, Way::Front}, {14, Way::Right}}},  // 13
    {-149, 218, 0, Dead::None, {{16, Way::Right}}},  // 14
    {-205, 274, 3, Dead::Door, {}},  // 15
    {-93, 218, 1, Dead::None, {{17, Way::Left}}},  // 16
    {-93, 162, 0, Dead::None, {{18, Way::Left}, {20, Way::Front}, {19, Way::Right}}},  // 17
    {-149, 162, 3, Dead::Wall, {}},  // 18
    {-37, 162, 1, Dead::Door, {}},  // 19
    {-93, 106, 0, Dead::None, {{21, Way::Left}, {22, Way::Front}, {23, Way::Right}}},  // 20
    {-149, 106, 3, Dead::Wall, {}},  // 21
    {-93, 50, 0, Dead::None, {{24, Way::Left}}},  // 22
    {-37, 106, 1, Dead::None, {{25, Way::Left}}},  // 23
    {-149, 50, 3, Dead::None, {{26, Way::Front}, {27, Way::Right}}},  // 24
    {-37, 50, 0, Dead::Door, {}},  // 25
    {-205, 50, 3, Dead::Wall, {}},  // 26
    {-149, -6, 0, Dead::None, {{29, Way::Left}, {28, Way::Right}}},  // 27
    {-93, -6, 1, Dead::None, {{31, Way::Left}, {30, Way::Front}}},  // 28
    {-205, -6, 3, Dead::Door, {}},  // 29
    {-37, -6, 1, Dead::Wall, {}},  // 30
    {-93, -62, 0, Dead::None, {{32, Way::Left}, {34, Way::Front}, {33, Way::Right}}},  // 31
    {-149, -62, 3, Dead::Door, {}},  // 32
    {-37, -62, 1, Dead::Wall, {}},  // 33
    {-93, -118, 0, Dead::None, {{35, Way::Left}}},  // 34
    {-149, -118, 3, Dead::None, {}},  // 35
}};
// clang-format on

std::optional<int> DarkLabyrinth::BackFrom(int room) {
  // For room 5, rooms 1 and 2 have no such door and room 3 has, so the answer is 3. A second door
  // into a room, added to a lower-numbered one, would change the way back.
  for (int from = 1; from <= ROOMS; ++from) {
    if (DoorTo(from, room)) return from;
  }
  return std::nullopt;
}

std::optional<DarkLabyrinth::Door> DarkLabyrinth::DoorTo(int from, int to) {
  // `from` must be a room of the maze, since it indexes the table unchecked; Walk passes Current()
  // for that reason.
  const std::vector<Door>& doors = RoomAt(from).doors;
  const auto door = std::ranges::find(doors, to, &Door::room);
  if (door == doors.end()) return std::nullopt;
  return *door;
}

bool DarkLabyrinth::Walk(int to) {
  // Doors are one way here: from room 2 this refuses room 1, which StepBack reaches.
  if (!DoorTo(Current(), to)) return false;
  cur_room = to;
  return true;
}

bool DarkLabyrinth::StepBack() {
  const std::optional<int> back = BackTarget();
  if (!back) return false;
  cur_room = *back;
  return true;
}

}  // namespace casebook::puzzles
