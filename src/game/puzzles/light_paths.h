// The light-path device: three panels of points. On each the player draws light from a point over its neighbours of
// the same colour, through the crossing points that several paths share, to the path's other end. The first panel
// has one path that crosses its centre four times, the second two paths and the third four.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace casebook::puzzles {

struct LightPoint {
  int i = 0;  // The row, from 1.
  int j = 0;  // The column, from 1.

  friend bool operator==(LightPoint, LightPoint) = default;
};

// The colour of a point: the path that it belongs to, or a crossing that paths pass.
enum class Light { Red, Green, Red2, Green2, Cross, Cross2 };

struct LightPath {
  Light colour = Light::Red;
  std::array<LightPoint, 2> ends;
  std::vector<LightPoint> crossings;  // That it must pass.
};

// One stroke, from the press on its first point to the moment it is judged. It is not saved.
class LightStroke {
 public:
  static constexpr int MOST = 4;  // Points in a row or a column.

  LightStroke() = default;
  LightStroke(int stage, LightPoint first);

  // What entering a point did.
  struct Entry {
    bool ends = false;               // A point of another colour: the stroke is over, and is to be judged.
    bool counted = false;            // The stroke has passed the point once more.
    bool lit = false;                // The point lights up, reached from a neighbour.
    std::optional<LightPoint> from;  // The light has been drawn from there to the point.
  };
  Entry Enter(LightPoint point);
  void Cancel();  // Dragged out of the field: it counts for nothing.

  bool IsOpen() const { return open_; }  // Begun, and not yet judged.
  int Stage() const { return stage_; }
  LightPoint First() const { return first_; }
  LightPoint Last() const { return last_; }
  Light Colour() const { return colour_; }
  int Visits(LightPoint point) const;
  bool IsMarked(LightPoint point) const;
  bool IsClosed(LightPoint point) const;  // The light has entered it, and no stroke enters it again.

 private:
  friend struct LightPaths;

  int stage_ = 0;
  LightPoint first_;
  LightPoint last_;
  Light colour_ = Light::Red;
  bool open_ = false;
  std::array<std::array<int, MOST>, MOST> visits_{};
  std::array<std::array<bool, MOST>, MOST> marks_{};
  std::array<std::array<bool, MOST>, MOST> closed_{};
};

struct LightPaths {
  static constexpr int STAGES = 3;

  static int Size(int stage);  // Points in a row: 3, 4, 4.
  static Light ColourOf(int stage, LightPoint point);
  static bool IsCrossing(int stage, LightPoint point);
  static const std::vector<LightPath>& Paths(int stage);
  static bool AreNeighbours(LightPoint a, LightPoint b);  // Side by side or corner to corner.
  static bool IsDiagonal(LightPoint a, LightPoint b);

  int Stage() const;                       // 1 to 3, whatever a save says.
  bool IsDone(int stage, int path) const;  // Path from 0, in the order of `Paths`.
  bool IsOff(LightPoint point) const;      // A point of a finished path of the stage in play, which takes no stroke.

  enum class Verdict {
    Nothing,  // The stroke completed nothing, or had already been judged.
    Path,     // It completed a path, and the panel has more.
    Stage,    // It completed the panel; `Advance` follows once the panel has gone.
    Won,      // It completed the last panel.
  };
  // Each stroke is judged once: asked again, it answers Nothing.
  Verdict Judge(LightStroke& stroke);
  void Advance();  // To the next panel, never past the last.
  void Solve();
  bool IsSolved() const;  // Every path of the last panel is done.

  std::vector<int> device;  // Says that the record has been filled in.
  int stage = 1;
  int stage_2_red = 0;
  int stage_2_green = 0;
  int stage_3_red_1 = 0;
  int stage_3_green_1 = 0;
  int stage_3_red_2 = 0;
  int stage_3_green_2 = 0;

  template <class A>
  void Fields(A& a) {
    a("device", device);
    a("device_stage", stage);  // The record's own "stage" belongs to the boss fights.
    a("stage_2_red", stage_2_red);
    a("stage_2_green", stage_2_green);
    a("stage_3_red_1", stage_3_red_1);
    a("stage_3_green_1", stage_3_green_1);
    a("stage_3_red_2", stage_3_red_2);
    a("stage_3_green_2", stage_3_green_2);
  }

 private:
  int* Flag(int stage, int path);
  const int* Flag(int stage, int path) const;
  bool Completes(const LightStroke& stroke, int path) const;
};

}  // namespace casebook::puzzles
