// Plays the real game without a window, on the virtual clock, doing only what a person at the mouse can do.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/level.h"
#include "host/diagnostics.h"
#include "host/geometry.h"
#include "host/inspector.h"
#include "host/options.h"
#include "playtest/failure.h"

namespace casebook {
class Game;
}

namespace playtest {

// An object's name, or a point on the stage.
struct Target {
  Target(const char* object) : name(object) {}
  Target(std::string object) : name(std::move(object)) {}
  Target(host::Vec2 stage_point) : point(stage_point) {}

  std::string name;
  std::optional<host::Vec2> point;
};

// A mouse event as the desktop window hands it on, at a pixel of a window of the game's size.
struct WindowEvent {
  enum class Kind { Motion, Press, Release };
  Kind kind;
  host::Vec2 pixel;
};

struct LogEntry : host::Diagnostics::Entry {
  double time = 0;

  std::string KindName() const;  // "sound", "script_error"...
  std::string ToString() const { return KindName() + ": " + text; }
};

inline constexpr double FRAME_TIME = 1.0 / 60;
inline constexpr double DEFAULT_PATIENCE = 60;

// Whatever cannot be done within the player's patience throws `Failure`, which says why.
class Player {
 public:
  // Launches the game. Without a data folder it plays in a temporary one, and without a seed with a fixed one.
  Player(host::Options options, casebook::LevelTable levels);
  ~Player();

  // A restart replaces all three, and a level switch the hub: keep no reference.
  host::Engine& engine() const;
  casebook::Game& game() const;
  casebook::Hub& hub() const;  // Throws while no level runs.
  const host::Options& options() const { return options_; }

  // Each of these takes a few frames.
  void Click(const Target& target);
  // A click whose press and release come in the same frame, as a quick mouse click or a touchpad's tap may.
  void Tap(const Target& target);
  void Drag(const Target& from, const Target& to);         // The second need only be shown.
  void Use(const std::string& item, const Target& place);  // "inv_rake", or "rake".
  void Move(const Target& target);
  // Events that the window takes in one frame, through the window's own input code and in the window's own order of a
  // frame: a trace of the real window's mouse ("debug.pointer") played again, in its order and with its pixels.
  void WindowFrame(const std::vector<WindowEvent>& events);
  void Press();
  void Release();
  void Key(int code, bool alt = false);
  void Type(const std::string& utf8);
  void Back();

  void Wait(double seconds);
  // `obstacle` says what is not yet as it should be, or is empty.
  void WaitFor(const std::function<std::string()>& obstacle);
  // How much game time is given to a target or a condition. Returns the old value.
  double SetPatience(double seconds) { return std::exchange(patience_, seconds); }
  // What the player does between two looks at whatever is awaited. It must not wait itself.
  void WhileWaiting(std::function<void()> chore) { chore_ = std::move(chore); }
  // For whoever watches the game being played.
  void AfterEachFrame(std::function<void()> watcher) { watcher_ = std::move(watcher); }
  double Time() const;  // Game seconds, across restarts.

  void Close();    // As a player would. The game also closes when it asks to quit.
  void Restart();  // Closes the game, and launches it again.
  void Kill();     // Launches it again without having closed it.
  bool IsRunning() const;

  void Screenshot(const std::string& file) const;
  std::vector<host::Inspector::Target> Targets() const;
  // Where a press would reach the object now, or what is in its way.
  host::Inspector::Spot HitSpot(const std::string& name) const;
  bool Has(const std::string& item) const;

  // What happened since the last call, the faults included.
  std::vector<LogEntry> TakeLog();
  // Script errors and unknown names since the last call.
  std::vector<LogEntry> TakeFaults() { return std::exchange(faults_, {}); }
  const std::vector<LogEntry>& History() const { return history_; }  // All of it.

 private:
  struct Surroundings;
  struct Run;
  using SpotFinder = host::Inspector::Spot (host::Inspector::*)(const std::string&) const;

  void Launch();
  void Step(double seconds = FRAME_TIME);  // Time moves on, and the frame is shown.
  void Advance(double seconds);
  void AfterFrame();
  void FeedWindowEvents(const std::vector<WindowEvent>& events);
  void RequireRunning() const;
  host::Vec2 AwaitSpot(const Target& target, SpotFinder find = &host::Inspector::FindHitSpot);
  void BringIntoView(const std::string& item);

  host::Options options_;
  casebook::LevelTable levels_;
  double patience_ = DEFAULT_PATIENCE;
  std::function<void()> chore_;
  std::function<void()> watcher_;
  double time_outside_run_ = 0;
  std::vector<LogEntry> history_;
  std::size_t log_taken_ = 0;
  std::vector<LogEntry> faults_;
  std::unique_ptr<Surroundings> surroundings_;
  std::unique_ptr<Run> run_;
};

}  // namespace playtest
