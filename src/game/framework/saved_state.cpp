#include "game/framework/saved_state.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace casebook {
namespace {

constexpr std::string_view CHAPTERS[] = {"level1", "level2", "level3", "levelext", "levelscr", "secretroom"};
const std::string COMMON = "common";

// A store is one flat record: the common fields under "common", and each event under its name.
host::Value SaveStore(const ProgressStore& store) {
  host::Value::Record saved;
  saved.reserve(store.events.size() + 1);
  for (const auto& [event, record] : store.events) saved.emplace(event, record.Save());
  saved[COMMON] = host::ToValue(store.common);
  return saved;
}

// As `SaveStore`, with the common fields among the events in the order of the names.
void WriteStore(const ProgressStore& store, host::JsonWriter& json) {
  json.OpenRecord();
  bool common_written = false;
  const auto write_common = [&] {
    json.Key(COMMON);
    host::archive::Write(store.common, json);
    json.Comma();
    common_written = true;
  };
  for (const auto& [event, record] : store.events) {
    if (!common_written && event >= COMMON) write_common();
    if (event == COMMON) continue;
    json.Key(event);
    record.Write(json);
    json.Comma();
  }
  if (!common_written) write_common();
  json.CloseRecord();
}

bool LoadStore(const host::Value& saved, ProgressStore& store) {
  if (!saved.AsRecord()) return false;
  for (const auto& [name, value] : *saved.AsRecord()) {
    if (!(name == COMMON ? host::FromValue(value, store.common) : store.events[name].Load(value))) return false;
  }
  return std::ranges::count(CHAPTERS, store.common.chapter) > 0;
}

bool LoadProgress(const host::Value& saved, ProgressByType& progress) {
  return saved.AsRecord() && std::ranges::all_of(PROGRESS_TYPES, [&](ProgressType type) {
           const host::Value* store = saved.Find(NameOf(type));
           return !store || LoadStore(*store, progress[type]);
         });
}

}  // namespace

const std::string& NameOf(ProgressType type) {
  static const std::string NAMES[] = {"std", "ext", "scr", "secret"};
  return NAMES[static_cast<int>(type)];
}

std::optional<ProgressType> ProgressTypeNamed(const std::string& name) {
  for (const ProgressType type : PROGRESS_TYPES) {
    if (NameOf(type) == name) return type;
  }
  return {};
}

const std::string& TutorialEvent(ProgressType type) {
  static const std::string EVENTS[] = {"see_tutorial", "see_tutorial", "see_tutorial_scr", "see_tutorial_secret"};
  return EVENTS[static_cast<int>(type)];
}

template <class A>
void ReplayTransitions::Fields(A& a) {
  a("current", current);
  a("ho", ho);
  a("mg", mg);
}

template <class A>
void CommonRecord::Fields(A& a) {
  a("gamestart", gamestart);
  a("gamewin", gamewin);
  a("chapter", chapter);
  a("currentroom", currentroom);
  a("hinttimer", hinttimer);
  a("agent", agent);
  a("currentagent", currentagent);
  a("skull", skull);
  a("transitions", transitions);
}

ProgressStore ProgressStore::Fresh(ProgressType type) {
  static const CommonRecord FRESH[] = {
      {.chapter = "level1", .agent = 1, .currentagent = 1},
      {.chapter = "levelext", .agent = 3, .currentagent = 1},
      {.chapter = "levelscr"},
      {.chapter = "secretroom"},
  };
  return {.common = FRESH[static_cast<int>(type)]};
}

ProgressRecord* ProgressStore::Find(const std::string& event) {
  const auto record = events.find(event);
  return record == events.end() ? nullptr : &record->second;
}

ProgressByType::ProgressByType() {
  for (const ProgressType type : PROGRESS_TYPES) (*this)[type] = ProgressStore::Fresh(type);
}

TutorialState* SavedState::FindTutorial(ProgressType type) {
  ProgressRecord* record = progress[type].Find(TutorialEvent(type));
  return record ? &record->State<TutorialRecord>().state : nullptr;
}

void SavedState::MakeTutorial(ProgressType type, std::map<std::string, TutorialPage> pages) {
  const auto [record, is_new] = progress[type].events.try_emplace(TutorialEvent(type));
  if (is_new) record->second.State<TutorialRecord>().state.pages = std::move(pages);
}

// `Save` and `Load` add the progress and its current type, which are stored by the types' names.
template <class A>
void SavedState::Fields(A& a) {
  a("gamemode", gamemode);
  a("gamemode_custom", gamemode_custom);
  a("inventory_autohide", inventory_autohide);
  a("achievements", achievements);
  a("collectibles", collectibles);
  a("collectibles2", collectibles2);
  a("morph", morph);
  a("secret", secret);
  a("bbt", bbt);
  a("wrongapply", wrongapply);
  a("task_current", task_current);
  a("task_unread", task_unread);
  a("task_level", task_level);
  a("strategy_guide_page", strategy_guide_page);
  a("bonusunlock", bonusunlock);
  a("secretunlock", secretunlock);
}

host::Value SavedState::Save() const {
  host::Value saved = host::ToValue(*this);
  saved["currentprogress"] = NameOf(currentprogress);
  for (const ProgressType type : PROGRESS_TYPES) saved["progress"][NameOf(type)] = SaveStore(progress[type]);
  return saved;
}

void SavedState::Write(host::JsonWriter& json) const {
  json.OpenRecord();
  host::archive::JsonFields fields{json};
  const_cast<SavedState&>(*this).Fields(fields);  // A writer only reads.
  json.Key("currentprogress");
  json.Text(NameOf(currentprogress));
  json.Comma();
  json.Key("progress");
  json.OpenRecord();
  for (const ProgressType type : PROGRESS_TYPES) {
    json.Key(NameOf(type));
    WriteStore(progress[type], json);
    json.Comma();
  }
  json.CloseRecord();
  json.Comma();
  json.CloseRecord();
}

std::optional<SavedState> SavedState::Load(const host::Value& stored) {
  SavedState state;
  if (!host::FromValue(stored, state) || std::ranges::count(GAME_MODES, state.gamemode) == 0) return {};
  if (const host::Value* name = stored.Find("currentprogress")) {
    const auto type = name->AsText() ? ProgressTypeNamed(*name->AsText()) : std::nullopt;
    if (!type) return {};
    state.currentprogress = *type;
  }
  const host::Value* progress = stored.Find("progress");
  if (progress && !LoadProgress(*progress, state.progress)) return {};
  return state;
}

}  // namespace casebook
