/*
 * Owns the services, moves the game's clock frame by frame and replaces one level by the next.
 * Calls into the game's code mostly go through `Run`, which counts how deep they are nested and
 * turns exceptions into script errors. A level change is only noted when it is asked for;
 * `SwitchIfAsked` carries it out once that count is back at zero, so no callback loses its objects
 * while it runs.
 */
#include "host/engine.h"

#include <algorithm>
#include <exception>
#include <random>
#include <utility>

#include "host/assets.h"
#include "host/bridge.h"
#include "host/bus.h"
#include "host/data_error.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/folder_lock.h"
#include "host/graph/graph.h"
#include "host/graph/looks.h"
#include "host/graph/painter.h"
#include "host/keyboard.h"
#include "host/messages.h"
#include "host/operations.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/pointer_state.h"
#include "host/profiles.h"
#include "host/random.h"
#include "host/settings.h"
#include "host/sound.h"
#include "host/texts.h"
#include "host/transporter_state.h"

namespace host {

// Nothing to store stays nothing; it does not become a JSON null.
std::optional<std::string> Logic::SaveStateAsJson() const {
  std::optional<Value> state = SaveState();
  return state ? std::optional(ToJson(*state)) : std::nullopt;
}
namespace {

// Without a level, the logic starts its menu.
struct LevelStart {
  std::optional<std::string> level;
  std::optional<std::string> param;
};

}  // namespace

// The services that take the engine only keep it: none of its members can be used yet.
struct Engine::Services {
  Services(Engine& engine, const Options& options)
      : folder_lock(options, diagnostics),
        assets(options.asset_dirs),
        platform(options, assets, diagnostics),
        bridge(platform, diagnostics),
        random(options.seed ? *options.seed : std::random_device()()),
        texts(assets, diagnostics),
        settings(options, diagnostics),
        display(options, platform, settings, bus),
        profiles(engine, options),
        sound(engine),
        scene(engine, options.pre_read),
        pointer(engine),
        keyboard(engine),
        transporter(engine) {}

  // Members are built in the order of these declarations, whatever the constructor's list says,
  // and destroyed in reverse. A service must therefore stand below those it is given: `display`
  // takes `platform`, `settings` and `bus`.
  Diagnostics diagnostics;
  FolderLock folder_lock;  // Before anything reads the folder.
  Assets assets;
  Platform platform;
  Bridge bridge;
  Random random;
  Bus bus;
  Texts texts;
  Settings settings;
  Display display;
  Profiles profiles;
  Sound sound;
  Operations operations;
  Scene scene;
  Pointer pointer;
  Keyboard keyboard;
  Transporter transporter;

