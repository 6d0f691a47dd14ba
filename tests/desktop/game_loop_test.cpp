#include "desktop/game_loop.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

  void Play(host::Callback moves) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    player = std::move(moves);
    GameLoop(engine, fonts, options).Run(*this);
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

}  // namespace
}  // namespace desktop
