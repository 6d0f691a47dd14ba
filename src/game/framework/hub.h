// The hub `cmn`: everything that lives for one level, and the way from any part of the game to any other.
// Any layer may hold the hub and call what it includes; only game/app, which knows every service, makes one.
#pragma once

#include <memory>

namespace host {
class Engine;
class Scene;
}  // namespace host

namespace casebook {

// Only declared, so that a module rebuilds for the services that it includes and for no others.
class Achievements;
class Agents;
class Audio;
class Cheater;
class Collectibles;
class Cursors;
class DeployInventory;
class Dialogs;
class Dialogues;
class EventQueue;
class Gates;
class HiddenObjects;
class Hints;
class HudRules;
class Interface;
class Items;
class LevelLoader;
class Log;
class MapRules;
class MenuFlow;
class Minigames;
class Modules;
class Morphs;
class Narration;
class Notes;
class Port;
class ProfileKeeper;
class Progress;
class RoomSwitcher;
class SceneEffects;
class SecretHunt;
class Stopwatches;
class SubroomStack;
class TutorialControl;
class Videos;
struct LevelDescription;
struct SavedState;

// Made at every start and destroyed at the level switch.
class Hub {
 public:
  Hub(host::Engine& engine, SavedState& ox_global);
  ~Hub();

  host::Engine& engine;
  host::Scene& scene;
  // A profile load replaces it whole: keep no reference into it.
  SavedState& ox_global;

 private:
  struct Services;
  std::unique_ptr<Services> services_;

 public:
  LevelDescription& game;

  // The framework.
  Log& log;
  EventQueue& events;
  RoomSwitcher& room;
  SubroomStack& subroom;
  Modules& modules;
  LevelLoader& level;
  ProfileKeeper& profile;
  MenuFlow& menu;
  Dialogs& dialog;
  Port& port;
  Interface& interface;

  // The rules.
  Progress& progress;
  Cursors& cursors;
  Audio& audio;
  Items& items;
  Narration& narration;
  Hints& hints;
  HiddenObjects& ho;
  Minigames& minigames;
  DeployInventory& deploy;
  MapRules& map;
  TutorialControl& tutorial;
  Gates& gates;
  HudRules& hud;
  Notes& notes;
  Dialogues& dialogues;
  Videos& videos;
  Agents& agents;
  SceneEffects& effects;
  Achievements& achievements;
  Stopwatches& stopwatches;
  Collectibles& collectibles;
  Morphs& morphs;
  SecretHunt& secret;

  // The debug console of a cheat build, from the end of the level's start on; null while none is loaded.
  Cheater* cheater() const { return cheater_.get(); }
  void ReplaceConsole(std::unique_ptr<Cheater> console);

 private:
  std::unique_ptr<Cheater> cheater_;  // Last, so that it goes first, while the services are still there.
};

}  // namespace casebook
