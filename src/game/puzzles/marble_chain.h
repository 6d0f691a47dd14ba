// The last stage of the boss fight: coloured balls roll in a chain along a winding path, and shots from below join the
// chain where they meet it. Three or more touching balls of one colour within one section burst. A burst in the middle
// leaves a gap: the part ahead waits until the part behind rolls up to it, and where the two balls that meet share a
// colour, the test runs again. The front ball reaching the path's end loses the bout.
//
// Time is the caller's: each step and each shot is given the moment at which it happens, so that the speed of the chain
// follows the exact accounting of the step timer (one point per step, 1/60 s in the first bout, 0.013 s in the
// second), and a shot's flight of 1.5 s is crossed by as many steps as the host's timers give it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace casebook::puzzles {

class MarbleChain {
 public:
  struct Point {
    double x = 0;
    double y = 0;
  };
  using Draw = std::function<int()>;  // A colour from 1 to `COLOURS`, each as likely.

  static constexpr double DIAMETER = 48;                           // Hit distance, room for a shot, feeding distance.
  static constexpr double POINT_DISTANCE = 1.5;                    // Between neighbouring points of the path.
  static constexpr double GAP_CLOSES = DIAMETER + POINT_DISTANCE;  // At this distance or closer.
  static constexpr int BURST = 3;
  static constexpr int COLOURS = 5;  // 1 blue, 2 green, 3 yellow, 4 purple, 5 red.
  static constexpr double FIRST_BOUT_STEP = 0.0166666675;
  static constexpr double SECOND_BOUT_STEP = 0.013;
  static constexpr double FLIGHT_TIME = 1.5;  // Of every shot, whatever its length.
  static constexpr double SHOT_END_Y = -50;   // Every shot flies straight up, off the top of the screen.
  static constexpr double SLIDE_TIME = 0.2;   // Of a shot's ball into the chain; no shot meanwhile.
  static constexpr int POINTS_TO_WIN = 18;

  struct Ball {
    int id = 0;
    int color = 0;
    int pos = 1;  // On the path, from 1.
    bool move = true;
  };

  // What the chain keeps of a bout in the saved game.
  struct Record {
    int stage = 1;  // The path; there is one.
    int last_ball_id = 0;
    int loaded_ball_color = 1;
    int balls_points = POINTS_TO_WIN;  // Still needed.

    template <class A>
    void Fields(A& a) {
      a("stage", stage);
      a("last_ball_id", last_ball_id);
      a("loaded_ball_color", loaded_ball_color);
      a("balls_points", balls_points);
    }
  };

  // What one step did, for the screen to follow.
  struct Burst {
    int id;
    Point at;
  };
  struct Hit {
    int id;      // Of the shot's new ball.
    Point from;  // Where the shot was.
    Point to;    // The path point of the ball it hit, on which the new ball waits.
  };
  struct StepReport {
    bool lost = false;
    std::vector<int> rolled;  // The balls that advanced one point.
    std::optional<Hit> hit;
    bool shot_gone = false;  // The shot in flight has ended, by a hit or past the top of the screen.
    std::vector<Burst> bursts;
    int bursts_sounded = 0;  // How many runs burst.
    std::optional<int> fed;  // A new ball at the path's start.
  };
  struct Shot {
    int color = 0;
    Point from;
    Point to;
    double fired_at = 0;
  };

  // The one path, split into points 1.5 px apart from its waypoints.
  static const std::vector<Point>& Path();
  static std::vector<Point> Split(const std::vector<Point>& waypoints);
  static double Distance(Point a, Point b);

  MarbleChain() = default;
  explicit MarbleChain(const Record& record) : record_(record) {}

  const Record& record() const { return record_; }
  Record& record() { return record_; }
  const std::vector<Ball>& balls() const { return balls_; }
  const std::vector<int>& gaps() const { return gaps_; }
  int inserting() const { return insert_; }  // The index of the ball that a shot hit, while its ball waits; else 0.
  const std::optional<Shot>& shot() const { return shot_; }
  Point At(const Ball& ball) const { return Path()[static_cast<std::size_t>(ball.pos - 1)]; }

  // A new bout: an empty chain, 18 points to win, a first ball at the start. A shot in flight flies on.
  int NewBout(const Draw& draw);
  // Ends the bout's chain without a new one (at a loss or before the win). The shot flies on.
  void Clear();

  // Whether a press may fire: no shot flies and no shot's ball slides into the chain.
  bool CanFire(double now) const;
  // Fires the loaded colour from `from` straight up, and loads a new one. Nothing when it may not.
  bool Fire(Point from, double now, const Draw& draw);
  std::optional<Point> ShotAt(double now) const;  // Where the shot in flight is.
  void EndShot() { shot_.reset(); }

  // One step of the chain, at `now`.
  StepReport Step(double now, const Draw& draw);

 private:
  Ball& B(int index) { return balls_[static_cast<std::size_t>(index - 1)]; }
  int Count() const { return static_cast<int>(balls_.size()); }
  double Apart(int a, int b) { return Distance(At(B(a)), At(B(b))); }
  void SetMoving(int first, int last, bool move);
  int LastGapBelow(int index) const;  // The largest gap index below it, or 0.
  int FirstGapFrom(int index) const;  // The smallest gap index of it or more, or 0.
  int Feed(const Draw& draw);
  void InsertBalls(int hit, Point at, StepReport& report);
  void InsertBallsEnd(StepReport& report);
  void CheckSameBalls(int ball, int color, bool restart, StepReport& report);
  void DeleteBalls(int first, int last, StepReport& report);

  Record record_;
  std::vector<Ball> balls_;  // From the front, the ball farthest along.
  std::vector<int> gaps_;    // Ascending: a gap lies behind each of these balls, and its section waits.
  int insert_ = 0;
  std::optional<Shot> shot_;
  double slide_ends_ = -1;
};

}  // namespace casebook::puzzles
