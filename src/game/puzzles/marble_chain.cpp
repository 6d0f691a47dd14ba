/*
 * Rolls a chain of balls along a path of evenly spaced points, takes in shots and bursts runs of
 * one colour. Ball 1 is the front one and new balls join at the back. A gap k lies between balls k
 * and k + 1; gaps_ is kept ascending, and the part ahead of a gap waits until the part behind
 * reaches it. While insert_ is not 0, it is the ball that was hit, and the shot's ball is the next
 * one. Step drives all this, and its order matters.
 */
#include "game/puzzles/marble_chain.h"

#include <algorithm>
#include <cmath>

namespace casebook::puzzles {
namespace {

using Point = MarbleChain::Point;

const std::vector<Point> WAYPOINTS{
    {511, 283}, {515, 328}, {532, 363}, {564, 399}, {616, 423}, {668, 436}, {725, 443}, {774, 440}, {832, 430},
    {877, 412}, {922, 375}, {946, 337}, {960, 295}, {959, 223}, {931, 171}, {876, 137}, {806, 147}, {749, 181},
    {710, 242}, {688, 307}, {665, 355}, {615, 397}, {551, 419}, {486, 432}, {403, 427}, {322, 417}, {252, 393},
    {188, 366}, {121, 317}, {84, 273},  {62, 220},  {66, 169},  {87, 119},  {125, 85},  {180, 53},  {240, 36},
    {302, 35},  {362, 40},  {430, 58},  {476, 90},  {503, 144}, {509, 187}, {509, 222}};

}  // namespace

const std::vector<Point>& MarbleChain::Path() {
  static const std::vector<Point> path = Split(WAYPOINTS);
  return path;
}

// Each segment gives only whole steps. The first is about 45.2 px long, so at 1.5 px it gives 30
// points and stops some 0.2 px short. A segment shorter than one step gives no point, and the
// division by length is then never reached.
std::vector<Point> MarbleChain::Split(const std::vector<Point>& waypoints) {
  std::vector<Point> points;
  if (waypoints.empty()) return points;
  points.push_back(waypoints.front());
  Point a = waypoints.front();
  for (std::size_t next = 1; next < waypoints.size(); ++next) {
    const Point b = waypoints[next];
    const double length = Distance(a, b);
    const int count = static_cast<int>(length / POINT_DISTANCE);
    for (int j = 1; j <= count; ++j) {
      const double along = POINT_DISTANCE * j / length;
      points.push_back({a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along});
    }
    a = points.back();  // The next segment starts from here, not from the waypoint: every step stays 1.5 px.
  }
  return points;
}

double MarbleChain::Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

int MarbleChain::NewBout(const Draw& draw) {
  Clear();
  record_.balls_points = POINTS_TO_WIN;
  return Feed(draw);
}

void MarbleChain::Clear() {
  balls_.clear();
  gaps_.clear();
  insert_ = 0;
  // Ids start over, so the first ball fed afterwards has id 1.
  record_.last_ball_id = 0;
}

// Goes by the clock: a shot whose flight time is up no longer blocks, even before Step has cleared
// it. After a hit, the slide must end first.
bool MarbleChain::CanFire(double now) const { return !ShotAt(now) && now >= slide_ends_; }

bool MarbleChain::Fire(Point from, double now, const Draw& draw) {
  if (!CanFire(now)) return false;
  // The shot takes the loaded colour before the next one is drawn. It flies straight up or down,
  // as x stays the same.
  shot_ = Shot{.color = record_.loaded_ball_color, .from = from, .to = {from.x, SHOT_END_Y}, .fired_at = now};
  record_.loaded_ball_color = draw();
  return true;
}

std::optional<Point> MarbleChain::ShotAt(double now) const {
  if (!shot_ || now - shot_->fired_at >= FLIGHT_TIME) return std::nullopt;
  // A time before the shot counts as 0, so the point never lies behind the start.
  const double along = std::max(0.0, now - shot_->fired_at) / FLIGHT_TIME;
  return Point{shot_->from.x + (shot_->to.x - shot_->from.x) * along,
               shot_->from.y + (shot_->to.y - shot_->from.y) * along};
}

// Advances the chain by one tick. Gaps and insertions are settled before the balls roll, and the
// shot is tested against their new places.
MarbleChain::StepReport MarbleChain::Step(double now, const Draw& draw) {
  StepReport report;
  const int last_point = static_cast<int>(Path().size());
  if (!balls_.empty() && B(1).pos >= last_point) {
    report.lost = true;
    return report;
  }

  // Gaps close where the part behind has rolled up to the part that waits.
  for (int g = static_cast<int>(gaps_.size()) - 1; g >= 0; --g) {
    if (g >= static_cast<int>(gaps_.size())) continue;  // A burst meanwhile took some.
    const int k = gaps_[static_cast<std::size_t>(g)];
    // A gap after the last ball has nothing behind it yet; it stays until newly fed balls roll up.
    if (k + 1 > Count() || Apart(k + 1, k) > GAP_CLOSES) continue;
    gaps_.erase(gaps_.begin() + g);
    // Only the section just reached starts to move. With gaps {3, 7}, closing 7 sets balls 4 to 7
    // rolling, while 1 to 3 wait for their own gap.
    const int front = LastGapBelow(k) + 1;
    bool restart = false;
    if (insert_ > 0 && insert_ + 1 >= front && insert_ + 1 <= k) {
      SetMoving(k + 1, Count(), false);  // The shot's ball still waits for room ahead of them.
      restart = true;
    } else {
      SetMoving(front, k, true);
    }
    // Two parts that meet in one colour may form a run long enough to burst.
    if (B(k + 1).color == B(k).color) CheckSameBalls(k + 1, B(k).color, restart, report);
  }

  // The insertion is over once the balls ahead have rolled a full diameter away from the shot's
  // ball.
  if (insert_ > 0 && insert_ + 1 <= Count() && Apart(insert_ + 1, insert_) >= DIAMETER) InsertBallsEnd(report);

  for (Ball& ball : balls_) {
    if (!ball.move) continue;
    ball.pos = std::min(ball.pos + 1, last_point);
    report.rolled.push_back(ball.id);
  }

  if (shot_ && !ShotAt(now)) {
    shot_.reset();
    report.shot_gone = true;
  }
  if (const std::optional<Point> at = ShotAt(now)) {
    // The first ball in reach from the front takes the shot, and the loop must stop there, as
    // InsertBalls has cleared the shot.
    for (int i = 1; i <= Count(); ++i) {
      if (Distance(*at, At(B(i))) >= DIAMETER) continue;
      slide_ends_ = now + SLIDE_TIME;
      InsertBalls(i, *at, report);
      report.shot_gone = true;
      break;
    }
  }

  if (balls_.empty() || Distance(At(balls_.back()), Path().front()) >= DIAMETER) report.fed = Feed(draw);
  return report;
}

void MarbleChain::SetMoving(int first, int last, bool move) {
  for (int i = std::max(first, 1); i <= std::min(last, Count()); ++i) B(i).move = move;
}

// Relies on the ascending order. With gaps {3, 7}, ball 5 gets 3, so its section starts at 4; with
// no gap below, 0 makes it start at ball 1.
int MarbleChain::LastGapBelow(int index) const {
  int found = 0;
  for (int gap : gaps_) {
    if (gap < index) found = gap;
  }
  return found;
}

// A gap at the index itself counts, as that ball is the last of its section. 0 means that the
// section runs to the end of the chain.
int MarbleChain::FirstGapFrom(int index) const {
  for (int gap : gaps_) {
    if (gap >= index) return gap;
  }
  return 0;
}

int MarbleChain::Feed(const Draw& draw) {
  const int id = ++record_.last_ball_id;
  balls_.push_back({.id = id, .color = draw(), .pos = 1, .move = true});
  return id;
}

// The new ball starts on the place of the one it hit, directly behind it. If ball 4 of a chain
// with gap 6 is hit, the new one is ball 5, the gap becomes 7, balls 5 to 7 stop and 1 to 4 roll
// on.
void MarbleChain::InsertBalls(int hit, Point at, StepReport& report) {
  insert_ = hit;
  const int color = shot_->color;
  shot_.reset();
  const int id = ++record_.last_ball_id;
  balls_.insert(balls_.begin() + hit, Ball{.id = id, .color = color, .pos = B(hit).pos, .move = true});
  for (int& gap : gaps_) {
    if (gap >= hit) ++gap;
  }
  const int section_end = FirstGapFrom(hit);
  const int front = LastGapBelow(hit) + 1;
  SetMoving(hit + 1, section_end > 0 ? section_end : Count(), false);  // The shot's ball and the rest of its section.
  SetMoving(front, hit, true);                                         // Ahead of it, to open room.
  report.hit = Hit{.id = id, .from = at, .to = At(B(hit))};
}

void MarbleChain::InsertBallsEnd(StepReport& report) {
  const int shot = insert_ + 1;
  if (FirstGapFrom(shot) > 0) {
    SetMoving(1, insert_, false);  // A gap behind: the section goes back to waiting.
  } else {
    SetMoving(shot, Count(), true);
  }
  // Cleared before the check, so a burst that follows does not treat the insertion as still going
  // on.
  insert_ = 0;
  if (shot <= Count()) CheckSameBalls(shot, B(shot).color, false, report);
}

// Looks both ways from the ball for its colour, never across a gap, and bursts the run if it has
// at least BURST balls.
void MarbleChain::CheckSameBalls(int ball, int color, bool restart, StepReport& report) {
  if (ball < 1 || ball > Count() || B(ball).color != color) return;
  const int back_gap = ball == Count() ? 0 : FirstGapFrom(ball);
  const int back = back_gap > 0 ? back_gap : Count();
  const int front = ball == 1 ? 1 : LastGapBelow(ball) + 1;
  int first = ball;
  while (first - 1 >= front && B(first - 1).color == color) --first;
  int last = ball;
  while (last + 1 <= back && B(last + 1).color == color) ++last;
  if (last - first + 1 < BURST) return;

  if (insert_ > 0 && insert_ + 1 >= first && insert_ + 1 <= last) restart = true;
  // Must come before the deletion, while the indices still fit.
  if (restart) SetMoving(ball, Count(), true);
  ++report.bursts_sounded;
  DeleteBalls(first, last, report);
}

void MarbleChain::DeleteBalls(int first, int last, StepReport& report) {
  const int length = last - first + 1;
  // The places are noted before the balls are erased.
  for (int i = first; i <= last; ++i) report.bursts.push_back({B(i).id, At(B(i))});
  balls_.erase(balls_.begin() + (first - 1), balls_.begin() + last);
  record_.balls_points = std::max(0, record_.balls_points - length);

  int still_moving_from = 1;
  bool end_insertion = false;
  if (insert_ > 0) {
    const int shot = insert_ + 1;
    if (shot >= first && shot <= last) {
      insert_ = 0;  // The shot's own ball burst.
    } else if (shot < first) {
      still_moving_from = shot;  // The hit ball and those ahead of it go on opening room.
    } else {
      // If balls 1 to 3 burst while insert_ is 3, it drops to 0: nothing is left ahead to make
      // room, so the insertion ends below.
      insert_ -= length;
      end_insertion = insert_ == 0;  // The ball that it hit burst.
    }
  }

  // A burst at the front gives 0: no part is left ahead, so no gap arises.
  int gap = first - 1;
  // With gaps {3, 8} and balls 4 to 6 burst, 8 becomes 5 and 3 already marks the hole, so the
  // result is {3, 5}. Gaps inside the run go with it.
  for (int g = static_cast<int>(gaps_.size()) - 1; g >= 0; --g) {
    int& index = gaps_[static_cast<std::size_t>(g)];
    if (index > last) {
      index -= length;
    } else if (index >= first) {
      gaps_.erase(gaps_.begin() + g);
    } else {
      if (index == gap) gap = 0;  // The hole joins the gap ahead of it.
      break;
    }
  }
  if (gap > 0) {
    gaps_.insert(std::ranges::upper_bound(gaps_, gap), gap);
    SetMoving(still_moving_from, gap, false);  // The part ahead of the hole waits.
  }
  // Comes last, because it may burst another run and needs the balls and gaps in their final
  // order.
  if (end_insertion) InsertBallsEnd(report);
}

}  // namespace casebook::puzzles
