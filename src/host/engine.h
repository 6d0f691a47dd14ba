// The host engine: its services, its virtual clock and the life of a level.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/callback.h"

namespace host {

class Assets;
class Bridge;
class Bus;
class Diagnostics;
class Display;
class Keyboard;
class Operations;
class Platform;
class Pointer;
class Profiles;
class Random;
class Scene;
class Settings;
class Sound;
class TextMeasurer;
class Texts;
class Transporter;
class Value;
struct DrawList;
struct Options;

// What the host asks of the game that it runs.
class Logic {
 public:
  virtual ~Logic() = default;

  // At launch both are absent.
  virtual void Start(const std::optional<std::string>& level, const std::optional<std::string>& param) = 0;
  // The level is over: its objects and callbacks are gone, and whatever else belonged to it must go.
  virtual void EndLevel() = 0;
  virtual bool HasLevel(const std::string& level) const = 0;

  // The state to store in the current profile; nothing when it must not be stored.
  virtual std::optional<Value> SaveState() const = 0;
  // The same as the JSON of `ToJson`, which a logic with a large state may write without building the value first.
  virtual std::optional<std::string> SaveStateAsJson() const;
  // Replaces the state whole. False, with the state untouched, when the record makes no sense.
  virtual bool LoadState(const Value& record) = 0;
  virtual bool SavesAtExit() const = 0;
};

class Engine {
  struct Services;
  std::unique_ptr<Services> services_;

 public:
  // Without a measurer, texts are measured by a rough rule. Throws `DataError` when the assets are not there, and
  // `FolderInUse` when another game is using the data folder.
  explicit Engine(const Options& options, TextMeasurer* measurer = nullptr);
  ~Engine();

  Diagnostics& diagnostics;
  Assets& assets;
  Platform& platform;
  Bridge& bridge;
  Random& random;
  Bus& bus;
  Texts& texts;
  Settings& settings;
  Display& display;
  Profiles& profiles;
  Sound& sound;
  Operations& operations;
  Scene& scene;
  Pointer& pointer;
  Keyboard& keyboard;
  Transporter& transporter;

  // For whoever runs the engine. The logic must live until the engine has exited, or is no longer advanced.
  void Launch(Logic& logic);
  void Advance(double seconds);  // One frame of that length.
  void Draw(DrawList& list) const;
  // The rooms and what stands in them, without the interface over them, and without the object `left_out` of the level
  // and all within it, when one is named.
  void DrawLevel(DrawList& list, const std::string& left_out = {}) const;
  // How long from now, in seconds as `Advance` takes them, until the game may look or sound different without any
  // input: 0 while something moves, infinity while nothing is due. Whoever runs the engine may wait that long for
  // input before the next frame, and nothing will come late. Only the end of a sound that the output plays is not
  // foreseen: the output must tell of it.
  double TimeToNextChange() const;
  // Sends the closing message, saves, and lets another game have the data folder; before that, `last` gives the
  // output its turn to answer what the closing game asked for, such as the small frame of the room it was closed on.
  void Exit(const Callback& last = {});
  // For a forked copy of the game, which plays on elsewhere: it must not keep the data folder from the original, which
  // would otherwise find it held when it next launches. The original keeps it.
  void LetGoOfDataFolder();
  bool QuitRequested() const;

  // For the game.
  double Now() const;  // Seconds since the launch.
  // Stores the state now, and starts the level once the running callback has returned.
  void SwitchLevel(const std::string& level, const std::optional<std::string>& param = {});
  bool IsLevelLoading() const;
  void Quit();
  void SetSpeedUp(double factor);  // 1 is the normal pace.

  // Runs a callback of the game's: an exception in it is reported as a script error, and the game goes on.
  void Run(const Callback& callback);
  Logic* logic() const;

  // For the rest of the host. Unless they are called from within a callback, both may end the level.
  void Deliver(const Callback& callback);  // `Run`, then the level switch that it may have asked for.
  void CatchUp();                          // Runs what is due, as must be done before any input.

 private:
  void ReportScriptError(const std::string& what);
  void SwitchIfAsked();
  void StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param);
  void EndLevel();
};

}  // namespace host
