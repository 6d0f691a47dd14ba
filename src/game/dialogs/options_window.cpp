/*
 * Shows and changes the settings, and holds the game still while its window is open. Open pauses
 * the voices, the flights, a running dialog video and, when called from the game, the level; Close
 * undoes this and saves both the profile and the settings. Sliders and checks take effect at once,
 * so there is nothing to confirm or cancel. The `sounding_` set links dragging, dropping and the
 * end of a sample, so that each slider plays its sample once at a time.
 */
#include "game/dialogs/options_window.h"

#include <map>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/screen_mode_window.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/bridge.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/settings.h"
#include "host/sound.h"
#include "host/transporter.h"

namespace casebook {
namespace {

constexpr double SLIDER_WIDTH = 170;
const std::string GAMMA_SLIDER = "gamma";
const std::map<std::string, host::Channel> SOUND_SLIDERS{
    {"sfx", host::Channel::Sfx},
    {"env", host::Channel::Env},
    {"mus", host::Channel::Soundtrack},
    {"voc", host::Channel::Voice},
};
// The slider's name completes the path, as in "assets/levels/common/ad_temp_sfx"; "clk" is the
// sample for a press on a slider.
const std::string SAMPLE_PREFIX = "assets/levels/common/ad_temp_";

// These run on the interface layer, which the level's pause does not reach.
constexpr const char* RUNNING_WIDGETS[] = {"int_button_hint", "int_button_skip", "int_achievements",
                                           "tmr_int_timer_secret"};

}  // namespace

OptionsWindow::OptionsWindow(Hub& hub) : SliderWindow(hub, "options", SLIDER_WIDTH) {}

// The sender decides how much is filled in. On the return from "gamemode" the window has already
// been set up, so the buttons, sliders, checks and the hold on the game stay as they were and only
// the labels are refreshed.
void OptionsWindow::Open(const std::string& sender) {
  cmn.log.LogTrace("the options open from " + sender);
  PauseVoicesAndFlights(true);

  std::string version = cmn.engine.platform.ProjectVersion();
  if (cmn.port.inDevices()) version += " " + cmn.engine.bridge.BuildVersion();
  Label("info").SetText(version);
  Label("button_gamemode_mode").SetTextId("str_dialog_" + NameOf(cmn.ox_global.gamemode));

  if (sender != "gamemode") {
    ButtonsSet(sender == "game" ? SIDE_BUTTONS : CENTER_BUTTON);
    // The left button leads out of the hunt to the extras, where it began.
    const bool hunting = cmn.ox_global.currentprogress == ProgressType::Secret;
    Label("button_left").SetTextId(hunting ? "str_dialog_options_extras" : "str_dialog_options_menu");
    for (const auto& [slider, channel] : SOUND_SLIDERS) ShowSlider(slider, cmn.engine.sound.Volume(channel));
    // The slider holds the distance above the lowest gamma; SliderMoved adds MIN_GAMMA back.
    ShowSlider(GAMMA_SLIDER, cmn.engine.display.Gamma() - host::MIN_GAMMA);
    CheckSet({"fullscreen", "widescreen", "cursor", "perfmode"});
    if (sender == "game") PauseGame(true);
  }

  cmn.port.Scale(false);
  const bool in_video = PauseVideo(true);
  // Credits change the room, so they are not offered while a dialog video is running. Zero alpha
  // hides the picture, and disabling it stops the press.
  scene[Stem("button_credits")].SetEnabled(!in_video).SetAlpha(in_video ? 0 : 1);
}

void OptionsWindow::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") {
    CheckDown(param);
  } else if (button == "gamemode") {
    cmn.dialog.DialogWindowShow("gamemode", Name(), true);
  } else if (button == "credits") {
    // The credits are entered first; the simulated "right" then closes this window by the usual
    // path, with its saving and resuming.
    cmn.menu.MenuCredits();
    cmn.dialog.ButtonMouseDown(Name(), "right");
  } else {
    Close(button);
  }
}

// Only "left" leaves the level. Other names, the empty one included, just close the window and let
// the game go on.
void OptionsWindow::Close(const std::string& button) {
  cmn.log.LogTrace("the options close; saving the settings");
  PauseVoicesAndFlights(false);
  cmn.profile.Save();
  cmn.engine.settings.Save();
  cmn.level.UpdatePerformanceMode();
  Hide();

  if (button == "left") {
    cmn.profile.ApplicationClose();
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    cmn.level.LevelSwitch(MENU_LEVEL, cmn.ox_global.currentprogress == ProgressType::Secret ? FROM_EXTRA : FROM_GAME);
  } else if (holds_game_) {
    // holds_game_ is true only if Open paused the game, so closing the options in the menu does
    // not touch the level's pause.
    PauseGame(false);  // After the back key too, which would otherwise leave the hint button dead.
  }

  cmn.port.Scale(true);
  // PauseVideo answers whether a video is active. If so, the level is released here as well,
  // whoever opened the options.
  if (PauseVideo(false)) scene.SetLevelPaused(false);
}

void OptionsWindow::PauseVoicesAndFlights(bool paused) {
  for (const std::string& path : cmn.audio.GetAudio(Channel::Voc)) {
    cmn.engine.sound.SetPaused("assets/audio/" + path, paused);
  }
  cmn.engine.transporter.SetPaused(paused);
}

