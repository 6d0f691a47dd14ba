/*
 * Plays the game by feeding its pointer and keyboard and moving its clock by hand. An action on a
 * named object first waits until the inspector finds a spot for it, then sends the input and steps
 * a frame; after the frame come the screenshots, the watcher and, if the game asked to quit, the
 * closing. A run lasts from one launch to the next, while the fonts, the data folder, the log and
 * the total time outlast it. Any step may close the game, so actions check for that before they go
 * on.
 */
#include "playtest/player.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "desktop/fonts.h"
#include "desktop/input.h"
#include "desktop/screenshot.h"
#include "desktop/screenshot_requests.h"
#include "game/app/mod_common.h"
#include "game/hud/mod_interface.h"
#include "host/display.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/keyboard.h"
#include "host/pointer.h"
#include "playtest/words.h"

namespace playtest {
namespace {

constexpr std::uint64_t DEFAULT_SEED = 1;
constexpr int FRAMES_PER_LOOK = 3;  // Searching the screen costs far more than a frame.
// Ten steps of 0.05 s keep the item in hand for half a second of game time.
constexpr int DRAG_STEPS = 10;
constexpr double DRAG_STEP_TIME = 0.05;  // A drag outlasts an item's flight from its slot to the cursor.
constexpr double SCROLL_PAUSE = 0.25;
const std::string INVENTORY_BAR = "spr_int_inventory";

// Takes either spelling: "key" and "inv_key" both give "inv_key".
std::string ItemObject(const std::string& item) { return item.starts_with("inv_") ? item : "inv_" + item; }

// Owns a new folder and removes it with all that it holds. It cannot be copied, since the first of
// two copies to go would delete the folder of the other.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "playtest-XXXXXX") {
    // mkdtemp writes the unique name over the X's in place, so path_ holds the real path from here
    // on.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string LogEntry::KindName() const {
  // The kind's number is the index, so the names have to stand in the order of the enumerators. A
  // kind past the last name makes at() throw.
  static constexpr std::array NAMES{"debug",        "sound",        "narration",        "bridge",
                                    "script_error", "unknown_name", "unknown_sequence", "unknown_text",
                                    "unknown_event"};
  return NAMES.at(static_cast<std::size_t>(kind));
}

// What outlasts a restart.
struct Player::Surroundings {
  desktop::Fonts fonts;
  std::optional<TemporaryFolder> data_folder;
};

// From one launch to the next.
struct Player::Run {
  Run(const host::Options& options, desktop::Fonts& fonts, const casebook::LevelTable& levels)
      : engine(options, &fonts), game(engine, levels), screenshots(engine, fonts, options) {}

  // The engine has to stay the first member: the others are constructed with it, and are destroyed
  // before it.
  host::Engine engine;
  casebook::Game game;
  desktop::ScreenshotRequests screenshots;  // Those that the game asks for, as the window saves them.
  host::Inspector inspector{engine};
  bool closed = false;
};

Player::Player(host::Options options, casebook::LevelTable levels)
    : options_(std::move(options)), levels_(std::move(levels)), surroundings_(std::make_unique<Surroundings>()) {
  if (options_.data_dir.empty()) {
    // The folder belongs to the surroundings, so saves made in it are still there after a restart
    // and go with the player.
    options_.data_dir = surroundings_->data_folder.emplace().path();
    options_.flush_saves = false;
  }
  // Set in the options rather than for one run, so every later launch starts from the same seed.
  if (!options_.seed) options_.seed = DEFAULT_SEED;
  Launch();
}

Player::~Player() = default;

host::Engine& Player::engine() const { return run_->engine; }
casebook::Game& Player::game() const { return run_->game; }

// DimCheck catches this failure to pass over the time between two levels.
casebook::Hub& Player::hub() const {
  if (!game().hub()) throw Failure("no level is running");
  return *game().hub();
}

// The press and the release each get a frame of their own. If the press closes the game, Release
// would throw, so it is left out.
void Player::Click(const Target& target) {
  engine().pointer.Move(AwaitSpot(target));
  Press();
  if (IsRunning()) Release();
}

// Unlike Click, the press and the release both come before a single step, within one frame.
void Player::Tap(const Target& target) {
  engine().pointer.Move(AwaitSpot(target));
  engine().pointer.Press();
  engine().pointer.Release();
  Step();
}

void Player::Drag(const Target& from, const Target& to) {
  const host::Vec2 start = AwaitSpot(from);
  engine().pointer.Move(start);
  Press();
  try {
    // The target is looked for only after the press, with the item already in hand.
    const host::Vec2 end = AwaitSpot(to, &host::Inspector::FindShownSpot);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
      // From x = 100 to x = 200 the pointer goes to 110, 120 and so on, and the tenth step lands
      // on 200.
      engine().pointer.Move(start + (end - start) * (static_cast<double>(step) / DRAG_STEPS));
      Wait(DRAG_STEP_TIME);
    }
    // The target may have moved meanwhile.
    if (const auto now = to.point ? to.point : run_->inspector.FindShownSpot(to.name).point; now && *now != end) {
      // A fixed point never gets here, as it equals the end of the drag. A named target that shows
      // no spot now leaves the pointer where it is.
      Move(*now);
    }
  } catch (const Failure&) {
    // A drag that fails halfway must not leave the button held down for the next command.
    if (IsRunning()) Release();
    throw;
  }
  Release();
}

