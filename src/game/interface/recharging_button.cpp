/*
 * Keeps a help button in one of two states, ready or charging, with one timer for the recharge and
 * a second that redraws the dial. `Reload` turns a share into whole seconds, starts the recharge
 * timer and enters the charging look, which redraws itself until `ChangeToStatic` stops both
 * timers. A press, by click or by drop, hands `MouseDown` the state of that moment. `Init` binds
 * the input and sets the ready look.
 */
#include "game/interface/recharging_button.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/framework/messages.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/rules/hover_glow.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 920;
constexpr double WIDE_X = 1010;
constexpr double Y_WITHOUT_GUIDE_BUTTON = 68;
constexpr double SMALL_FONT = 14;
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double POLL_PERIOD = 0.03;
constexpr double LOADER_FRAMES = 1800;

// Two thirds of 30 s are 20 s, even when the product falls a hair short.
double WholePart(double value) { return std::floor(value + 1e-6); }

// Casual and Advanced read the same configured time, and `FullTime` halves it for Casual alone: 60
// under "casual" means 60 s in Advanced and 30 s in Casual.
const char* GetGameModeDesc(GameMode mode) {
  return mode == GameMode::Casual || mode == GameMode::Advanced ? "casual" : "adv";
}

// Input comes from the group above, so that it is not the look's business.
void SetShown(const host::Object& object, bool shown) { object.SetActive(shown).SetVisible(shown); }

}  // namespace

// `Piece` reads `kind_.name`, so `kind_` has to stay declared ahead of the three objects looked up
// with it.
RechargingButton::RechargingButton(Hub& hub, Kind kind)
    : Widget(hub),
      kind_(std::move(kind)),
      recharge_timer_(Piece("tmr", "_reload")),
      poll_timer_(Piece("tmr", "_reload_anim")),
      loader_(Piece("vid", "_loader")) {}

void RechargingButton::Init(double depth) {
  Hang(depth);
  AnchorByMode(Root().Name() + "_impl", NARROW_X, WIDE_X);
  if (!cmn.engine.platform.IsCollectorsEdition()) Body().SetY(Y_WITHOUT_GUIDE_BUTTON);
  if (cmn.port.HasLongTexts()) Piece("txt", "_text").SetFontSize(SMALL_FONT);

  for (const host::Object& area : {Piece("spr", "_button_back"), Piece("obj", "_button")}) {
    area.OnPress([this] { MouseDown(!charging_); });
    BindGlow(cmn, area.Name(), Piece("spr", "_button_focus").Name(), EASED_GLOW);
  }
  Subscribe<GameModeUpdated>([this](const GameModeUpdated& update) { ApplyGameMode(update.mode); });
  Subscribe<host::CheatKey>([this](const host::CheatKey& key) {
    if (key.code == kind_.cheat_key) Reload(0);
  });
  ChangeToStatic();
}

bool RechargingButton::PressByDrop() {
  const host::Pointer& pointer = cmn.engine.pointer;
  const std::string under = pointer.HitTest(pointer.Position());
  const bool on_it = under == Piece("spr", "_button_back").Name() || under == Piece("obj", "_button").Name();
  if (on_it) MouseDown(!charging_);
  return on_it;
}

void RechargingButton::Show(bool after_the_one_there) {
  SetShown(Body(), true);
  const auto fade_in = [this] {
    Fade(
        Body(), 1, SHOW_ANIM_TIME, [this] { Body().SetInput(true); }, host::Curve::EaseInOut);
  };
  Body().SetAlpha(0);
  if (!after_the_one_there) return fade_in();
  Fade(Body(), 0, SHOW_ANIM_TIME, fade_in);  // Unseen while the other fades out of the same place.
}

bool RechargingButton::IsUp() const { return Body().Visible() && Body().Alpha() > 0; }

void RechargingButton::Hide() {
  Body().SetInput(false);
  Fade(
      Body().SetAlpha(1), 0, SHOW_ANIM_TIME, [this] { SetShown(Body(), false); }, host::Curve::EaseInOut);
}

