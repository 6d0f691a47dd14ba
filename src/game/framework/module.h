// What a level is made of, as the framework and the rules see it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

// Somewhere the player can be: a room, a hidden-object scene, a minigame, a close-up or an opened item.
class Place {
 public:
  virtual ~Place() = default;

  virtual void PreOpen() {}   // As it starts to appear.
  virtual void Open() {}      // Once it is fully there.
  virtual void PreClose() {}  // As it starts to go.
  virtual void Close() {}     // Once it is gone.

  virtual void Reset() {}       // The reset button, for the puzzle in this place.
  virtual void Skip() {}        // The skip button.
  virtual void HoComplete() {}  // The last hidden object has been found.
};

// The code of a close-up or of an opened item, filled in by the module that owns it.
struct CloseUpTable final : Place {
  host::Callback pre_open, open, pre_close, close, reset, skip, ho_complete;

  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Reset() override;
  void Skip() override;
  void HoComplete() override;
};

// A room, a hidden-object scene, a minigame or a level's inventory. It is constructed, then its scene file is loaded,
// then `Init` runs; so the constructor is the place to add the operations that the file binds.
class Module : public Service, public Place {
 public:
  Module(Hub& hub, std::string name) : Service(hub), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }  // "rm_pier"; also the name of its scene object.

  // Registers the handlers. The profile has not been read yet.
  virtual void Init() = 0;
  // After the profile has been read and the replay queued, before the first room opens.
  virtual void Load() {}

  virtual std::string GetInfo() { return {}; }  // Picks one of a minigame's several info texts.
  virtual void SwitchFrase(const std::string& /*dialogue*/, int /*phrase*/) {}
  // Plays the event that the portrait overlay or the skull button found due in this room.
  virtual void Perform(const std::string& /*event*/) {}

 private:
  std::string name_;
};

using ModuleFactory = std::function<std::unique_ptr<Module>(Hub&, const std::string& name)>;

// The factory of a class that is constructed as `Module` is: `{"rm_pier", MakeModule<Pier>}`.
template <class Class>
std::unique_ptr<Module> MakeModule(Hub& hub, const std::string& name) {
  return std::make_unique<Class>(hub, name);
}

struct ModuleRow {
  std::string name;
  ModuleFactory make;
  // For a module that borrows another's scene file: that module's path, and the stem to change in every name.
  std::string scene_path;
  host::Scene::Rename rename;
  // A room that play may never enter, such as the albums over a game: its scene file is read, and its `Init` run, as
  // it is first shown.
  bool built_when_shown = false;
};

// Where the scene file of a level's module lies: "assets/levels/level1/rm_pier/mod_pier".
std::string ModulePath(const std::string& level, const std::string& module);

}  // namespace casebook
