// The slats of the kids' bed: eight slats in two crossing groups of four, each to be slid into a slot of its group.
// A slot takes a slat only while the slots of the other group that cross it leave room.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct BedSlats {
  struct Point {
    double x;
    double y;
  };
  // Where a slat that lies in another slat's way is let past it: into `slot`, while `other` lies in `crossing`.
  struct Pass {
    int slot;
    int other;
    int crossing;
  };

  static constexpr int SLATS = 8;  // From 1; slat n belongs in slot n.
  static constexpr int GROUP = 4;  // Slats and slots 1 to 4 make one group, 5 to 8 the other.
  // In the coordinates of the slats' parent.
  static constexpr std::array<Point, SLATS> START{
      {{151, 43}, {-132, 59}, {181, -30}, {-177, 11}, {99, -156}, {-96, 175}, {95, 162}, {-96, -177}}};
  static constexpr std::array<Point, SLATS> SLOT{
      {{67, 39}, {13, -42}, {-41, 66}, {-95, -15}, {13, 92}, {-14, 38}, {40, -16}, {-41, -70}}};

  // Slot n + 1 holds slat `states[n]`, or none for 0.
  std::vector<int> states = std::vector<int>(SLATS, 0);

  // The slot that holds the slat, or 0.
  int SlotOf(int slat) const;
  // Whether the slots that cross this one let the slat in.
  bool LetsIn(int slat, int slot) const;
  // The slat is let go over the slot of its group `target` (0 for none). It leaves the slot that it held in any case,
  // and answers whether the target has taken it; if not, it lies loose.
  bool Release(int slat, int target);
  bool IsSolved() const;
  void Solve();
  void Clear() { states.assign(SLATS, 0); }
  // A record saved with a list of another length, or with a slat that does not exist or lies in two slots, starts
  // again with empty slots.
  void Mend();

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