void Player::Use(const std::string& item, const Target& place) {
  // Drag waits for a spot but does not scroll the bar, so the item has to be in view first.
  BringIntoView(ItemObject(item));
  Drag(ItemObject(item), place);
}

void Player::Move(const Target& target) {
  engine().pointer.Move(AwaitSpot(target));
  Step();
}

void Player::WindowFrame(const std::vector<WindowEvent>& events) {
  RequireRunning();
  // PlayFrame decides when the input is fed and how the time is sliced; AfterFrame still runs once
  // for the whole frame.
  desktop::PlayFrame(
      FRAME_TIME, engine().TimeToNextChange(), [&] { FeedWindowEvents(events); },
      [this](double seconds) { Advance(seconds); });
  AfterFrame();
}

void Player::FeedWindowEvents(const std::vector<WindowEvent>& events) {
  const desktop::Viewport viewport({options_.window_width, options_.window_height}, engine().display.StageWidth());
  for (const WindowEvent& event : events) {
    SDL_Event sdl{};
    // SDL takes whole pixels here: 12.4 becomes 12 and 12.5 becomes 13.
    const int x = static_cast<int>(std::lround(event.pixel.x));
    const int y = static_cast<int>(std::lround(event.pixel.y));
    if (event.kind == WindowEvent::Kind::Motion) {
      sdl.type = SDL_MOUSEMOTION;
      sdl.motion.x = x;
      sdl.motion.y = y;
    } else {
      sdl.type = event.kind == WindowEvent::Kind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      sdl.button.button = SDL_BUTTON_LEFT;
      sdl.button.x = x;
      sdl.button.y = y;
    }
    desktop::FeedInput(sdl, viewport, engine());
  }
}

void Player::Press() {
  RequireRunning();
  engine().pointer.Press();
  Step();
}

void Player::Release() {
  RequireRunning();
  engine().pointer.Release();
  Step();
}

void Player::Key(int code, bool alt) {
  RequireRunning();
  engine().keyboard.Key(code, alt);
  Step();
}

void Player::Type(const std::string& utf8) {
  RequireRunning();
  engine().keyboard.Type(utf8);
  Step();
}

void Player::Back() {
  RequireRunning();
  engine().keyboard.Back();
  Step();
}

void Player::Wait(double seconds) {
  constexpr double ROUNDING = 1e-9;
  // Two and a half frames make two full steps and one of half a frame. What repeated subtraction
  // leaves over, below ROUNDING, makes no extra step, and zero or less makes none at all.
  for (double left = seconds; left > ROUNDING; left -= FRAME_TIME) Step(std::min(left, FRAME_TIME));
}

// Asks for the obstacle until it comes back empty. The look comes before the test of the deadline,
// so an obstacle that clears during the last wait still counts. The deadline is in game time, and
// without patience the first obstacle found is the failure.
void Player::WaitFor(const std::function<std::string()>& obstacle) {
  const double deadline = Time() + patience_;
  while (true) {
    const std::string reason = obstacle();
    if (reason.empty()) return;
    if (!IsRunning()) throw Failure(reason + ", and the game has closed");
    if (patience_ <= 0) throw Failure(reason);
    if (Time() >= deadline) throw Failure(reason + " (waited " + FormatNumber(patience_) + " s)");
    if (chore_) chore_();
    Wait(FRAMES_PER_LOOK * FRAME_TIME);
  }
}

// Time from earlier runs, and time waited while the game was closed, is added to the clock of the
// present run: 30 s before and 5 s now give 35. There is no run yet at the first launch.
double Player::Time() const { return time_outside_run_ + (run_ ? engine().Now() : 0); }

void Player::Close() {
  // The flag is set before Exit, so a second Close does nothing.
  if (!std::exchange(run_->closed, true)) {
    engine().Exit([this] {
      run_->screenshots.Serve();
      run_->screenshots.Finish();
    });
  }
}

void Player::Restart() {
  Close();
  Launch();
}

// A run that is still open is dropped without Exit, so the next one starts from whatever had
// reached the data folder.
void Player::Kill() { Launch(); }

bool Player::IsRunning() const { return !run_->closed; }

void Player::Screenshot(const std::string& file) const {
  host::DrawList list;
  engine().Draw(list);
  desktop::SaveScreenshot(list, surroundings_->fonts, file, engine().display.Gamma());
}

