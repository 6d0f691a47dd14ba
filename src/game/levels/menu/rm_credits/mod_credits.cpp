// The credits, which can be shown from the menu or over a game, and with which each story ends.
#include <string>
#include <utility>

#include "game/dialogs/profile_keeper.h"
#include "game/framework/level_loader.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"
#include "game/rules/hud_rules.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/settings.h"

namespace casebook::menu {
namespace {

using enum host::Curve;
using enum host::Property;

const std::string TRACK = "aud_final_mus";
const std::string QUIT_GLOW = "spr_credits_btn_quit_focus";
constexpr double TRACK_LENGTH = 99;
constexpr double TRACK_FADE_TIME = 0.5;
constexpr host::Vec2 SCROLL_START{512, 650};
constexpr double SCROLL_END_Y = -5200;
// The screens climb 5850 units in this time, about 28 a second. It is longer than the track, which
// therefore starts again at about 99 and 198 seconds.
constexpr double SCROLL_TIME = 210;
constexpr double FADE_TIME = 2;

constexpr InterfaceWidget HUNT_WIDGETS[] = {InterfaceWidget::TaskpanelSecret, InterfaceWidget::MorphSecret,
                                            InterfaceWidget::TimerSecret, InterfaceWidget::DialogSecret};

// Null for a progress type that tells no story.
const char* FinalEvent(ProgressType type) {
  // A further story needs its closing event here: with null, IsStoryTold() is false and PreOpen
  // saves nothing.
  return type == ProgressType::Std ? "see_backstreet_outro" : type == ProgressType::Ext ? "see_outro_lvl4" : nullptr;
}

class Credits : public Module, public CreditsRoom {
 public:
  using Module::Module;

  void Init() override {
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    const auto enter = [this] {
      GlowEnter(cmn, QUIT_GLOW);
      cmn.audio.PlaySfx("aud_menter_menu");
    };
    scene["obj_credits_btn_quit"].OnPress([this] { Exit(); }).OnHover(enter, [this] { GlowLeave(cmn, QUIT_GLOW); });
  }

  void PreOpen() override {
    // The same room object can be opened again, and a flag left over from the last visit would
    // block both Exit and Leave.
    leaving_ = false;
    SetGameShown(false);
    scene["spr_credits_logo_ce"].SetVisible(cmn.engine.platform.IsCollectorsEdition());
    cmn.audio.StopMusEnv();
    PlayTrack();
    // Marked before the save below, so that the win is written with it. The save itself happens
    // for a story still under way too.
    if (IsStoryTold()) MarkStoryWon();
    if (FinalEvent(cmn.ox_global.currentprogress)) Save();
  }

  void Open() override {
    // Left alone, the credits end themselves: the scroll's end starts the fade, and the fade's end
    // calls Leave.
    screens_.SetPosition(SCROLL_START).AnimateTo(Y, SCROLL_END_Y, SCROLL_TIME, Linear, [this] {
      room_.AnimateTo(Alpha, 0, FADE_TIME, Linear, [this] { Leave(); });
    });
  }

  void PreClose() override { cmn.audio.StopMusEnv(); }

  void Close() override {
    cmn.audio.StopAllMus();
    // The track plays as an ambience, and the main menu would add its own to it.
    cmn.audio.StopAudio(Channel::Env, TRACK, TRACK_FADE_TIME);
    // A timer left running would call PlayTrack again after the room has closed.
    track_timer_.SetPlaying(false);
    SetGameShown(true);
    room_.StopAnimation(Alpha);
    // The button can end the credits in mid-scroll, so the screens go back to the start for the
    // next visit.
    screens_.StopAnimation(Y).SetPosition(SCROLL_START);
  }

  void Exit() override {
    // Only reads the flag. Leave sets it itself, and would return at once if it were already set
    // here.
    if (leaving_) return;
    room_.SetInput(false);
    Leave();
    cmn.audio.PlaySfx("common/audio/aud_menu_click");
  }

  bool IsStoryTold() const override {
    const char* final_event = FinalEvent(cmn.ox_global.currentprogress);
    // No record of the closing event counts as a story not yet told.
    const ProgressRecord* record = final_event ? cmn.ox_global.Current().Find(final_event) : nullptr;
    return record && record->done;
  }

 private:
  void PlayTrack() {
    cmn.audio.StopAllMus();
    cmn.audio.EnvPlay({TRACK}, TRACK_FADE_TIME);
    // Each run sets the timer for the next one, which repeats the track until Close stops the
    // timer.
    track_timer_.StartTimer(TRACK_LENGTH, [this] { PlayTrack(); });
  }

  // What a game level has on screen besides its room.
  void SetGameShown(bool shown) {
    if (cmn.subroom.IsInSubRoom()) scene["subroom"].SetInput(shown);
    // Without a recorded room the credits were opened from the menu, and there is no game display
    // to hide or bring back.
    if (cmn.room.GetRecordedRoom().empty()) return;
    cmn.hud.SetShown(shown);
    if (cmn.ox_global.Common().chapter != "secretroom") return;
    for (const InterfaceWidget widget : HUNT_WIDGETS) {
      cmn.interface.WidgetSetVisible(widget, shown, true);
      cmn.interface.WidgetSetInput(widget, shown);
    }
    // The hunt's clock stands still while the credits cover it.
    shown ? cmn.interface.SecretStartTimer() : cmn.interface.SecretPauseTimer();
  }

  void MarkStoryWon() {
    cmn.ox_global.Common().gamewin = true;
    cmn.ox_global.Common().gamestart = false;
  }

  void Save() {
    cmn.profile.Save();
    cmn.engine.settings.Save();
  }

  void Leave() {
    // The button and the end of the fade can both lead here; the exchange lets only the first one
    // through.
    if (std::exchange(leaving_, true)) return;
    cmn.audio.StopAllMus();
    if (IsStoryTold()) {
      MarkStoryWon();
      Save();
      cmn.cursors.ShowCursor(CURSOR_DEFAULT);
      // A story that has been told goes to the menu level even when a game room is recorded; the
      // way back below is for credits opened in passing.
      return cmn.level.LevelSwitch(MENU_LEVEL, FROM_GAME);
    }
    const std::string& game_room = cmn.room.GetRecordedRoom();
    cmn.room.GotoRoom(game_room.empty() ? MAIN_MENU_ROOM : game_room);
  }

  const host::Object room_ = scene[Name()];
  const host::Object screens_ = scene["obj_credits_screens"];
  const host::Object track_timer_ = scene["tmr_credits_musenv"];
  bool leaving_ = false;
};

}  // namespace

std::unique_ptr<Module> MakeCredits(Hub& hub, const std::string& name) { return MakeModule<Credits>(hub, name); }

}  // namespace casebook::menu
