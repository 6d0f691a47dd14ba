#include "playtest/shooter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "host/display.h"
#include "host/engine.h"
#include "host/object.h"
#include "host/pointer.h"
#include "playtest/failure.h"
#include "playtest/player.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using host::Vec2;

constexpr double LONGEST_FIGHT = 900;    // Game seconds of shooting before the player gives up.
constexpr std::size_t SPEED_LOOKS = 12;  // Over which a picture's speed is seen.
constexpr double TRAIL_SPACING = 2;      // Between the remembered points of the track.
constexpr double TRAIL_DIRECTION = 8;    // The length of track that gives its direction beyond its known end.
constexpr double COLUMN_STEP = 4;        // Between the columns that are weighed.
constexpr double SPOT_STEP = 10;         // Up a column, in search of a place that takes the press.
constexpr double SETTLE = 0.03;          // For the loaded picture to follow the pointer.
constexpr int FOLLOW_FRAMES = 10;
constexpr double RETRY = 0.1;       // After a press that fired nothing.
constexpr int REFUSED_FRAMES = 3;   // Without a shot in flight after a press.
constexpr double SHOT_WATCH = 0.1;  // Seen for so long, a shot's speed is known.
constexpr double LONGEST_FLIGHT = 3;
constexpr double SHOWN = 0.9;       // Alpha below which a fading picture has gone.
constexpr double NEIGHBOURS = 1.5;  // Diameters apart at most, pictures of the chain touch.
constexpr double GROWN = 0.99;      // The loaded picture's scale once it can be seen.

double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Seen {
  std::string name;
  Vec2 at;
  std::string picture;
  double speed = 0;       // Px per second along the track.
  std::size_t along = 0;  // The nearest remembered point of the track.
};

class Shooter {
 public:
  Shooter(Player& player, ShootingRange range) : player_(player), range_(std::move(range)) {}

  void Run(const std::function<std::string()>& obstacle) {
    const double give_up = player_.Time() + LONGEST_FIGHT;
    for (std::string left = obstacle(); !left.empty(); left = obstacle()) {
      if (player_.Time() > give_up) {
        throw Failure("shot for " + FormatNumber(LONGEST_FIGHT) + " s, and still " + left);
      }
      std::vector<Seen> chain = Look();
      if (ReadyToShoot(chain)) {
        Shoot(chain);
      } else {
        player_.Wait(FRAME_TIME);
      }
    }
  }

 private:
  host::Object Get(const std::string& name) const { return player_.engine().scene[name]; }

  // What the chain shows now; a picture that fades away has gone.
  std::vector<Seen> Look() {
    const double now = player_.Time();
    std::vector<Seen> chain;
    std::map<std::string, double> alphas;
    std::map<std::string, Vec2> positions;
    if (const host::Object hub = Get(range_.chain); hub.Exists() && hub.Visible()) {
      for (const std::string& name : hub.Children()) {
        const host::Object picture = Get(name);
        if (!picture.Visible()) continue;
        const double alpha = picture.Alpha();
        const auto before = alphas_.find(name);
        alphas[name] = alpha;
        if (alpha < SHOWN && before != alphas_.end() && alpha <= before->second) continue;
        chain.push_back({.name = name, .at = picture.StagePosition(), .picture = picture.Res()});
        positions[name] = chain.back().at;
      }
    }
    alphas_ = std::move(alphas);
    looks_.emplace_back(now, std::move(positions));
    if (looks_.size() > SPEED_LOOKS) looks_.pop_front();
    MeasureSpeeds(chain, now);
    FollowTheFront(chain);
    WatchTheShot(now);
    return chain;
  }

