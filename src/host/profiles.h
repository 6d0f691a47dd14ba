// The players' profiles: a list of names, with one saved state each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/options.h"

namespace host {

class Engine;

// The answer to "whose turn is it?": a name, or the reason why there is none.
struct CurrentProfile {
  enum class Status { Named, NoProfile, DamagedList };

  Status status = Status::NoProfile;
  std::string name;  // Empty unless `Named`.

  bool IsNamed() const { return status == Status::Named; }
};

// Every failed read or write is also reported on the debug output.
class Profiles {
 public:
  Profiles(Engine& engine, Options options);  // Reads nothing before it is first asked.
  ~Profiles();

  std::vector<std::string> List() const;  // In the order of adding. Empty while the list is damaged.
  CurrentProfile Current() const;

  // False for an empty name, a name that exists, or a failed write. The first profile becomes the current one.
  bool Add(const std::string& name);
  // When it was the current one, the first that is left takes its place.
  bool Delete(const std::string& name);
  // A name that is not listed, such as the empty one of a status, does nothing.
  void Select(const std::string& name);

  // Where a picture of that kind, such as a small frame of the game, is kept beside the current profile's state; empty
  // without a current profile or a data folder on disk. Deleting the profile deletes its pictures.
  std::string PictureFile(const std::string& kind) const;
  // Every picture of the current profile whose kind begins with "<kinds>-".
  void RemovePictures(const std::string& kinds, const std::string& kept = {});

  enum class Loaded {
    State,    // The logic has taken the stored state.
    Nothing,  // The profile is sound, but was never saved. The logic's state is as it was.
    Failed    // No current profile, or an unreadable one. The logic's state is as it was.
  };
  Loaded Load();
  // Stores the logic's state in the current profile; without one it does nothing. False when the write failed: the
  // state is then kept in memory, and is what `Load` gives, so that a full disk costs no progress while the game runs.
  // A write that succeeds is told on the bus (`ProfileSaved`).
  bool Save();
  void RetryFailedSaves();
  // Whether the current profile's file holds the state that it was last given: false from a save that failed until a
  // save or the retry at exit succeeds. True without a current profile, which has nothing to hold.
  bool IsStored() const;

  // A save has failed, and nobody has yet taken the news to the player, even if a later save has succeeded. Taking it
  // counts as telling: the next failure is news again only after a save has succeeded in between.
  bool HasUntoldFailure() const { return health_ == Health::FailedUntold; }
  bool TakeUntoldFailure();

 private:
  class Store;
  Store& store() const;

  enum class Health { Fine, FailedUntold, FailedTold };

  Engine& engine_;
  Options options_;
  mutable std::unique_ptr<Store> store_;
  Health health_ = Health::Fine;
};

}  // namespace host