std::vector<host::Inspector::Target> Player::Targets() const { return run_->inspector.Targets(); }

host::Inspector::Spot Player::HitSpot(const std::string& name) const { return run_->inspector.FindHitSpot(name); }

bool Player::Has(const std::string& item) const {
  return game().hub() && std::ranges::count(hub().interface.InventoryItems(), ItemObject(item)) > 0;
}

std::vector<LogEntry> Player::TakeLog() {
  // With 5 entries taken earlier and 8 in the history, this gives the last 3. The history itself
  // keeps them all.
  const auto first = static_cast<std::ptrdiff_t>(std::exchange(log_taken_, history_.size()));
  return {history_.begin() + first, history_.end()};
}

void Player::Launch() {
  // Has to come before the reset, as Time() reads the clock of the run that is about to go.
  time_outside_run_ = Time();
  run_.reset();  // A game that was killed has let go of its data folder.
  run_ = std::make_unique<Run>(options_, surroundings_->fonts, levels_);
  // Listening starts before the game is launched, so what the launch itself reports is in the
  // history too.
  engine().diagnostics.Listen([this](const host::Diagnostics::Entry& entry) {
    history_.push_back({entry, Time()});
    if (entry.IsFault()) faults_.push_back(history_.back());
  });
  engine().Launch(game());
}

void Player::Step(double seconds) {
  if (!IsRunning()) {
    // A closed game gets no frames and the watcher is not called, but waiting still moves the time
    // on.
    time_outside_run_ += seconds;
    return;
  }
  Advance(seconds);
  AfterFrame();
}

void Player::Advance(double seconds) {
  // Where a frame is advanced in several slices, a quit in one of them holds back the rest.
  if (!engine().QuitRequested()) engine().Advance(seconds);
}

// The frame is shown.
void Player::AfterFrame() {
  run_->screenshots.Serve();
  run_->screenshots.Finish();  // What the frame kept is on disk for the next line to look at, on any machine.
  // Called before Close, so the frame in which the game quits is still seen as part of a running
  // game.
  if (watcher_) watcher_();
  if (engine().QuitRequested()) Close();
}

void Player::RequireRunning() const {
  if (!IsRunning()) throw Failure("the game has closed");
}

// A point is only tested against the window, whose very edge counts as inside, and is given back
// without waiting. A name is looked up with `find` until it has a spot or patience runs out.
host::Vec2 Player::AwaitSpot(const Target& target, SpotFinder find) {
  RequireRunning();
  if (target.point) {
    const host::Vec2 from_centre = *target.point - host::STAGE_CENTRE;
    if (std::abs(from_centre.x) > engine().display.StageWidth() / 2 ||
        std::abs(from_centre.y) > host::STAGE_HEIGHT / 2) {
      throw Failure(FormatNumber(target.point->x) + "," + FormatNumber(target.point->y) + " lies outside the window");
    }
    return *target.point;
  }
  host::Inspector::Spot spot;
  WaitFor([&] {
    spot = (run_->inspector.*find)(target.name);
    return spot.point ? std::string() : target.name + " " + spot.obstacle;
  });
  // The spot may turn up in the same wait in which the game closes, and WaitFor then returns
  // without a failure.
  RequireRunning();
  return *spot.point;
}

void Player::BringIntoView(const std::string& item) {
  const auto try_click = [this](const std::string& object) {
    const std::optional<host::Vec2> point = run_->inspector.FindHitSpot(object).point;
    // Clicking the point rather than the name keeps this from starting a second wait inside the
    // one below.
    if (point) Click(*point);
    if (point) Wait(SCROLL_PAUSE);
    return point.has_value();
  };
  // Empty only when the item is held, needs no scrolling and has a spot that a press reaches.
  const auto obstacle = [&]() -> std::string {
    if (!Has(item)) return item + " is not in the inventory";
    const std::string arrow = hub().interface.InventoryArrowTowards(item);
    const host::Inspector::Spot spot = run_->inspector.FindHitSpot(arrow.empty() ? item : arrow);
    if (arrow.empty()) return spot.point ? std::string() : item + " " + spot.obstacle;
    return item + " is scrolled out of view" + (spot.point ? "" : ", and " + arrow + " " + spot.obstacle);
  };
  WaitFor([&] {
    // Without the item no scrolling can help, so nothing is clicked, though WaitFor goes on asking
    // in case it arrives.
    if (std::string reason = obstacle(); reason.empty() || !Has(item)) return reason;
    const std::string arrow = hub().interface.InventoryArrowTowards(item);
    const bool scrolled = !arrow.empty() && try_click(arrow);
    // A bar that hides itself comes up at a press on its edge.
    if (!scrolled && hub().interface.InventoryAutoHideGet()) try_click(INVENTORY_BAR);
    // The clicks have taken game time, so the reason is worked out afresh.
    return obstacle();
  });
}

}  // namespace playtest
