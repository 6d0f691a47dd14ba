// The lamp board behind the hanged man: seven big and five small lamps stand in two interleaved grids of sockets, and
// eight lights burn while the sockets that each one names hold lamps. A lamp goes only into a free socket whose
// neighbours are free, so lamps are never swapped or crowded; all eight lights burning is the one winning layout.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace casebook::puzzles {

struct LampSockets {
  enum Size { BIG = 1, SMALL = 2 };

  static constexpr int BIG_ROWS = 2;
  static constexpr int BIG_COLUMNS = 16;
  static constexpr int SMALL_ROWS = 3;
  static constexpr int SMALL_COLUMNS = 15;
  static constexpr int BIG_LAMPS = 7;
  static constexpr int SMALL_LAMPS = 5;
  static constexpr int LIGHTS = 8;

  // From 1 at the top left of its grid.
  struct Socket {
    Size size = BIG;
    int row = 0;
    int column = 0;
    bool operator==(const Socket&) const = default;
  };
  static const std::array<std::vector<Socket>, LIGHTS> LIGHT_RULES;

  // Which sounds a drop asks for: the lights that it made burn anew, by the sizes of their sockets.
  struct Lighting {
    bool big = false;
    bool small = false;
    bool operator==(const Lighting&) const = default;
  };

  using BigGrid = std::array<std::array<int, BIG_COLUMNS>, BIG_ROWS>;
  using SmallGrid = std::array<std::array<int, SMALL_COLUMNS>, SMALL_ROWS>;
  static const BigGrid BIG_START;
  static const SmallGrid SMALL_START;

  BigGrid big = BIG_START;  // 1 where a lamp stands.
  SmallGrid small = SMALL_START;

  static int Rows(Size size) { return size == BIG ? BIG_ROWS : SMALL_ROWS; }
  static int Columns(Size size) { return size == BIG ? BIG_COLUMNS : SMALL_COLUMNS; }
  static int Lamps(Size size) { return size == BIG ? BIG_LAMPS : SMALL_LAMPS; }
  static bool IsOnBoard(Socket socket);
  // The sockets of the other size that touch this one; the relation is the same seen from either side.
  static std::vector<Socket> Neighbours(Socket socket);

  void Default() { *this = {}; }
  // Outside its grid a socket counts as empty.
  bool Holds(Socket socket) const;
  // Empty, and no lamp stands above or below it (big) or beside it (small), nor on a socket of the other size that
  // touches it.
  bool CanTake(Socket socket) const;

  // Takes the lamp out of its socket; false when the socket holds none.
  bool Lift(Socket socket);
  // Puts the lamp lifted from `from` into the first of `over` that takes it, in the order given, or back into `from`.
  // Sockets of the other size never take it. Returns where the lamp now stands.
  Socket Drop(Socket from, const std::vector<Socket>& over);

  bool Burns(int light) const;  // From 1.
  int Burning() const;
  bool IsSolved() const { return Burning() == LIGHTS; }
  // The lights that burn now and did not on `before`, the board as it was when the lamp was released. A light of both
  // sizes asks for the family of its last socket.
  Lighting LitSince(const LampSockets& before) const;
  // The filled sockets of a size in row order: lamp k of that size stands in the k-th.
  std::vector<Socket> Filled(Size size) const;
  // The layout in which every light burns.
  void Solve();

  template <class A>
  void Fields(A& a) {
    a("big", big);
    a("small", small);
  }

 private:
  int& Cell(Socket socket);
};

}  // namespace casebook::puzzles