  Logic* logic = nullptr;
  std::optional<LevelStart> next_level;
  double speed = 1;
  // A depth and not a flag, since a callback may lead to another `Run`; the inner one's return
  // must not allow a level switch yet.
  int callbacks_running = 0;
  bool loading = false;
  bool reporting_error = false;
  bool quit_requested = false;
  bool exited = false;
};

// `services_` is declared before the references in the class, so the services exist by the time
// the references are bound to them.
Engine::Engine(const Options& options, TextMeasurer* measurer)
    : services_(std::make_unique<Services>(*this, options)),
      diagnostics(services_->diagnostics),
      assets(services_->assets),
      platform(services_->platform),
      bridge(services_->bridge),
      random(services_->random),
      bus(services_->bus),
      texts(services_->texts),
      settings(services_->settings),
      display(services_->display),
      profiles(services_->profiles),
      sound(services_->sound),
      operations(services_->operations),
      scene(services_->scene),
      pointer(services_->pointer),
      keyboard(services_->keyboard),
      transporter(services_->transporter) {
  scene.graph().layout.SetMeasurer(measurer);
}

Engine::~Engine() = default;

void Engine::Launch(Logic& logic) {
  services_->logic = &logic;
  StartLevel(std::nullopt, std::nullopt);
  // The start itself may have asked for another level, which had to wait until its callback was
  // over.
  SwitchIfAsked();
}

void Engine::Advance(double seconds) {
  SwitchIfAsked();
  // The rest of the frame counts in game time: at a speed of 2, a frame of 0.02 seconds moves the
  // clock by 0.04.
  seconds *= services_->speed;
  scene.graph().scheduler.Advance(seconds);
  sound.Advance(seconds);
  // What ran in this frame may have asked for a level. Switching here lets the transporter and the
  // hover below work on the new level's objects.
  SwitchIfAsked();
  transporter.state().Update();
  pointer.state().UpdateHover();
}

void Engine::Draw(DrawList& list) const {
  list.stage_width = display.StageWidth();
  list.items.clear();
  list.waiting.clear();
  Paint(scene.graph(), list.items, list.waiting);
}

void Engine::DrawLevel(DrawList& list, const std::string& left_out) const {
  list.stage_width = display.StageWidth();
  list.items.clear();
  list.waiting.clear();
  const Scene::Graph& graph = scene.graph();
  const Node* level = graph.Find(LEVEL_LAYER);
  if (level) PaintLayer(graph, *level, list.items, list.waiting, left_out.empty() ? nullptr : graph.Find(left_out));
}

double Engine::TimeToNextChange() const {
  if (services_->next_level || transporter.state().IsMoving()) return 0;
  const Scene::Graph& graph = scene.graph();
  const double due = std::min({graph.scheduler.TimeToNextEvent(), sound.TimeToNextChange(), TimeToNextLook(graph)});
  // Converts game time back to the caller's: at a speed of 2, something due in 1 second comes
  // after 0.5. What is overdue gives 0, not a negative wait.
  return due > 0 ? due / services_->speed : 0;
}

void Engine::Exit(const Callback& last) {
  // The flag is set before any work, so a second call, even one made from a closing handler, does
  // nothing.
  if (std::exchange(services_->exited, true)) return;
  SwitchIfAsked();
  Run([&] { bus.Send(ApplicationClosing{}); });
  // Saved after the closing message, so that what its handlers change is stored too.
  if (logic() && logic()->SavesAtExit()) Run([&] { profiles.Save(); });
  Run([&] { profiles.RetryFailedSaves(); });
  if (last) last();
  services_->folder_lock.Release();  // The next game may start while this one goes away.
}

void Engine::LetGoOfDataFolder() { services_->folder_lock.Release(); }

bool Engine::QuitRequested() const { return services_->quit_requested || bridge.ExitRequested(); }
double Engine::Now() const { return scene.graph().scheduler.Now(); }
bool Engine::IsLevelLoading() const { return services_->loading; }
void Engine::Quit() { services_->quit_requested = true; }
void Engine::SetSpeedUp(double factor) { services_->speed = factor; }
Logic* Engine::logic() const { return services_->logic; }

void Engine::SwitchLevel(const std::string& level, const std::optional<std::string>& param) {
  if (!logic()) return;
  // The state is stored at once, while the old level is still whole; only the switch waits.
  profiles.Save();
  if (logic()->HasLevel(level)) {
    services_->next_level = {level, param};
  } else {
    diagnostics.Error("there is no level \"" + level + "\"; starting the menu");
    // The type must be spelled out: this is a request with no level in it, which starts the menu,
    // whereas a bare {} would clear the request itself.
    services_->next_level = LevelStart{};
  }
}

void Engine::Run(const Callback& callback) {
  if (!callback) return;
  ++services_->callbacks_running;
  try {
    callback();
  } catch (const std::exception& error) {
    ReportScriptError(error.what());
  } catch (...) {
    ReportScriptError("unknown exception");
  }
  // Lowered only after an error has been reported, so the handlers of that report still count as
  // running inside a callback. No exception skips this line, as both kinds are caught above.
  --services_->callbacks_running;
}

void Engine::Deliver(const Callback& callback) {
  Run(callback);
  SwitchIfAsked();
}

void Engine::CatchUp() {
  // Within a callback the level must stay, and the due events are left for later instead of being
  // run in the middle of it.
  if (services_->callbacks_running > 0) return;
  SwitchIfAsked();
  scene.graph().scheduler.RunDue();
}

void Engine::ReportScriptError(const std::string& what) {
  diagnostics.Record(Diagnostics::Kind::ScriptError, what);
  // An error in the handling of an error is only recorded.
  if (std::exchange(services_->reporting_error, true)) return;
  // If a handler of this message throws, `Run` comes back to this method, which finds the flag
  // set, records the second error and returns without sending again.
  Run([&] { bus.Send(ScriptError{what}); });
  services_->reporting_error = false;
}

void Engine::SwitchIfAsked() {
  // A loop, because the new level's start may ask for yet another level. Within a callback it does
  // nothing, and the request stays for a later call.
  while (services_->next_level && services_->callbacks_running == 0) {
    // The request is taken out before anything runs. One made while the old level ends is thus
    // kept: this level is started first, and the next round replaces it.
    const LevelStart next = *std::exchange(services_->next_level, std::nullopt);
    Run([&] { bus.Send(LevelEnding{}); });
    EndLevel();
    StartLevel(next.level, next.param);
  }
}

void Engine::StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param) {
  services_->loading = true;
  Run([&] {
    try {
      logic()->Start(level, param);
    } catch (const DataError&) {
      Quit();  // There would be nothing to go on with but a black screen.
      // Thrown on so that `Run` also reports it as a script error. Other exceptions are reported
      // without quitting.
      throw;
    }
  });
  // Reached after a failed start as well, since `Run` lets no exception of the callback through.
  services_->loading = false;
}

// The logic goes while the old names are still known, and whatever it does on its way out goes after it.
void Engine::EndLevel() {
  scene.graph().DeleteAll();
  Run([&] { logic()->EndLevel(); });
  sound.StopAll();
  operations.Clear();
  transporter.state().EndLevel();
  pointer.state().EndLevel();
  scene.graph().BeginLevel();
}

}  // namespace host
