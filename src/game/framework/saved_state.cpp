#include "game/framework/saved_state.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace casebook {
namespace {

constexpr std::string_view CHAPTERS[] = {"level1", "level2", "level3", "levelext", "levelscr", "secretroom"};
const std::string COMMON = "common";
// Every save of the game has held all of these, however old. A record with none of them, such as one of another file
// written into a profile's place, is not the game's, and must not be taken for a new game and saved over.
const std::string ALWAYS_SAVED[] = {"currentprogress", "gamemode", "gamemode_custom", "inventory_autohide", "progress"};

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

// As a record has them.
const std::array<ProgressType, std::size(PROGRESS_TYPES)>& TypesByName() {
  static const auto BY_NAME = [] {
    std::array<ProgressType, std::size(PROGRESS_TYPES)> types{};
    std::ranges::copy(PROGRESS_TYPES, types.begin());
    std::ranges::sort(types, {}, [](ProgressType type) { return NameOf(type); });
    return types;
  }();
  return BY_NAME;
}

// Writes a struct's fields, given in the order of their names, with others that are not among them where their names
// fall.
struct FieldsAmong {
  host::archive::JsonFields fields;
  std::vector<std::pair<std::string_view, std::function<void()>>> others;  // In the order of their names.
  std::size_t next = 0;

  void Before(std::string_view name) {
    for (; next < others.size() && others[next].first < name; ++next) others[next].second();
  }
  void Rest() {
    for (; next < others.size(); ++next) others[next].second();
  }
  template <class T>
  void operator()(std::string_view name, const T& field) {
    Before(name);
    fields(name, field);
  }
};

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

// The fields of these are listed in the order of their names, as a saved record has them, so that the JSON writer
// need not sort them.
template <class A>
void CommonRecord::Fields(A& a) {
  a("agent", agent);
  a("chapter", chapter);
  a("currentagent", currentagent);
  a("currentroom", currentroom);
  a("gamestart", gamestart);
  a("gamewin", gamewin);
  a("hinttimer", hinttimer);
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
  std::map<std::string, TutorialPage>& kept = record->second.State<TutorialRecord>().state.pages;
  if (is_new) {
    kept = std::move(pages);
    return;
  }
  // Where a page stands and what it points at are the game's, not the player's: a save made before they moved takes
  // the new places, and keeps whether each page was shown.
  for (auto& [name, page] : pages) {
    if (const auto saved = kept.find(name); saved != kept.end()) {
      saved->second.position = page.position;
      saved->second.arrows = std::move(page.arrows);
    }
  }
}

// `Save` and `Load` add the progress and its current type, which are stored by the types' names. In the order of the
// names, as `CommonRecord`'s.
template <class A>
void SavedState::Fields(A& a) {
  a("achievements", achievements);
  a("bbt", bbt);
  a("bonusunlock", bonusunlock);
  a("collectibles", collectibles);
  a("collectibles2", collectibles2);
  a("gamemode", gamemode);
  a("gamemode_custom", gamemode_custom);
  a("inventory_autohide", inventory_autohide);
  a("morph", morph);
  a("secret", secret);
  a("secretunlock", secretunlock);
  a("strategy_guide_page", strategy_guide_page);
  a("task_current", task_current);
  a("task_level", task_level);
  a("task_unread", task_unread);
  a("wrongapply", wrongapply);
}

host::Value SavedState::Save() const {
  host::Value saved = host::ToValue(*this);
  saved["currentprogress"] = NameOf(currentprogress);
  for (const ProgressType type : PROGRESS_TYPES) saved["progress"][NameOf(type)] = SaveStore(progress[type]);
  return saved;
}

// The fields, with the progress and its type among them where their names fall: in the order of the names, all of it,
// so that the writer has nothing to sort.
void SavedState::Write(host::JsonWriter& json) const {
  const auto write_type = [&] {
    json.Key("currentprogress");
    json.Text(NameOf(currentprogress));
    json.Comma();
  };
  const auto write_progress = [&] {
    json.Key("progress");
    json.OpenRecord();
    for (const ProgressType type : TypesByName()) {
      json.Key(NameOf(type));
      WriteStore(progress[type], json);
      json.Comma();
    }
    json.CloseRecord();
    json.Comma();
  };
  FieldsAmong merged{{json}, {{"currentprogress", write_type}, {"progress", write_progress}}};

  json.OpenRecord();
  const_cast<SavedState&>(*this).Fields(merged);  // A writer only reads.
  merged.Rest();
  json.CloseRecord();
}

std::optional<SavedState> SavedState::Load(const host::Value& stored) {
  if (std::ranges::none_of(ALWAYS_SAVED, [&](const std::string& key) { return stored.Find(key); })) return {};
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
