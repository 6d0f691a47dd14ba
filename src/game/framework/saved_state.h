// `ox_global`: everything that is saved for one player profile.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/framework/collection_records.h"
#include "game/framework/game_mode.h"
#include "game/framework/progress_record.h"
#include "game/framework/tutorial_record.h"

namespace casebook {

// The main story, the bonus chapter, the replay mode and the secret rooms each have a progress of their own.
enum class ProgressType { Std, Ext, Scr, Secret };
inline constexpr std::array PROGRESS_TYPES{ProgressType::Std, ProgressType::Ext, ProgressType::Scr,
                                           ProgressType::Secret};
const std::string& NameOf(ProgressType type);         // "std", "ext", "scr", "secret"
const std::string& TutorialEvent(ProgressType type);  // "see_tutorial", "see_tutorial_scr", "see_tutorial_secret"
std::optional<ProgressType> ProgressTypeNamed(const std::string& name);

// Where the extras room reopens its replay lists.
struct ReplayTransitions {
  std::string current;  // "ho", "mg" or empty.
  int ho = 1;
  int mg = 1;

  template <class A>
  void Fields(A& a);
};

struct CommonRecord {
  bool gamestart = false;   // A playthrough is under way.
  bool gamewin = false;     // One has been completed.
  std::string chapter;      // The level to load.
  std::string currentroom;  // Empty for the level's start room.
  double hinttimer = 0;     // The part of the hint recharge that is still to run.
  int agent = 0;            // How many detectives there are to play as; 0 in a type that has none.
  int currentagent = 0;
  bool skull = false;
  std::optional<ReplayTransitions> transitions;

  template <class A>
  void Fields(A& a);
};

struct ProgressStore {
  static ProgressStore Fresh(ProgressType type);

  CommonRecord common;
  std::map<std::string, ProgressRecord> events;

  ProgressRecord* Find(const std::string& event);  // Null when it has no record.
};

struct ProgressByType {
  ProgressByType();

  ProgressStore& operator[](ProgressType type) { return stores[static_cast<std::size_t>(type)]; }
  const ProgressStore& operator[](ProgressType type) const { return stores[static_cast<std::size_t>(type)]; }

  std::array<ProgressStore, PROGRESS_TYPES.size()> stores;
};

// As constructed, it is a fresh profile's.
struct SavedState {
  GameMode gamemode = GameMode::Casual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  ProgressType currentprogress = ProgressType::Std;
  ProgressByType progress;

  AchievementsRecord achievements;
  CollectiblesRecord collectibles;
  Collectibles2Record collectibles2;
  MorphRecord morph;
  SecretRecord secret;

  std::map<std::string, int> bbt;         // By narration line, the variant whose turn it is.
  std::map<std::string, int> wrongapply;  // By text id, the wrong-use line shown last.
  std::string task_current;               // Empty before the first task, "none" once it is done.
  bool task_unread = false;               // Its dialog has yet to be closed: a launch announces it again.
  std::string task_level;                 // Where it was given; empty in a profile older than the field.
  std::optional<int> strategy_guide_page;
  bool bonusunlock = false;  // The unlock notices have been shown.
  bool secretunlock = false;

  // The progress of the type in play.
  ProgressStore& Current() { return progress[currentprogress]; }
  const ProgressStore& Current() const { return progress[currentprogress]; }
  CommonRecord& Common() { return Current().common; }
  const CommonRecord& Common() const { return Current().common; }

  // Whether the game mode has this help switched on.
  bool IsOn(Help help) const { return IsHelpOn(help, gamemode, gamemode_custom); }

  // Null until `MakeTutorial` has made the record, which it does only when it is missing; a record already there
  // takes the places and arrows of its pages from `pages`.
  TutorialState* FindTutorial(ProgressType type);
  void MakeTutorial(ProgressType type, std::map<std::string, TutorialPage> pages = {});

  host::Value Save() const;
  void Write(host::JsonWriter& json) const;                          // What `Save` gives, as JSON.
  static std::optional<SavedState> Load(const host::Value& stored);  // Nothing when the record makes no sense.
  template <class A>
  void Fields(A& a);
};

}  // namespace casebook
