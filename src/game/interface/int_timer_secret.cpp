/*
 * Runs a clock of five digit strips that roll to the time of a scene timer. SetTimer() loads the
 * saved time and places the strips without rolling. StartTimer() begins a chain in which Step()
 * rolls the strips and EndStep(), a second later, saves the time, closes badges whose limit has
 * passed and starts the next step. The digits are taken from the timer at each step, so small
 * delays in the chain don't add up.
 */
#include "game/interface/int_timer_secret.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"

namespace casebook {
namespace {

using host::Curve;

const std::string TIMER = "tmr_int_timer_secret";
constexpr double NARROW_X = 66;
constexpr double WIDE_X = -20;
constexpr double ROLL_TIME = 0.3;
constexpr double STEP_TIME = 1;
constexpr double GLYPH_HEIGHT = 24;
constexpr int TENS_OF_SECONDS = 4;
constexpr int SECONDS = 5;

// Limits in seconds: 360 is 6 minutes and 720 is 12.
constexpr std::pair<double, bool SecretBadges::*> TIME_LIMITS[]{{360, &SecretBadges::less_6minutes},
                                                                {720, &SecretBadges::less_12minutes}};

// A strip has a 0 at both ends. It rests on the lower one, and jumps to the upper one to roll on to 1.
struct Strip {
  int number;
  int digit;

  bool IsTens() const { return number % 2 == 0; }
  std::string Name() const { return "spr_int_timer_scr_digit_" + std::to_string(number); }
  double UpperZeroY() const { return IsTens() ? 54 : 103; }
  // The tens strip runs from 0 to 5 and back to 0, so its lower zero is at 54 - 24 * 6 = -90; the
  // other strips have ten digits and end at 103 - 24 * 10 = -137.
  double LowerZeroY() const { return UpperZeroY() - GLYPH_HEIGHT * (IsTens() ? 6 : 10); }
  double Y() const { return digit == 0 ? LowerZeroY() : UpperZeroY() - GLYPH_HEIGHT * digit; }
};

std::array<Strip, 5> StripsAt(double seconds) {
  const ClockTime time = SplitTime(seconds);
  // 1 hour, 10 minutes and 7 seconds give the digits 1, 1, 0, 0, 7.
  return {{{1, time.hours % 10},
           {2, time.minutes / 10},
           {3, time.minutes % 10},
           {TENS_OF_SECONDS, time.seconds / 10},
           {SECONDS, time.seconds % 10}}};
}

}  // namespace

void SecretClock::Init(double depth) {
  Hang(depth);
  AnchorByMode(Root().Name(), NARROW_X, WIDE_X);
}

void SecretClock::SetTimer() {
  const host::Object timer = scene[TIMER].SetTime(cmn.ox_global.secret.curr_time);
  for (const Strip& strip : StripsAt(timer.Time())) scene[strip.Name()].SetY(strip.Y());
}

void SecretClock::StartTimer() {
  if (scene[TIMER].Playing()) return;
  cmn.audio.PlaySfx("secretroom/sfx/aud_bell_timer");
  scene[TIMER].SetPlaying(true);
  Step();  // It takes the place of a step that a pause has left running, so there is never a second chain.
}

// The step under way still ends and saves the time, but EndStep() then finds the timer stopped and
// starts no other.
void SecretClock::PauseTimer() { scene[TIMER].SetPlaying(false); }

void SecretClock::Step() {
  for (const Strip& strip : StripsAt(scene[TIMER].Time())) {
    const host::Object picture = scene[strip.Name()];
    // Both zeros look alike, so the jump can't be seen. Without it a units strip would roll from
    // -137 back to 79 past the other digits, instead of from 103.
    if (strip.digit == 1 && picture.Position().y == strip.LowerZeroY()) picture.SetY(strip.UpperZeroY());
    const double from = picture.Position().y;
    if (strip.number == TENS_OF_SECONDS && from != strip.Y()) cmn.audio.PlaySfx("secretroom/sfx/aud_timer1");

    std::vector<host::Key> keys{{0, Curve::Linear, from}, {ROLL_TIME, Curve::Linear, strip.Y()}};
    host::Callback on_end;
    // This strip holds its place until 1 s, and its end paces the whole clock.
    if (strip.number == SECONDS) {
      keys.push_back({STEP_TIME, Curve::Linear, strip.Y()});
      on_end = [this] { EndStep(); };
    }
    picture.Animate(host::Property::Y, std::move(keys), std::move(on_end));
  }
}

void SecretClock::EndStep() {
  SecretRecord& hunt = cmn.ox_global.secret;
  hunt.curr_time = scene[TIMER].Time();
  for (const auto& [limit, badge] : TIME_LIMITS) {
    // The exchange lets a limit refresh the panel only when it closes a badge that was still open,
    // not at every step after it.
    if (hunt.curr_time >= limit && std::exchange(hunt.achiev_temp.*badge, false)) cmn.interface.UpdateAchievpanel();
  }
  if (scene[TIMER].Playing()) Step();
}

}  // namespace casebook