  void MeasureSpeeds(std::vector<Seen>& chain, double now) {
    double fastest = 0;
    std::vector<bool> known(chain.size(), false);
    for (std::size_t i = 0; i < chain.size(); ++i) {
      for (const auto& [time, positions] : looks_) {
        const auto then = positions.find(chain[i].name);
        if (then == positions.end() || now - time <= 0) continue;
        chain[i].speed = Distance(chain[i].at, then->second) / (now - time);
        known[i] = true;
        fastest = std::max(fastest, chain[i].speed);
        break;
      }
    }
    // A picture that has just come rolls with the chain.
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (!known[i]) chain[i].speed = fastest;
    }
  }

  // The front of the chain draws the track as it rolls on; all that follows it keeps to the same track.
  void FollowTheFront(const std::vector<Seen>& chain) {
    if (trail_.empty()) {
      if (chain.size() == 1) Remember(chain.front());
      return;
    }
    const auto front = std::ranges::find(chain, front_, &Seen::name);
    if (front != chain.end()) {
      if (Distance(front->at, trail_.back()) >= TRAIL_SPACING && IsAhead(front->at)) Remember(*front);
      return;
    }
    for (const Seen& seen : chain) {
      if (Distance(seen.at, trail_.back()) < Diameter() / 2 && IsAhead(seen.at)) {
        front_ = seen.name;
        if (Distance(seen.at, trail_.back()) >= TRAIL_SPACING) Remember(seen);
        return;
      }
    }
  }

  void Remember(const Seen& front) {
    front_ = front.name;
    lengths_.push_back(trail_.empty() ? 0 : lengths_.back() + Distance(trail_.back(), front.at));
    trail_.push_back(front.at);
  }

  // The direction in which the track goes on past its known end.
  Vec2 Onwards() const {
    if (trail_.size() < 2) return {0, 0};
    std::size_t from = trail_.size() - 1;
    while (from > 0 && lengths_.back() - lengths_[from] < TRAIL_DIRECTION) --from;
    const Vec2 way = trail_.back() - trail_[from];
    const double length = std::hypot(way.x, way.y);
    return length > 0 ? Vec2{way.x / length, way.y / length} : Vec2{0, 0};
  }

  bool IsAhead(Vec2 point) const {
    const Vec2 way = Onwards();
    const Vec2 off = point - trail_.back();
    return trail_.size() < 2 || way.x * off.x + way.y * off.y > 0;
  }

  std::size_t NearestOnTrail(Vec2 point) const {
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < trail_.size(); ++i) {
      if (const double d = Distance(point, trail_[i]); d < best) best = d, nearest = i;
    }
    return nearest;
  }

  // Where a picture now at that point of the track will be after it has rolled so far.
  Vec2 Along(std::size_t from, double distance) const {
    const double length = lengths_[from] + distance;
    if (length >= lengths_.back()) {
      const Vec2 way = Onwards();
      const double beyond = length - lengths_.back();
      return trail_.back() + Vec2{way.x * beyond, way.y * beyond};
    }
    const auto next = std::ranges::upper_bound(lengths_, length);
    const auto i = static_cast<std::size_t>(next - lengths_.begin());
    const double part = (length - lengths_[i - 1]) / (lengths_[i] - lengths_[i - 1]);
    return trail_[i - 1] + (trail_[i] - trail_[i - 1]) * part;
  }

  void WatchTheShot(double now) {
    const host::Object shot = Get(range_.shot);
    if (!shot.Exists()) {
      shot_first_seen_.reset();
      return;
    }
    const Vec2 at = shot.StagePosition();
    if (!shot_first_seen_) {
      shot_first_seen_ = {at, now};
    } else if (const double time = now - shot_first_seen_->second; time >= SHOT_WATCH) {
      shot_velocity_ = (at - shot_first_seen_->first) * (1 / time);
    }
  }

  double Diameter() const { return Get(range_.loaded).DrawnSize().x; }

  bool ReadyToShoot(const std::vector<Seen>& chain) const {
    const host::Object loaded = Get(range_.loaded);
    return !trail_.empty() && !chain.empty() && !Get(range_.shot).Exists() && player_.Time() >= next_try_ &&
           loaded.Exists() && !loaded.Res().empty() && loaded.Scale().x >= GROWN;
  }

  struct Column {
    double x = 0;
    int score = 0;         // 2 where the shot joins a pair like it, 1 beside one like it, 0 none.
    double along = 0;      // Of the picture that it meets: the farther along, the more urgent.
    double clearance = 0;  // From the nearest picture of the chain, for a shot that meets none.
    bool meets = false;
  };

  void Shoot(std::vector<Seen>& chain) {
    for (Seen& seen : chain) seen.along = NearestOnTrail(seen.at);
    std::vector<Column> columns = Weigh(chain);
    // The best first: a shot that bursts, then one that pairs, then one that meets nothing.
    std::ranges::sort(columns, [](const Column& a, const Column& b) {
      if (a.score != b.score) return a.score > b.score;
      if (a.meets != b.meets) return !a.meets;
      if (a.meets) return a.along > b.along;
      return a.clearance > b.clearance;
    });
    for (const Column& column : columns) {
      if (const std::optional<Vec2> spot = PressSpot(column.x)) return Fire(*spot);
    }
    next_try_ = player_.Time() + RETRY;
  }

  std::vector<Column> Weigh(const std::vector<Seen>& chain) const {
    const double diameter = Diameter();
    const Vec2 origin = Get(range_.loaded).StagePosition();
    const double half_width = player_.engine().display.StageWidth() / 2;
    const double lead = SETTLE + 3 * FRAME_TIME;  // From this look to the press.

    std::vector<Column> columns;
    for (double x = host::STAGE_CENTRE.x - half_width + diameter / 2; x <= host::STAGE_CENTRE.x + half_width - 1;
         x += COLUMN_STEP) {
      columns.push_back({.x = x, .clearance = std::numeric_limits<double>::max()});
    }
    if (!shot_velocity_) {
      // A first shot, to see how fast shots fly: where no picture is near.
      for (Column& column : columns) {
        for (const Seen& seen : chain) column.clearance = std::min(column.clearance, std::abs(seen.at.x - column.x));
      }
      return columns;
    }

    // The chain frame by frame over the shot's flight, and its order from the front.
    std::vector<std::vector<Vec2>> ahead(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
      for (double t = FRAME_TIME; t <= LONGEST_FLIGHT; t += FRAME_TIME) {
        ahead[i].push_back(Along(chain[i].along, chain[i].speed * (lead + t)));
      }
    }
    std::vector<std::size_t> order(chain.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, std::ranges::greater{}, [&](std::size_t i) { return chain[i].along; });
    const auto alike_beside = [&](std::size_t i) {
      const auto place = std::ranges::find(order, i) - order.begin();
      for (const auto other : {place - 1, place + 1}) {
        if (other < 0 || other >= static_cast<std::ptrdiff_t>(order.size())) continue;
        const Seen& neighbour = chain[order[static_cast<std::size_t>(other)]];
        if (neighbour.picture == chain[i].picture && Distance(neighbour.at, chain[i].at) < NEIGHBOURS * diameter) {
          return true;
        }
      }
      return false;
    };

    const std::string loaded = Get(range_.loaded).Res();
    for (Column& column : columns) {
      for (std::size_t frame = 0; frame < ahead.front().size() && !column.meets; ++frame) {
        const Vec2 shot = Vec2{column.x, origin.y} + *shot_velocity_ * (FRAME_TIME * static_cast<double>(frame + 1));
        if (shot.y < -diameter) break;
        for (std::size_t i = 0; i < chain.size(); ++i) {
          const double apart = Distance(shot, ahead[i][frame]);
          column.clearance = std::min(column.clearance, apart);
          if (apart >= diameter) continue;
          column.meets = true;
          column.along = static_cast<double>(chain[i].along);
          if (chain[i].picture == loaded) column.score = alike_beside(i) ? 2 : 1;
          break;
        }
      }
    }
    return columns;
  }

  // Whether a press there lands on the board on which the chain rolls: the chain's parent or anything in it.
  bool IsOnTheBoard(const std::string& hit) const {
    const std::string board = Get(range_.chain).Parent();
    for (std::string name = hit; !name.empty(); name = Get(name).Parent()) {
      if (name == board) return true;
    }
    return false;
  }

  // The lowest place above the loaded picture, at that column, where a press lands on the board.
  std::optional<Vec2> PressSpot(double x) const {
    const double from = Get(range_.loaded).StagePosition().y - Diameter();
    for (double y = from; y > 0; y -= SPOT_STEP) {
      if (IsOnTheBoard(player_.engine().pointer.HitTest({x, y}))) return Vec2{x, y};
    }
    return std::nullopt;
  }

  void Fire(Vec2 spot) {
    player_.Move(spot);
    player_.Wait(SETTLE);
    for (int frame = 0; frame < FOLLOW_FRAMES && std::abs(Get(range_.loaded).StagePosition().x - spot.x) > 1; ++frame) {
      player_.Wait(FRAME_TIME);
    }
    player_.Press();
    player_.Release();
    for (int frame = 0; frame < REFUSED_FRAMES; ++frame) {
      if (Get(range_.shot).Exists()) return;
      player_.Wait(FRAME_TIME);
    }
    if (!Get(range_.shot).Exists()) next_try_ = player_.Time() + RETRY;
  }

  Player& player_;
  const ShootingRange range_;
  std::deque<std::pair<double, std::map<std::string, Vec2>>> looks_;
  std::map<std::string, double> alphas_;
  std::vector<Vec2> trail_;
  std::vector<double> lengths_;  // Along the trail to each of its points.
  std::string front_;
  std::optional<std::pair<Vec2, double>> shot_first_seen_;
  std::optional<Vec2> shot_velocity_;
  double next_try_ = 0;
};

}  // namespace

void ShootUntil(Player& player, const ShootingRange& range, const std::function<std::string()>& obstacle) {
  Shooter(player, range).Run(obstacle);
}

}  // namespace playtest
