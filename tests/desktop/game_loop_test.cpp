#include "desktop/game_loop.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/scene.h"
#include "host/value.h"

namespace desktop {
namespace {

void Push(SDL_Event event) { SDL_PushEvent(&event); }
void Move(int x, int y) { Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
void Button(Uint32 type, int x, int y) { Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}); }
void Key(SDL_Keycode key) { Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
void WindowEvent(Uint8 event) { Push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

// Time that passes only while the loop waits, at once, and events that come at set moments of it.
class FakeClock : public WallClock {
 public:
  TimePoint Now() override { return now_; }
  void SleepUntil(TimePoint time) override {
    while (!arrivals_.empty() && arrivals_.front().first <= time) Arrive();
    now_ = std::max(now_, time);
    ++frames_;
  }
  void WaitForEvent(TimePoint until) override {
    if (SDL_PollEvent(nullptr)) return;
    if (!arrivals_.empty() && arrivals_.front().first < until) return Arrive();
    now_ = std::max(now_, until);
  }

  // From the start.
  double Seconds() const { return std::chrono::duration<double>(now_ - TimePoint{}).count(); }
  int Frames() const { return frames_; }
  void Bring(double seconds, SDL_Event event) {
    arrivals_.emplace_back(
        TimePoint{} + std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds)), event);
  }

 private:
  void Arrive() {
    now_ = std::max(now_, arrivals_.front().first);
    SDL_PushEvent(&arrivals_.front().second);
    arrivals_.pop_front();
  }

  TimePoint now_;
  std::deque<std::pair<TimePoint, SDL_Event>> arrivals_;
  int frames_ = 0;
};

// The loop itself on SDL's unseen display, in a window half the size of the stage. The test is also the game.
class Loop : public testing::Test, public host::Logic {
 protected:
  ~Loop() override { std::filesystem::remove_all(options.data_dir); }

  void Start(const std::optional<std::string>&, const std::optional<std::string>&) override {
    engine.scene.Load("assets/desktop/table");
    engine.scene["table"].AttachTo(host::LEVEL_LAYER);
    engine.scene["button"].OnPress([this] { heard.push_back("press"); });
    player();
  }
  void EndLevel() override {}
  bool HasLevel(const std::string&) const override { return true; }
  std::optional<host::Value> SaveState() const override { return {}; }
  bool LoadState(const host::Value&) override { return true; }
  bool SavesAtExit() const override { return false; }

  void Play(host::Callback moves, WallClock& clock = real_clock) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    player = std::move(moves);
    GameLoop(engine, fonts, options, clock).Run(*this);
  }

  // What the game's clock and the wall clock read, in seconds.
  std::string Times(const FakeClock& clock) const {
    char line[64];
    std::snprintf(line, sizeof line, "%.6f %.6f", engine.Now(), clock.Seconds());
    return line;
  }

  template <class Message>
  void Hear(
      const std::string& name, host::Callback then = [] {}) {
    subscriptions.push_back(engine.bus.Subscribe<Message>([=, this] { heard.push_back(name), then(); }));
  }

  const host::Options options{.window_width = 512,
                              .window_height = 384,
                              .asset_dirs = {"tests/assets", "assets"},
                              .data_dir = testing::TempDir() + "casebook_loop_" + std::to_string(getpid()),
                              .config = {{"sound.device", "false"}}};
  inline static WallClock real_clock;
  Fonts fonts;
  host::Engine engine{options, &fonts};
  host::Callback player;
  std::vector<std::string> heard;
  std::vector<host::Subscription> subscriptions;
};

TEST_F(Loop, MouseAndKeysReachTheScene) {
  Hear<host::BackButton>("back", [this] {
    heard.push_back(engine.scene["field"].Text());
    EXPECT_EQ(engine.scene["coin"].Position(), (host::Vec2{600, 500}));
    engine.Quit();
  });
  Play([] {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) Button(type, 50, 50);
    Button(SDL_MOUSEBUTTONDOWN, 200, 200);
    Move(250, 220);
    Button(SDL_MOUSEBUTTONUP, 300, 250);
    Push({.text = {.type = SDL_TEXTINPUT, .text = "Яна"}});
    Key(SDLK_BACKSPACE);
    Key(SDLK_ESCAPE);
  });
  EXPECT_THAT(heard, testing::ElementsAre("press", "back", "Ян"));
}

