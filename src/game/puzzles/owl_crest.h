// The hotel's crest: three owls of six parts each, mixed up between the crest's three sides. The crest turns, and a
// part on the middle side changes places with the part of the same number of another owl.
#pragma once

#include <array>

namespace casebook::puzzles {

struct OwlCrest {
  static constexpr int OWLS = 3;  // From 1; an owl is also its colour.
  static constexpr int SIDES = 3;
  static constexpr int PARTS = 6;   // 1 and 2 carry the eyes, 3 is the left wing and 4 the right one.
  static constexpr int MIDDLE = 2;  // The side that takes presses.

  // { colour, side }. The colour is always the owl's own.
  using Part = std::array<int, 2>;
  using Owl = std::array<Part, PARTS>;
  using Selection = std::array<int, 2>;  // { owl, part }, or { 0, 0 }

  enum class Press { Selected, Exchanged, Deselected, Ignored };

  std::array<int, OWLS> states{3, 2, 1};  // By owl: the side on which it is whole.
  std::array<Owl, OWLS> owls{{{{{1, 1}, {1, 2}, {1, 3}, {1, 3}, {1, 1}, {1, 1}}},
                              {{{2, 2}, {2, 3}, {2, 1}, {2, 2}, {2, 2}, {2, 3}}},
                              {{{3, 3}, {3, 1}, {3, 2}, {3, 1}, {3, 3}, {3, 2}}}}};
  Selection choosed{0, 0};

  int SideOf(int owl, int part) const { return owls[owl - 1][part - 1][1]; }
  int TargetOf(int owl) const { return states[owl - 1]; }
  int OwlAtMiddle() const { return states[MIDDLE - 1]; }  // The one that is whole on the middle side.
  bool IsSelected(int owl, int part) const { return choosed == Selection{owl, part}; }

  // A press on an owl's part on the middle side; the others are ignored. With another part of the same number selected,
  // the two change sides; a selection is cleared by any press.
  Press Choose(int owl, int part);
  void TurnLeft();   // Every side one down, 1 becoming 3.
  void TurnRight();  // Every side one up, 3 becoming 1.
  void Solve();      // Keeps the selection.
  bool IsSolved() const;

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("owls", owls);
    a("choosed", choosed);
  }

 private:
  void Turn(int by);
};

}  // namespace casebook::puzzles