void RechargingButton::Reload(double position) {
  const double full_time = FullTime();
  // With a full time of 30 s, a share of 0.02 is 0.6 s, which comes down to 0: the button turns
  // ready and `OnRecharged` is not called.
  const double remaining = full_time > 0 ? WholePart(position * full_time) : 0;
  if (remaining <= 0) return ChangeToStatic();

  // Set ahead of `ChangeToReload`, whose first redraw divides by it.
  full_time_ = full_time;
  RechargeTimer().StartTimer(remaining, [this] {
    // Still charging here: a reload begun in `OnRecharged` would be stopped by the
    // `ChangeToStatic` that follows.
    OnRecharged();
    ChangeToStatic();
  });
  ChangeToReload();
}

double RechargingButton::GetTime() const { return charging_ ? RechargeTimer().Time() / full_time_ : 0; }

void RechargingButton::Stand(bool standing) {
  RechargeTimer().SetActive(!standing);
  Piece("tmr", "_reload_anim").SetActive(!standing);
}

// Belongs before `Reload`: `ChangeToReload` keeps the loader hidden while "_close" plays, and
// `EndDischarge` brings it back when the video ends or the button turns ready.
void RechargingButton::StartAnimReloadBegin() {
  Piece("vid", "_loader").SetVisible(false);
  Piece("spr", "_button_focus").SetVisible(false);
  SetShown(Piece("vid", "_close"), true);
  Piece("vid", "_close").SetFrame(0).PlayVideo([this] { EndDischarge(); });
}

host::Object RechargingButton::Piece(const std::string& prefix, const std::string& suffix) const {
  return scene[prefix + "_int_button_" + kind_.name + suffix];
}

double RechargingButton::FullTime() const {
  const SavedState& state = cmn.ox_global;
  // A custom game with this help switched off falls through to the "adv" time.
  if (state.gamemode == GameMode::Custom && state.IsOn(kind_.help)) return state.gamemode_custom.*kind_.custom_time;
  const double time =
      cmn.engine.platform.ConfigNumber(kind_.name + "." + GetGameModeDesc(state.gamemode), kind_.default_time);
  return state.gamemode == GameMode::Casual ? time / 2 : time;
}

void RechargingButton::ApplyGameMode(GameMode mode) {
  const bool hardcore = mode == GameMode::Hardcore || !cmn.ox_global.IsOn(kind_.help);
  Piece("obj", "_active").SetVisible(!hardcore);
  SetShown(Piece("obj", "_hardcore"), hardcore);
  // The share is kept, not the seconds: 15 s left of 30 become 30 s when the new full time is 60.
  // `FullTime` reads the saved state, not `mode`, so the state must already hold the new mode.
  if (charging_ && mode != GameMode::Hardcore) Reload(GetTime());
}

void RechargingButton::ChangeToStatic() {
  charging_ = false;
  RechargeTimer().StopPlaying().SetTime(0);
  Piece("tmr", "_reload_anim").StopPlaying();
  // Clears up after a discharge that was cut short, which would otherwise leave the focus and the
  // loader hidden.
  EndDischarge();
  SetShown(Piece("obj", "_reload"), false);
  SetShown(Piece("obj", "_static"), true);
  Piece("vid", "_static").SetFrame(0).PlayVideo();
  OnReady();
}

void RechargingButton::ChangeToReload() {
  charging_ = true;
  SetShown(Piece("obj", "_static"), false);
  SetShown(Piece("obj", "_reload"), true);
  // The loader takes over when the discharge has played.
  Piece("vid", "_loader").SetVisible(!Piece("vid", "_close").Playing());
  DrawProgress();
}

// Each call sets the timer for the next one. Halfway through, the dial is at frame 900; a 30 s
// recharge moves it 60 frames a second, or 1.8 a poll.
void RechargingButton::DrawProgress() {
  loader_.SetFrame(static_cast<int>(WholePart((1 - GetTime()) * LOADER_FRAMES)));
  poll_timer_.StartTimer(POLL_PERIOD, [this] { DrawProgress(); });
}

void RechargingButton::EndDischarge() {
  SetShown(Piece("vid", "_close").StopPlaying(), false);
  Piece("spr", "_button_focus").SetVisible(true);
  Piece("vid", "_loader").SetVisible(true);
}

}  // namespace casebook
