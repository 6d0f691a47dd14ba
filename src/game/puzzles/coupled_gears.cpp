/*
 * Turns the gears in small coupled steps and compares their angles across the seam at pi. Step and
 * SetAll both change the stored angles and hand back each gear's start and end.
 */
#include "game/puzzles/coupled_gears.h"

#include <cmath>
#include <numbers>

namespace casebook::puzzles {

namespace {
constexpr double PI = std::numbers::pi;
// Float sums of many small steps must not push a gear exactly on a bound out of it.
constexpr double SLACK = 1e-9;
}  // namespace

double CoupledGears::Wrap(double angle) {
  // One correction is enough for a step, which moves a gear by 0.01 at most.
  if (angle > PI) return angle - 2 * PI;
  if (angle < -PI) return angle + 2 * PI;
  return angle;
}

// For 3.1 and -3.1 the plain difference is 6.2, but this gives about -0.083.
double CoupledGears::Apart(double a, double b) { return std::remainder(a - b, 2 * PI); }

std::array<CoupledGears::Turn, CoupledGears::GEARS> CoupledGears::Step(int gear, int sign) {
  std::array<Turn, GEARS> turns;
  for (int g = 0; g < GEARS; ++g) {
    // Holding gear 1 to the right takes gear 2 from 1.86 to 1.865 and gear 4 from -2.83 to -2.835.
    const double to = states[g] + sign * STEP * COUPLING[gear - 1][g];
    turns[g] = {states[g], to};
    states[g] = Wrap(to);
  }
  return turns;
}

bool CoupledGears::LinedUpWith(int reference, double tolerance) const {
  for (int g = 1; g <= GEARS; ++g)
    if (std::abs(Apart(AngleOf(g), AngleOf(reference))) > tolerance + SLACK) return false;
  return true;
}

bool CoupledGears::AllAt(double angle, double tolerance) const {
  for (double a : states)
    if (std::abs(Apart(a, angle)) > tolerance + SLACK) return false;
  return true;
}

std::array<CoupledGears::Turn, CoupledGears::GEARS> CoupledGears::SetAll(double angle) {
  std::array<Turn, GEARS> turns;
  for (int g = 0; g < GEARS; ++g) {
    turns[g] = {states[g], angle};
    states[g] = angle;
  }
  return turns;
}

}  // namespace casebook::puzzles
