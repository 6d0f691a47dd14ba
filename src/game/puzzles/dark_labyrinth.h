// The dark labyrinth: 35 rooms, each a corridor with up to three doors, the left, the front and the right one, or a
// dead end. Room 1 is the way in and room 35 the way out. The rooms form a tree whose every room lies behind a door of
// a lower-numbered one, so that stepping back always leads towards room 1.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace casebook::puzzles {

struct DarkLabyrinth {
  enum class Way { Left, Front, Right };
  enum class Dead { None, Wall, Door };  // A dead end stands where a front door would be.

  struct Door {
    int room = 0;  // Behind it.
    Way way = Way::Front;
  };
  struct Room {
    int marker_x = 0;  // On the map picture, from its middle.
    int marker_y = 0;
    int facing = 0;  // In quarter turns clockwise from the top of the map.
    Dead dead_end = Dead::None;
    std::vector<Door> doors;  // Left, front, right, as far as there are.
  };

  static constexpr int ROOMS = 35;
  static constexpr int ENTRANCE = 1;
  static constexpr int EXIT = ROOMS;
  static const std::array<Room, ROOMS> MAZE;

  static const Room& RoomAt(int room) { return MAZE[room - 1]; }
  // The lowest-numbered room with a door into this one; none for the entrance.
  static std::optional<int> BackFrom(int room);
  static std::optional<Door> DoorTo(int from, int to);

  int cur_room = ENTRANCE;

  // A saved room outside the maze is read as the entrance.
  int Current() const { return cur_room >= ENTRANCE && cur_room <= ROOMS ? cur_room : ENTRANCE; }
  std::optional<int> BackTarget() const { return BackFrom(Current()); }
  bool Walk(int to);  // Through a door of the room; false, and nothing moves, when it has no such door.
  bool StepBack();    // False in the entrance.
  void Solve() { cur_room = EXIT; }
  bool IsSolved() const { return Current() == EXIT; }

  template <class A>
  void Fields(A& a) {
    a("cur_room", cur_room);
  }
};

}  // namespace casebook::puzzles
