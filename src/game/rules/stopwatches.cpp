/*
 * Measures play with timers in the scene and hands out achievements from their readings. A start
 * makes the timer or resumes a paused one; a stop pauses it and saves its time in the "win_"
 * record, from which a newly made timer goes on. A win reads the timer and deletes it. In a
 * hidden-object scene the finds start timers of their own as well, so that a quick run can be
 * measured from its first find.
 */
#include "game/rules/stopwatches.h"

#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/rules/achievements.h"
#include "game/rules/progress.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

constexpr double ONE_MINUTE = 60;
constexpr double FAST_SCENE = 180;
constexpr double TEN_MINUTES = 600;
constexpr int ANALYTICS_MINIGAME_WON = 15;

// So many finds within as many seconds.
constexpr std::pair<int, const char*> FIND_RUSHES[]{
    {3, "ho_three_obj_three"}, {5, "ho_five_obj_five"}, {10, "ho_ten_obj_ten"}};

std::string StopwatchOf(const std::string& name) { return "tmr_achiev_" + name; }
// The number is the count of finds made before this one: for "lamp", the first find starts
// "tmr_achiev_lamp_0" and the second "tmr_achiev_lamp_1".
std::string StopwatchOf(const std::string& name, int find) { return StopwatchOf(name) + "_" + std::to_string(find); }

}  // namespace

void Stopwatches::PassingHoStart(const std::string& place) {
  const std::string object = cmn.room.OrCurrentRoom(place);
  // Only a new stopwatch clears the count. Coming back to a paused scene goes on with the finds
  // already made.
  if (Start(GetObjectName(object), object)) finds_[object] = 0;
}

void Stopwatches::PassingHoStop(const std::string& place) { Stop(GetObjectName(cmn.room.OrCurrentRoom(place))); }

void Stopwatches::PassingHoCheck(const std::string& place) {
  const std::string object = cmn.room.OrCurrentRoom(place);
  const std::string name = GetObjectName(object);
  if (!cmn.engine.platform.IsCollectorsEdition() || !finds_.contains(object)) return;

  scene.Create(host::Kind::Timer, StopwatchOf(name, finds_[object]), object).StartStopwatch();
  const int finds = ++finds_[object];
  // At the 4th find, the rush of three looks up number 4 - 3 = 1, the timer started at the 2nd
  // find, so finds 2, 3 and 4 must fall within 3 seconds. The larger rushes are passed over.
  for (const auto& [count, key] : FIND_RUSHES) {
    if (finds < count) continue;
    // The first finds of a scene are timed from its start, later ones from the first of the run.
    const host::Object stopwatch = scene[finds == count ? StopwatchOf(name) : StopwatchOf(name, finds - count)];
    if (stopwatch.Exists() && stopwatch.Time() <= count) cmn.achievements.CheckGiveCustomAchiev(key);
  }
}

void Stopwatches::PassingHoWin(const std::string& place) {
  const std::string name = GetObjectName(cmn.room.OrCurrentRoom(place));
  // Comes before the stopwatch is looked up, so the win counts even where no timer exists.
  if (!cmn.progress.Record("win_" + name).hint_clk) cmn.achievements.Count(&AchievementCounters::win_ho);

  const host::Object stopwatch = scene[StopwatchOf(name)];
  if (!stopwatch.Exists()) return;
  const double time = stopwatch.Time();
  if (cmn.engine.platform.IsCollectorsEdition()) {
    // A win in 45 seconds counts towards ho_3 and earns "ho_one_min" too; one in 200 seconds sets
    // ho_3 back to 0.
    if (time <= FAST_SCENE) {
      cmn.achievements.Count(&AchievementCounters::ho_3);
    } else {
      cmn.ox_global.achievements.count.ho_3 = 0;
    }
    if (time > TEN_MINUTES) cmn.achievements.CheckGiveCustomAchiev("ho_ten_min");
    if (time < ONE_MINUTE) cmn.achievements.CheckGiveCustomAchiev("ho_one_min");
  }
  stopwatch.Delete();
}

void Stopwatches::PassingMgStart(const std::string& minigame) {
  Start(cmn.room.OrCurrentName(minigame), cmn.room.GetCurrentRoom());
}

void Stopwatches::PassingMgStop(const std::string& minigame) { Stop(cmn.room.OrCurrentName(minigame)); }

void Stopwatches::PassingMgWin(const std::string& minigame) {
  const std::string name = cmn.room.OrCurrentName(minigame);
  if (cmn.port.inDevices()) {
    // The exchange clears the skip flag as it is read, so that the next win is not reported as
    // skipped too.
    cmn.engine.bridge.Analytics(ANALYTICS_MINIGAME_WON, name, std::exchange(cmn.port.skip_mg, false) ? "yes" : "no");
  }

  const host::Object stopwatch = scene[StopwatchOf(name)];
  if (!stopwatch.Exists()) return;
  if (cmn.engine.platform.IsCollectorsEdition() && !cmn.progress.Record("win_" + name).skip_clk) {
    cmn.achievements.Count(&AchievementCounters::win_mg);
    if (stopwatch.Time() <= ONE_MINUTE) cmn.achievements.CheckGiveCustomAchiev("mg_one_min");
  }
  stopwatch.Delete();
}

bool Stopwatches::Start(const std::string& name, const std::string& parent) {
  const host::Object stopwatch = scene[StopwatchOf(name)];
  if (stopwatch.Exists()) {
    stopwatch.SetPlaying(true);
    return false;
  }
  const double played = cmn.progress.Record("win_" + name).time_passing;
  // Noted at the start, because another progress may be current by the time KeepTimes writes the
  // record.
  progress_of_[name] = cmn.progress.current.value_or(cmn.ox_global.currentprogress);
  scene.Create(host::Kind::Timer, stopwatch.Name(), parent).StartStopwatch(played);
  return true;
}

void Stopwatches::Stop(const std::string& name) {
  const host::Object stopwatch = scene[StopwatchOf(name)];
  if (stopwatch.Exists()) cmn.progress.Record("win_" + name).time_passing = stopwatch.SetPlaying(false).Time();
}

void Stopwatches::KeepTimes() {
  for (const auto& [name, type] : progress_of_) {
    const host::Object stopwatch = scene[StopwatchOf(name)];
    ProgressRecord* record = cmn.ox_global.progress[type].Find("win_" + name);
    // A name stays in the map after a win has deleted its timer, hence the check that it still
    // exists.
    if (stopwatch.Exists() && record) record->time_passing = stopwatch.Time();
  }
}

}  // namespace casebook
