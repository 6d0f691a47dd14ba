/*
 * Turns counter steps into achievements and shows them through a queue. Count raises a counter and
 * looks for achievements at exactly that value; those pass the edition check, enter the queue and
 * are shown by Tick, one at each call.
 */
#include "game/rules/achievements.h"

#include <algorithm>

#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/tutorial_control.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

const std::string QUEUE_TIMER = "tmr_int_achievement_give";
constexpr double TICK_TIME = 0.5;

}  // namespace

void Achievements::AchievementsInit() {
  queue_.clear();
  cmn.ox_global.achievements = {};
  if (!scene[QUEUE_TIMER].Exists()) scene.Create(host::Kind::Timer, QUEUE_TIMER);
}

void Achievements::CheckGiveCustomAchiev(const std::string& key) {
  if (cmn.engine.platform.IsCollectorsEdition()) GiveAchiev(key);
}

void Achievements::Count(Achievement::Counter counter) {
  // The counter rises in every edition; only the giving is held back.
  ++(cmn.ox_global.achievements.count.*counter);
  CheckGiveAchiev(counter);
}

void Achievements::CheckGiveAchiev(Achievement::Counter counter) {
  for (const Achievement& achievement : ACHIEVEMENTS) {
    // Equality gives it at the step that reaches the value: with a value of 5, the count of 5
    // gives it and 6 does not.
    if (achievement.counter == counter && achievement.value == cmn.ox_global.achievements.count.*counter) {
      CheckGiveCustomAchiev(achievement.key);
    }
  }
}

void Achievements::GiveAchiev(const std::string& key) {
  if (cmn.ox_global.achievements[key].done) return;
  cmn.tutorial.ExplainFirstTime("tutorial_page_18");
  // A key still waiting may not be marked done yet, so the queue is searched as well.
  if (std::ranges::count(queue_, key) > 0) return;
  for (const std::string& waiting : queue_) cmn.ox_global.achievements[waiting].done = true;
  queue_.push_back(key);
  if (!scene[QUEUE_TIMER].Playing()) Tick();
}

void Achievements::Tick() {
  // Started before the toast and stopped below once the queue is empty, so a single achievement
  // shows at once and leaves no tick running.
  const host::Object timer = scene[QUEUE_TIMER].AttachTo(TIMER_HOLDER).StartTimer(TICK_TIME, [this] { Tick(); });
  if (!queue_.empty()) {
    cmn.ox_global.achievements[queue_.front()].done = true;
    cmn.interface.ShowAchievements(queue_.front());
    queue_.erase(queue_.begin());
  }
  if (queue_.empty()) timer.SetPlaying(false);
}

}  // namespace casebook
