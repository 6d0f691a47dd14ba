#include "desktop/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <string_view>

namespace desktop {
namespace {

using host::Vec2;

enum class Path {
  Drift,  // From anywhere in the effect's area, upwards.
  Burst,  // Outwards from its middle.
  Orbit   // Around its middle.
};

struct Look {
  std::string_view word;  // Of the resource's name.
  Path path = Path::Drift;
  MoteShape shape = MoteShape::Star;
  host::Color color;
  int count = 0;
  double life = 1;    // Of a mote, in seconds.
  double size = 0;    // Of the largest mote.
  double travel = 0;  // How far a mote gets, or the radius of its orbit.
  double alpha = 1;
  bool additive = true;
};

constexpr host::Color GOLD{1, 0.91, 0.66};
constexpr host::Color ICE{0.72, 0.88, 1};
constexpr host::Color FLAME{1, 0.55, 0.18};
constexpr host::Color ASH{0.85, 0.85, 0.9};

// The first whose word is in the name.
constexpr Look LOOKS[] = {
    {"flash", Path::Burst, MoteShape::Star, GOLD, 14, 0.5, 56, 70},
    {"smoke", Path::Drift, MoteShape::Puff, ASH, 8, 1.2, 70, 40, 0.35, false},
    {"steam", Path::Drift, MoteShape::Puff, ASH, 8, 1.8, 70, 80, 0.3, false},
    {"fire", Path::Drift, MoteShape::Puff, FLAME, 12, 0.8, 44, 50, 0.7},
    {"selection", Path::Burst, MoteShape::Star, GOLD, 14, 0.7, 32, 60},
    {"hint", Path::Orbit, MoteShape::Star, GOLD, 18, 0.9, 32, 48},
    {"task", Path::Burst, MoteShape::Star, GOLD, 12, 0.6, 28, 55},
    {"collect", Path::Burst, MoteShape::Star, GOLD, 16, 0.8, 36, 80},
    {"ho_", Path::Drift, MoteShape::Star, ICE, 16, 1.5, 32, 26},
    {"_ho", Path::Drift, MoteShape::Star, ICE, 16, 1.5, 32, 26},
    {"", Path::Drift, MoteShape::Star, GOLD, 5, 1.9, 30, 10},
};

constexpr double MOTE_SIZE = 48;
constexpr double ORBIT_SPEED = 2;  // Radians a second.

constexpr std::string_view HALO = R"(
  <radialGradient id='g' gradientUnits='userSpaceOnUse' cx='24' cy='24' r='24'>
    <stop offset='0' stop-color='#fff' stop-opacity='0.9'/><stop offset='0.35' stop-color='#fff' stop-opacity='0.4'/>
    <stop offset='0.7' stop-color='#fff' stop-opacity='0.1'/><stop offset='1' stop-color='#fff' stop-opacity='0'/>
  </radialGradient>
  <circle cx='24' cy='24' r='24' fill='url(#g)'/>)";
constexpr std::string_view RAYS = "<path d='M24 0Q25 23 48 24Q25 25 24 48Q23 25 0 24Q23 23 24 0Z' fill='#fff'/>";

const Look& LookOf(std::string_view res) {
  const std::string_view name = res.substr(res.rfind('/') + 1);
  return *std::ranges::find_if(LOOKS, [name](const Look& look) { return name.find(look.word) != name.npos; });
}

// The same numbers for the same life of the same mote, in every frame.
class Dice {
 public:
  Dice(unsigned seed, int mote, int life) : engine_(Scramble(Scramble(Scramble(seed) + mote) + life)) {}
  double Roll() { return static_cast<double>(engine_()) / std::minstd_rand::max(); }

 private:
  // Neighbouring seeds would otherwise give neighbouring numbers.
  static std::uint32_t Scramble(std::uint32_t x) {
    for (int round = 0; round < 2; ++round) x = (x ^ (x >> 16)) * 0x45d9f3bU;
    return x ^ (x >> 16);
  }

  std::minstd_rand engine_;
};

Vec2 Towards(double angle) { return {std::cos(angle), std::sin(angle)}; }

// `progress` runs from 0 to 1 over a mote's life; `rank` from 0 to 1 over the effect's motes.
Vec2 PlaceOf(const Look& look, const host::DrawParticles& effect, double rank, double progress, Dice& dice) {
  constexpr double FULL_TURN = 2 * std::numbers::pi;
  const host::Rect& area = effect.area;
  const Vec2 roll{dice.Roll(), dice.Roll()};
  switch (look.path) {
    case Path::Burst:
      return area.Centre() + Towards(roll.x * FULL_TURN) * (look.travel * (0.4 + 0.6 * roll.y) * std::sqrt(progress));
    case Path::Orbit:
      return area.Centre() + Towards(rank * 7 * FULL_TURN + effect.age * ORBIT_SPEED) * (look.travel + 6 * roll.y);
    case Path::Drift: break;
  }
  return {area.x + area.width * roll.x, area.y + area.height * roll.y - look.travel * progress};
}

}  // namespace

std::vector<Mote> MotesOf(const host::DrawParticles& effect) {
  const Look& look = LookOf(effect.res);
  std::vector<Mote> motes;
  for (int i = 0; i < look.count; ++i) {
    const double rank = static_cast<double>(i) / look.count;
    // Effects that began together must not twinkle in step, but a burst begins at its beginning.
    const double head_start =
        look.path == Path::Burst ? -0.4 * rank : rank + Dice(effect.seed, i, -1).Roll() / look.count;
    const double lives = effect.age / look.life + head_start;
    if (lives < 0) continue;
    const double progress = lives - std::floor(lives);
    Dice dice(effect.seed, i, static_cast<int>(lives));
    const Vec2 place = PlaceOf(look, effect, rank, progress, dice);
    const double strength = std::sin(progress * std::numbers::pi);
    const double growth = look.shape == MoteShape::Star ? strength : 0.5 + progress / 2;
    const double size = look.size * (0.55 + 0.45 * dice.Roll()) * growth;
    motes.push_back({look.shape,
                     {place.x - size / 2, place.y - size / 2, size, size},
                     look.color,
                     look.alpha * strength,
                     look.additive});
  }
  return motes;
}

Artwork MoteArtwork(MoteShape shape) {
  const bool star = shape == MoteShape::Star;
  return {star ? "star" : "puff", {MOTE_SIZE, MOTE_SIZE}, [star](Size size) {
            return Image::FromSvg("<svg viewBox='0 0 48 48' width='" + std::to_string(size.width) + "' height='" +
                                  std::to_string(size.width) + "'>" + std::string(HALO) +
                                  std::string(star ? RAYS : "") + "</svg>")
                .Resized(size);
          }};
}

}  // namespace desktop