TEST_F(Loop, PausesWithoutTheFocusAndExitsOnASignal) {
  Hear<host::PauseOverlayShow>("pause");
  Hear<host::PauseOverlayHide>("resume", [] { std::raise(SIGTERM); });
  Hear<host::ApplicationClosing>("closing");
  Play([] {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Button(SDL_MOUSEBUTTONDOWN, 50, 50);  // Only ends the pause.
  });
  EXPECT_THAT(heard, testing::ElementsAre("pause", "resume", "closing"));
}

TEST_F(Loop, SavesTheScreenshotsThatTheGameAsksFor) {
  const auto ask = [this] { engine.bus.Send(host::ScreenshotRequest{}); };
  Hear<host::ScreenshotSaved>("saved", [&] { heard.size() < 2 ? ask() : engine.Quit(); });
  Play(ask);
  EXPECT_TRUE(std::filesystem::exists(options.data_dir + "/screenshots/screenshot_2.png"));
}

// With nothing moving on the table but the caret, which turns every half second, the loop sleeps until each change is
// due, and shows it then: not a frame later, and with the game's clock on the wall clock's time.
TEST_F(Loop, SleepsUntilTheNextChangeIsDue) {
  FakeClock clock;
  Play(
      [&] {
        engine.scene.Create(host::Kind::Timer, "timer", "table").StartTimer(2.25, [&] {
          heard.push_back(Times(clock));
          engine.scene["timer"].StartTimer(7.125, [&] { heard.push_back(Times(clock)), engine.Quit(); });
        });
      },
      clock);
  EXPECT_THAT(heard, testing::ElementsAre("2.250000 2.250000", "9.375000 9.375000"));
  EXPECT_LT(clock.Frames(), 2 * 20 + 10) << "two frames for each turn of the caret, and a few more";
}

// A click in the middle of a long wait is handled at once, at its own time.
TEST_F(Loop, InputEndsTheWaitAtOnce) {
  FakeClock clock;
  clock.Bring(1.5, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 50}});
  Play(
      [&] {
        engine.scene["field"].Delete();  // So that nothing at all is due.
        engine.scene["button"].OnPress([&] { heard.push_back(Times(clock)), engine.Quit(); });
      },
      clock);
  EXPECT_THAT(heard, testing::ElementsAre("1.500000 1.500000"));
  EXPECT_LT(clock.Frames(), 10);
}

// A small frame that the game asks for is written and done while the game plays on, though nothing is due for a long
// while after it: the game hears of it then, and not only as it closes.
TEST_F(Loop, ASmallFrameIsDoneWhileTheGameWaits) {
  std::filesystem::create_directories(options.data_dir);
  const std::string file = options.data_dir + "/card.png";
  Play([&] {
    engine.scene["field"].Delete();  // So that nothing at all is due.
    engine.scene.Create(host::Kind::Timer, "timer", "table").StartTimer(5, [&] {
      heard.push_back("gave up");
      engine.Quit();
    });
    engine.bus.Send(host::SmallFrameRequest{file, 320, 240, {}, [&] {
                                              heard.push_back("written");
                                              engine.Quit();
                                            }});
  });
  EXPECT_THAT(heard, testing::ElementsAre("written"));
  EXPECT_NO_THROW(Image::Load(file, {320, 240}));
}

// A display that fails in the middle of the game still has the small frame that is being written end, and the game
// hear of it, before the game lets go of its data folder.
TEST_F(Loop, AFailingDisplayLetsTheSmallFrameBeingWrittenEnd) {
  struct FailingClock : FakeClock {
    void SleepUntil(TimePoint) override { throw std::runtime_error("the display is gone"); }
    void WaitForEvent(TimePoint) override { throw std::runtime_error("the display is gone"); }
  } clock;
  std::filesystem::create_directories(options.data_dir);
  const std::string file = options.data_dir + "/card.png";
  int written = 0;
  const auto ask = [&] { engine.bus.Send(host::SmallFrameRequest{file, 64, 48, {}, [&] { ++written; }}); };
  EXPECT_THROW(Play(ask, clock), std::runtime_error);
  EXPECT_EQ(written, 1);
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace desktop
