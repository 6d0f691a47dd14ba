// Four coupled gears: each gear's pair of arrows turns several gears at once, each by its own factor. Angles are kept
// between -pi and pi; the turn that a step starts keeps its unwrapped end so that the picture turns on smoothly.
#pragma once

#include <array>

namespace casebook::puzzles {

struct CoupledGears {
  static constexpr int GEARS = 4;
  static constexpr double STEP = 0.01;  // Radians per step, times the coupling factor.
  // Row: the gear whose arrow is held; column: the factor by which each gear turns.
  static constexpr std::array<std::array<double, GEARS>, GEARS> COUPLING{{
      {1, 0.5, 0, -0.5},
      {0, 1, -1, 0},
      {0, 0.5, 1, -1},
      {0, 0, 0, 1},
  }};
  static constexpr std::array<double, GEARS> START{-0.48, 1.86, 0.3, -2.83};

  // One gear's turn in a step, from the angle stored before it to the unwrapped new angle.
  struct Turn {
    double from = 0;
    double to = 0;
  };

  std::array<double, GEARS> states = START;  // By gear, from 1.

  // Into [-pi, pi], as a step keeps it: one turn up or down.
  static double Wrap(double angle);
  // The shorter way round from `b` to `a`, in [-pi, pi].
  static double Apart(double a, double b);

  double AngleOf(int gear) const { return states[gear - 1]; }
  void Default() { states = START; }
  // One step of the held arrow of `gear`, sign +1 for right and -1 for left.
  std::array<Turn, GEARS> Step(int gear, int sign);
  // Every gear within `tolerance` of gear `reference`, both bounds included, measured the shorter way round.
  bool LinedUpWith(int reference, double tolerance) const;
  // Every gear within `tolerance` of `angle`, likewise.
  bool AllAt(double angle, double tolerance) const;
  // Every gear to `angle`; the turns from where they stood.
  std::array<Turn, GEARS> SetAll(double angle);

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
