// What a profile keeps beyond its playthroughs: achievements, collectibles, morphing objects and the secret-room hunt.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace casebook {

// Something that is first earned or found, and then revealed by its room in the extras.
struct Trophy {
  bool done = false;
  bool show = false;

  template <class A>
  void Fields(A& a) {
    a("done", done);
    a("show", show);
  }
};

struct AchievementCounters {
  int win_mg = 0;  // Minigames won without the skip button.
  int win_ho = 0;  // Hidden-object scenes won without a hint.
  int ho_3 = 0;    // Fast scenes in a row.
  int get_morph_collect = 0;

  template <class A>
  void Fields(A& a) {
    a("win_mg", win_mg);
    a("win_ho", win_ho);
    a("ho_3", ho_3);
    a("get_morph_collect", get_morph_collect);
  }
};

struct Achievement {
  using Counter = int AchievementCounters::*;

  const char* key;
  Counter counter = nullptr;  // Null for one that a rule of its own gives.
  int value = 1;
};

inline constexpr std::array<Achievement, 18> ACHIEVEMENTS{{
    {"not_skip_mg_1", &AchievementCounters::win_mg, 3},
    {"not_skip_mg_2", &AchievementCounters::win_mg, 5},
    {"not_skip_mg_3", &AchievementCounters::win_mg, 10},
    {"not_skip_mg_4", &AchievementCounters::win_mg, 25},
    {"not_skip_ho_1", &AchievementCounters::win_ho, 3},
    {"not_skip_ho_2", &AchievementCounters::win_ho, 5},
    {"not_skip_ho_3", &AchievementCounters::win_ho, 10},
    {"not_skip_ho_4", &AchievementCounters::win_ho, 15},
    {"ho_three_1", &AchievementCounters::ho_3, 3},
    {"ho_three_2", &AchievementCounters::ho_3, 5},
    {"ho_three_3", &AchievementCounters::ho_3, 10},
    {"ho_three_obj_three"},
    {"ho_five_obj_five"},
    {"ho_ten_obj_ten"},
    {"ho_ten_min"},
    {"ho_one_min"},
    {"mg_one_min"},
    {"getsecretroom"},
}};

// `ox_global.achievements`
struct AchievementsRecord {
  struct SkipCounters {
    int no_skip_vid = 0;
    int no_skip_dialog = 0;

    template <class A>
    void Fields(A& a) {
      a("no_skip_vid", no_skip_vid);
      a("no_skip_dialog", no_skip_dialog);
    }
  };

  std::map<std::string, Trophy> by_key;
  AchievementCounters count;
  SkipCounters custom;

  Trophy& operator[](const std::string& key) { return by_key[key]; }

  template <class A>
  void Fields(A& a) {
    for (const Achievement& achievement : ACHIEVEMENTS) a(achievement.key, by_key[achievement.key]);
    a("count", count);
    a("custom", custom);
  }
};

// A numbered series of things to find, each named by its event.
struct Series {
  const char* stem;
  int count;

  std::string Event(int number) const { return stem + std::to_string(number); }  // From 1.
};

inline constexpr Series COLLECTIBLES{"get_collect_item_", 14};
inline constexpr Series COLLECTIBLES2{"get_collect2_item_", 20};
inline constexpr Series MORPHS{"get_collect_morph_item_", 29};

// One entry for each event of the series, whatever a stored file lacks or has too many.
template <const Series& SERIES, class Entry = Trophy>
class SeriesRecord {
 public:
  Entry& operator[](const std::string& event) { return entries_[event]; }

  int CountDone() {
    int done = 0;
    for (int number = 1; number <= SERIES.count; ++number) done += entries_[SERIES.Event(number)].done;
    return done;
  }

  template <class A>
  void Fields(A& a) {
    for (int number = 1; number <= SERIES.count; ++number) a(SERIES.Event(number), entries_[SERIES.Event(number)]);
  }

 private:
  std::map<std::string, Entry> entries_;
};

// `ox_global.collectibles`
struct CollectiblesRecord {
  SeriesRecord<COLLECTIBLES> item;

  template <class A>
  void Fields(A& a) {
    a("item", item);
  }
};

// `ox_global.collectibles2`
using Collectibles2Record = SeriesRecord<COLLECTIBLES2>;

// `ox_global.morph`
struct MorphRecord {
  struct Entry {
    bool done = false;

    template <class A>
    void Fields(A& a) {
      a("done", done);
    }
  };

  int all_morph = MORPHS.count;
  SeriesRecord<MORPHS, Entry> event;

  template <class A>
  void Fields(A& a) {
    a("all_morph", all_morph);
    a("event", event);
  }
};

inline std::string SecretEvent(const std::string& task) { return "get_" + task + "_secret"; }

struct SecretTask {
  const char* name;
  int pieces;  // In each room.

  std::string Event() const { return SecretEvent(name); }
};

// In play order.
inline constexpr std::array<SecretTask, 6> SECRET_TASKS{
    {{"collectors_mask", 1}, {"blue_roses", 2}, {"skull", 3}, {"james_hat", 4}, {"browns_glasses", 5}, {"cube", 2}}};

// In the order in which they are searched.
inline constexpr std::array<const char*, 4> SECRET_ROOMS{"rm_courtyard_secret", "rm_entrancetoheadquarters_secret",
                                                         "rm_shadestudy_secret", "rm_storage_secret"};

struct SecretBadges {
  bool win_secret = false;
  bool less_12minutes = false;
  bool less_6minutes = false;
  bool no_hint = false;

  template <class A>
  void Fields(A& a);
};

struct SecretBadge {
  const char* key;
  bool SecretBadges::*flag;
};

inline constexpr std::array<SecretBadge, 4> SECRET_BADGES{{{"win_secret", &SecretBadges::win_secret},
                                                           {"less_12minutes", &SecretBadges::less_12minutes},
                                                           {"less_6minutes", &SecretBadges::less_6minutes},
                                                           {"no_hint", &SecretBadges::no_hint}}};

template <class A>
void SecretBadges::Fields(A& a) {
  for (const SecretBadge& badge : SECRET_BADGES) a(badge.key, this->*badge.flag);
}

struct ClockTime {
  int hours;
  int minutes;
  int seconds;
};
ClockTime SplitTime(double seconds);  // The fraction is cut off.

// `ox_global.secret`. A fresh one is ready for a hunt.
struct SecretRecord {
  bool game = false;     // The play of the current task has been set going in this level.
  double best_time = 0;  // 0 while no hunt was won.
  SecretBadges achiev;   // Earned.
  double curr_time = 0;
  std::string curren_task;
  SecretBadges achiev_temp{true, true, true, true};  // Still within reach in this hunt.
  std::map<std::string, std::map<std::string, std::vector<bool>>> location = Untaken();

  // The taken flags of a task's pieces in a room: always as many as the task has there.
  std::vector<bool>& Pieces(const std::string& room, const std::string& task);
  int CountTaken(const std::string& task);  // In all rooms.
  static int CountAll(const std::string& task);
  static std::map<std::string, std::map<std::string, std::vector<bool>>> Untaken();

  template <class A>
  void Fields(A& a) {
    a("game", game);
    a("best_time", best_time);
    a("achiev", achiev);
    a("curr_time", curr_time);
    a("curren_task", curren_task);
    a("achiev_temp", achiev_temp);
    a("location", location);
  }
};

}  // namespace casebook
