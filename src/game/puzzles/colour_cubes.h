// The protection amulet's four cubes of four coloured pieces. Two pieces of one cube that share a side change places;
// some of those swaps drag a second swap along in another cube. The amulet is whole when every cube shows its colours.
#pragma once

#include <array>
#include <optional>

namespace casebook::puzzles {

struct ColourCubes {
  static constexpr int CUBES = 4;
  static constexpr int ZONES = 4;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right.
  static constexpr int PIECES = CUBES * ZONES;
  using Grid = std::array<std::array<int, ZONES>, CUBES>;  // By cube, then zone.

  enum Colour { BLUE = 1, YELLOW = 2, RED = 3, VIOLET = 4 };
  static constexpr std::array<int, PIECES> PIECE_COLOURS{1, 2, 3, 1, 2, 3, 4, 2, 4, 3, 3, 4, 2, 1, 1, 4};
  static constexpr Grid FRESH{{{2, 1, 3, 4}, {8, 7, 6, 5}, {11, 10, 9, 12}, {13, 16, 15, 14}}};
  static constexpr Grid SOLVED{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
  static constexpr Grid WIN{{{1, 2, 3, 1}, {2, 3, 4, 2}, {4, 3, 3, 4}, {2, 1, 1, 4}}};  // The colours it wants.

  struct Zone {
    int cube = 0;
    int zone = 0;
    bool operator==(const Zone&) const = default;
  };
  // Two zones of one cube whose pieces change places.
  struct Swap {
    Zone from;
    Zone to;
  };
  // What a press did.
  struct Press {
    bool selected = false;        // It picked a piece, and nothing moved.
    std::optional<Swap> swap;     // The player's own swap.
    std::optional<Swap> dragged;  // The swap that it dragged along.
  };

  Grid states = FRESH;                // The piece in each zone.
  Grid colors = ColoursOf(FRESH);     // The colour in each zone, kept in step with `states`.
  std::array<int, 2> choosed_zone{};  // Cube and zone of the piece picked first; 0, 0 for none.

  static Grid ColoursOf(const Grid& pieces);
  static bool IsZone(Zone zone);
  static bool ShareASide(int zone, int other);

  int PieceAt(Zone zone) const;  // 0 where a save names none.
  std::optional<Zone> Selected() const;
  // A first press picks a piece; a second one swaps it with a neighbour in its cube, or only lets go.
  Press PressZone(Zone zone);
  bool IsCubeRight(int cube) const;
  bool IsSolved() const { return colors == WIN; }
  void Solve();  // The selection stays as it is.

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("colors", colors);
    a("choosed_zone", choosed_zone);
  }

 private:
  void Exchange(const Swap& swap);
};

}  // namespace casebook::puzzles
