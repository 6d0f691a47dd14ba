/*
 * Keeps a list of named players and one numbered state file for each, and goes on working when the
 * disk fails. A Store, made at the first question, holds the list and the states that could not be
 * written. Adding and deleting change a copy of the list, which replaces the real one only once
 * Commit has written it. Load and Save go through the current entry's file, and Load looks among
 * the unsaved states before it looks on disk. A damaged list is emptied, and the next Commit that
 * succeeds ends the damage.
 */
#include "host/profiles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "host/archive.h"
#include "host/bus.h"
#include "host/data_folder.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/messages.h"

namespace host {
namespace {

constexpr const char* LIST_FILE = "profiles.json";

// A profile's file is named by its number, so that its name may be anything.
std::string StemOf(int number) { return "profile-" + std::to_string(number); }
std::string FileOf(int number) { return StemOf(number) + ".json"; }

struct Entry {
  std::string name;
  int number = 0;

  template <class A>
  void Fields(A& a) {
    a("name", name);
    a("number", number);
  }
};

struct Listing {
  std::vector<Entry> profiles;
  std::string current;

  // The pointer goes into `profiles`, so it holds only until the list is changed or replaced.
  const Entry* Find(const std::string& name) const {
    const auto found = std::ranges::find(profiles, name, &Entry::name);
    return found == profiles.end() ? nullptr : &*found;
  }

  // A `current` that names nobody passes to the first entry, or becomes empty when there is none.
  // A sound list has no empty name, so after the first Add `Find` gives null for the empty
  // `current`, and the new profile takes the place.
  void KeepCurrentListed() {
    if (!Find(current)) current = profiles.empty() ? std::string() : profiles.front().name;
  }

  // `insert` gives false for a value already seen. One number twice would have two players write
  // to the same file; one name twice would put the second entry out of reach of `Find`.
  bool IsSound() const {
    std::set<std::string> names;
    std::set<int> numbers;
    return std::ranges::all_of(profiles, [&](const Entry& entry) {
      return !entry.name.empty() && entry.number > 0 && names.insert(entry.name).second &&
             numbers.insert(entry.number).second;
    });
  }

  template <class A>
  void Fields(A& a) {
    // Store looks for this key by name before it reads the list, so the two must stay alike.
    a("profiles", profiles);
    a("current", current);
  }
};

}  // namespace

class Profiles::Store {
 public:
  Store(const Options& options, Diagnostics& diagnostics) : folder(options, diagnostics) {
    if (!folder.Exists(LIST_FILE)) return;
    const std::optional<Value> stored = folder.Read(LIST_FILE);
    damaged = !stored || !stored->Find("profiles") || !FromValue(*stored, list) || !list.IsSound();
    // Entries read before the fault showed must not stay in use: with the list empty, the current
    // file and stem come out as none.
    if (damaged) list = {};
    if (damaged && stored) folder.Reject(LIST_FILE, "it is no list of profiles");
    list.KeepCurrentListed();
    // The profile stays listed, and its next save makes the file anew.
    for (const Entry& entry : list.profiles) {
      if (folder.Exists(FileOf(entry.number))) continue;
      diagnostics.Error(folder.PathOf(LIST_FILE) + " lists the profile " + ToJson(entry.name) + ", but its file " +
                        FileOf(entry.number) + " is missing: it starts afresh");
    }
  }

  // The change holds only if it could be written.
  bool Commit(Listing changed) {
    changed.KeepCurrentListed();
    if (!folder.Write(LIST_FILE, ToValue(changed))) return false;
    list = std::move(changed);
    damaged = false;
    return true;
  }

  // Files that a damaged list has lost track of keep their numbers.
  int FreeNumber() const {
    // The lowest number that is neither listed nor has a file: with 1 and 3 listed and a stray
    // profile-2.json, it is 4.
    int number = 1;
    while (std::ranges::count(list.profiles, number, &Entry::number) > 0 || folder.Exists(FileOf(number))) ++number;
    return number;
  }

  std::optional<std::string> CurrentFile() const {
    const Entry* entry = list.Find(list.current);
    return entry ? std::optional(FileOf(entry->number)) : std::nullopt;
  }

  std::optional<std::string> CurrentStem() const {
    const Entry* entry = list.Find(list.current);
    return entry ? std::optional(StemOf(entry->number)) : std::nullopt;
  }