// Not every widget is in the scene at a given moment, hence the test. holds_game_ is set first and
// tells Close later whether there is a pause to lift.
void OptionsWindow::PauseGame(bool paused) {
  holds_game_ = paused;
  for (const char* name : RUNNING_WIDGETS) {
    if (scene[name].Exists()) scene[name].SetActive(!paused);
  }
  scene.SetLevelPaused(paused);
}

// Without an active video nothing is touched, neither the picture nor the sound.
bool OptionsWindow::PauseVideo(bool paused) {
  const std::string video = cmn.interface.GetDialogVideoActive();
  if (video.empty()) return false;
  scene[video].SetPlaying(!paused);
  cmn.engine.sound.SetAllPaused(paused);
  return true;
}

// Two checks are inverted against their settings: "cursor" is ticked while the system cursor is
// off, and the last case, "perfmode", while performance_mode is 0.
bool OptionsWindow::IsTicked(const std::string& check) const {
  const host::Display& display = cmn.engine.display;
  if (check == "fullscreen") return display.Fullscreen();
  if (check == "widescreen") return display.Widescreen();
  if (check == "cursor") return !display.SystemCursor();
  return cmn.engine.settings.performance_mode == 0;
}

void OptionsWindow::CheckSet(const std::vector<std::string>& checks) {
  for (const std::string& check : checks) Picture(check + "_check_light").SetAlpha(IsTicked(check) ? 1 : 0);
}

void OptionsWindow::CheckDown(const std::string& check) {
  host::Display& display = cmn.engine.display;
  const bool tick = !IsTicked(check);
  // Names the check for the screen-mode window while the display is being changed. It is cleared
  // straight after, so a later change is not taken for this one.
  cmn.dialog.togglescreen.changing = check;
  if (check == "fullscreen") display.SetFullscreen(tick);
  if (check == "widescreen") display.SetWidescreen(tick);
  // With the system cursor on the check is unticked, so tick becomes true and the system cursor is
  // turned off.
  if (check == "cursor") display.SetSystemCursor(!tick);
  if (check == "perfmode") {
    cmn.engine.settings.performance_mode = tick ? 0 : 1;
    // Choosing by hand makes the timed check needless, so it is marked done and its timer removed.
    cmn.menu.FpsCheck();
  }
  cmn.dialog.togglescreen.changing.clear();
  CheckSet({check});  // The host may have refused.
}

// Gamma has no sound channel and must be left out: at() throws for a name that is not in the map.
void OptionsWindow::ScrollDown(const std::string& slider) {
  SliderWindow::ScrollDown(slider);
  if (slider != GAMMA_SLIDER) cmn.engine.sound.Play(SOUND_SLIDERS.at(slider), SAMPLE_PREFIX + "clk");
}

void OptionsWindow::ScrollDrag(const std::string& slider) {
  SliderWindow::ScrollDrag(slider);
  ScrollPlaySound(slider);
}

void OptionsWindow::ScrollDrop(const std::string& slider) {
  SliderWindow::ScrollDrop(slider);
  ScrollStopSound(slider);
}

// Dragging calls this repeatedly. The insertion succeeds only the first time, so the sample is not
// restarted with every movement; once it has ended or been stopped, the next drag plays it again.
void OptionsWindow::ScrollPlaySound(const std::string& slider) {
  if (slider == GAMMA_SLIDER || !sounding_.insert(slider).second) return;
  cmn.engine.sound.Play(SOUND_SLIDERS.at(slider), SAMPLE_PREFIX + slider,
                        {.on_end = [this, slider] { ScrollStopSound(slider); }});
}

// Both the drop and the sample's end lead here. The first call removes the name and a second finds
// nothing, so a sample is not stopped twice.
void OptionsWindow::ScrollStopSound(const std::string& slider) {
  if (sounding_.erase(slider)) cmn.engine.sound.Stop(SAMPLE_PREFIX + slider);
}

// The share is cut off, not rounded: 0.579 shows "57%". The slack is far too small to lift such a
// value, but it keeps 0.57 from showing "56%".
void OptionsWindow::WriteValue(const host::Object& label, double share) const {
  constexpr double ROUNDING_SLACK = 1e-9;  // 0.57 * 100 falls just short of 57.
  label.SetText(std::to_string(static_cast<int>(share * 100 + ROUNDING_SLACK)) + "%");
}

void OptionsWindow::SliderMoved(const std::string& slider, double share) {
  if (slider == GAMMA_SLIDER) {
    cmn.engine.display.SetGamma(host::MIN_GAMMA + share);
  } else {
    cmn.engine.sound.SetVolume(SOUND_SLIDERS.at(slider), share);
  }
}

// This handler and the two below sound the click themselves instead of going through
// Dialogs::ButtonMouseDown.
void OptionsWindow::TermsDown() {
  cmn.dialog.button_click_sound();
  cmn.engine.bridge.OpenPage(host::Bridge::Page::Terms);
}

void OptionsWindow::SupportDown() {
  cmn.dialog.button_click_sound();
  cmn.engine.bridge.OpenPage(host::Bridge::Page::Support);
}

void OptionsWindow::PolicyDown() {
  cmn.dialog.button_click_sound();
  cmn.engine.bridge.OpenPage(host::Bridge::Page::Policy);
}

}  // namespace casebook
