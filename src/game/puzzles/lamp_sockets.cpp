/*
 * Works out where a lamp may stand and which lights burn, from the two grids alone. A move is Lift
 * and then Drop: the lamp must be out of its socket first, or it would block the sockets around
 * it. Lights are not stored, so LitSince compares this board with an earlier copy.
 */
#include "game/puzzles/lamp_sockets.h"

namespace casebook::puzzles {

namespace {
using Socket = LampSockets::Socket;
constexpr auto BIG = LampSockets::BIG;
constexpr auto SMALL = LampSockets::SMALL;
}  // namespace

// Light n is entry n - 1. Together the rules name seven big and five small sockets, none of them
// twice, so all the lamps are needed.
const std::array<std::vector<Socket>, LampSockets::LIGHTS> LampSockets::LIGHT_RULES{{
    {{BIG, 1, 9}},
    {{BIG, 2, 2}},
    {{BIG, 1, 10}, {SMALL, 3, 6}},
    {{BIG, 2, 4}},
    {{SMALL, 2, 13}, {SMALL, 3, 12}},
    {{BIG, 1, 5}, {BIG, 2, 11}},
    {{BIG, 1, 12}},
    {{SMALL, 1, 7}, {SMALL, 3, 15}},
}};

// At the start only lights 2 and 7 burn, by the big lamps at {2, 2} and {1, 12}.
const LampSockets::BigGrid LampSockets::BIG_START{{
    {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0},
}};

const LampSockets::SmallGrid LampSockets::SMALL_START{{
    {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
}};

bool LampSockets::IsOnBoard(Socket socket) {
  return socket.row >= 1 && socket.row <= Rows(socket.size) && socket.column >= 1 &&
         socket.column <= Columns(socket.size);
}

// Big {1, 1} touches small {1, 1} and {2, 1}; its other two candidates have column 0 and are
// dropped. Both branches must stay mirror images.
std::vector<Socket> LampSockets::Neighbours(Socket s) {
  std::vector<Socket> around;
  if (s.size == BIG) {
    around = {{SMALL, s.row, s.column - 1},
              {SMALL, s.row, s.column},
              {SMALL, s.row + 1, s.column - 1},
              {SMALL, s.row + 1, s.column}};
  } else {
    around = {
        {BIG, s.row - 1, s.column}, {BIG, s.row - 1, s.column + 1}, {BIG, s.row, s.column}, {BIG, s.row, s.column + 1}};
  }
  std::erase_if(around, [](Socket n) { return !IsOnBoard(n); });
  return around;
}

bool LampSockets::Holds(Socket socket) const {
  if (!IsOnBoard(socket)) return false;
  const int row = socket.row - 1;
  const int column = socket.column - 1;
  return (socket.size == BIG ? big[row][column] : small[row][column]) != 0;
}

bool LampSockets::CanTake(Socket s) const {
  if (!IsOnBoard(s) || Holds(s)) return false;
  // Big lamps may stand side by side in a row, small ones one above the other in a column.
  const int down = s.size == BIG ? 1 : 0;
  const int across = s.size == BIG ? 0 : 1;
  // Big {2, 5} is barred by a lamp at {1, 5}, small {2, 5} by one at {2, 4} or {2, 6}. Holds
  // answers false past the edge, so border sockets need no case of their own.
  if (Holds({s.size, s.row - down, s.column - across}) || Holds({s.size, s.row + down, s.column + across}))
    return false;
  for (Socket n : Neighbours(s))
    if (Holds(n)) return false;
  return true;
}

bool LampSockets::Lift(Socket socket) {
  if (!Holds(socket)) return false;
  Cell(socket) = 0;
  return true;
}

Socket LampSockets::Drop(Socket from, const std::vector<Socket>& over) {
  for (Socket s : over) {
    if (s.size != from.size || !CanTake(s)) continue;
    Cell(s) = 1;
    return s;
  }
  // Going back needs no CanTake: the lamp stood here before it was lifted.
  Cell(from) = 1;
  return from;
}

bool LampSockets::Burns(int light) const {
  for (Socket s : LIGHT_RULES[light - 1])
    if (!Holds(s)) return false;
  return true;
}

int LampSockets::Burning() const {
  int count = 0;
  for (int light = 1; light <= LIGHTS; ++light) count += Burns(light) ? 1 : 0;
  return count;
}

LampSockets::Lighting LampSockets::LitSince(const LampSockets& before) const {
  Lighting asked;
  for (int light = 1; light <= LIGHTS; ++light) {
    if (!Burns(light) || before.Burns(light)) continue;
    // Light 3 ends on a small socket, so it asks for the small sound though its first is big.
    const auto& rule = LIGHT_RULES[light - 1];
    (rule.back().size == BIG ? asked.big : asked.small) = true;
  }
  return asked;
}

std::vector<Socket> LampSockets::Filled(Size size) const {
  std::vector<Socket> filled;
  // The cap keeps the list no longer than the number of lamps, even if a loaded grid holds more.
  for (int r = 1; r <= Rows(size); ++r)
    for (int c = 1; c <= Columns(size); ++c)
      if (Holds({size, r, c}) && static_cast<int>(filled.size()) < Lamps(size)) filled.push_back({size, r, c});
  return filled;
}

void LampSockets::Solve() {
  // Both grids are emptied first, so no lamp is left over beside the winning twelve.
  big = {};
  small = {};
  for (const auto& rule : LIGHT_RULES)
    for (Socket s : rule) Cell(s) = 1;
}

// Does not check the range; callers pass sockets that are on the board.
int& LampSockets::Cell(Socket s) {
  return s.size == BIG ? big[s.row - 1][s.column - 1] : small[s.row - 1][s.column - 1];
}

}  // namespace casebook::puzzles