  DataFolder folder;
  Listing list;
  bool damaged = false;
  std::map<std::string, Value> unsaved;  // By file, the states that could not be written.
};

Profiles::Profiles(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {}
// Defined here because the `unique_ptr` needs the whole of Store to delete it.
Profiles::~Profiles() = default;

Profiles::Store& Profiles::store() const {
  if (!store_) store_ = std::make_unique<Store>(options_, engine_.diagnostics);
  return *store_;
}

std::vector<std::string> Profiles::List() const {
  std::vector<std::string> names;
  for (const Entry& entry : store().list.profiles) names.push_back(entry.name);
  return names;
}

CurrentProfile Profiles::Current() const {
  // Asked first, since a damaged list is empty too and would pass for one without profiles.
  if (store().damaged) return {CurrentProfile::Status::DamagedList};
  if (store().list.profiles.empty()) return {CurrentProfile::Status::NoProfile};
  return {CurrentProfile::Status::Named, store().list.current};
}

bool Profiles::Add(const std::string& name) {
  const bool storable = ParseJson(ToJson(name)) == Value(name);  // Broken UTF-8 would come back as another name.
  if (name.empty() || !storable || store().list.Find(name)) return false;
  Listing changed = store().list;
  changed.profiles.push_back({name, store().FreeNumber()});
  return store().Commit(std::move(changed));
}

bool Profiles::Delete(const std::string& name) {
  const Entry* entry = store().list.Find(name);
  if (!entry) return false;
  // Copied now, because Commit replaces the list that `entry` points into.
  const std::string file = FileOf(entry->number);
  const std::string stem = StemOf(entry->number);
  Listing changed = store().list;
  std::erase_if(changed.profiles, [&](const Entry& other) { return other.name == name; });
  if (!store().Commit(std::move(changed))) return false;
  // Otherwise RetryFailedSaves would write the deleted profile's file again, and a new profile
  // given this number would load the old state.
  store().unsaved.erase(file);
  store().folder.Remove(file);
  store().folder.RemovePictures(stem);
  return true;
}

void Profiles::RemovePictures(const std::string& kinds, const std::string& kept) {
  if (store().damaged) return;
  if (const std::optional<std::string> stem = store().CurrentStem()) {
    store().folder.RemovePictures(*stem + "-" + kinds, kept);
  }
}

std::string Profiles::PictureFile(const std::string& kind) const {
  if (store().damaged) return {};
  const std::optional<std::string> stem = store().CurrentStem();
  return stem ? store().folder.PathOnDisk(*stem + "-" + kind + ".png") : std::string();
}

void Profiles::Select(const std::string& name) {
  if (!store().list.Find(name) || store().list.current == name) return;
  // It holds for this run even if it cannot be written: the next save must not land in another player's file.
  store().list.current = name;
  store().Commit(store().list);
}

Profiles::Loaded Profiles::Load() {
  const std::optional<std::string> file = store().CurrentFile();
  if (!file || !engine_.logic()) return Loaded::Failed;
  // A state kept here is newer than whatever the file holds.
  if (const auto unsaved = store().unsaved.find(*file); unsaved != store().unsaved.end()) {
    return engine_.logic()->LoadState(unsaved->second) ? Loaded::State : Loaded::Failed;
  }
  // Asked apart from the reading, to tell a profile that was never saved from one that cannot be
  // read.
  if (!store().folder.Exists(*file)) return Loaded::Nothing;
  const std::optional<Value> state = store().folder.Read(*file);
  if (!state) return Loaded::Failed;
  if (engine_.logic()->LoadState(*state)) return Loaded::State;
  store().folder.Reject(*file, "the game cannot make sense of it");
  return Loaded::Failed;
}

bool Profiles::Save() {
  const std::optional<std::string> file = store().CurrentFile();
  if (!file || !engine_.logic()) return true;
  const std::optional<std::string> state = engine_.logic()->SaveStateAsJson();
  if (!state) return true;
  if (store().folder.WriteJson(*file, *state)) {
    store().unsaved.erase(*file);
    if (health_ == Health::FailedTold) health_ = Health::Fine;  // An untold failure is news still.
    engine_.bus.Send(ProfileSaved{});
    return true;
  }
  store().unsaved[*file] = engine_.logic()->SaveState().value();  // Asked for again, to spare every sound save a copy.
  // FailedTold stays as it is, so a disk that stays full is not news at every save.
  if (health_ == Health::Fine) health_ = Health::FailedUntold;
  return false;
}

bool Profiles::TakeUntoldFailure() {
  if (!HasUntoldFailure()) return false;
  health_ = Health::FailedTold;
  return true;
}

bool Profiles::IsStored() const {
  const std::optional<std::string> file = store().CurrentFile();
  return !file || !store().unsaved.contains(*file);
}

void Profiles::RetryFailedSaves() {
  // Without a store nothing can be unsaved, and `store()` would read the disk only to find that
  // out.
  if (!store_) return;
  // Noted before the writing: the message is due only when the current profile goes from unsaved
  // to stored.
  const bool held = !IsStored();
  std::erase_if(store_->unsaved, [&](const auto& save) { return store_->folder.Write(save.first, save.second); });
  if (held && IsStored()) engine_.bus.Send(ProfileSaved{});
}

}  // namespace host
