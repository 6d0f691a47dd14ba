/*
 * Edits the custom mode directly in the shared state, through two tables that tie the names used
 * in the window to members of CustomMode. Ticks flip a switch and sliders set a recharge time,
 * converted between a share of the track and seconds. The running game is told once, when the
 * window closes.
 */
#include "game/dialogs/custom_mode_window.h"

#include <cmath>
#include <map>

#include "game/framework/level_loader.h"
#include "game/framework/saved_state.h"

namespace casebook {
namespace {

constexpr double SLIDER_WIDTH = 218;
constexpr double MIN_RECHARGE = 15;
constexpr double RECHARGE_RANGE = 75;
constexpr double OFF_SLIDER_ALPHA = 0.35;

// The keys are also parts of scene object names. Every key of SLIDERS must be here too, because
// ShowTicks looks up the switch of each slider with at(), which throws for an unknown name.
const std::map<std::string, bool CustomMode::*> SWITCHES{
    {"hint", &CustomMode::hint},
    {"skip", &CustomMode::skip},
    {"tasks", &CustomMode::tasks},
    {"tutorial", &CustomMode::tutorial},
    {"text", &CustomMode::text},
    {"cursor", &CustomMode::cursor},
    {"plus_inv", &CustomMode::plus_inv},
    {"sparkle_area", &CustomMode::sparkle_area},
    {"sparkle_ho", &CustomMode::sparkle_ho},
};
const std::map<std::string, double CustomMode::*> SLIDERS{
    {"hint", &CustomMode::hint_value},
    {"skip", &CustomMode::skip_value},
};

// A share of 0 gives 15 seconds, 0.5 gives 52.5 and 1 gives 90. Open does the reverse: (52.5 - 15)
// / 75 = 0.5.
double Seconds(double share) { return MIN_RECHARGE + RECHARGE_RANGE * share; }

}  // namespace

CustomModeWindow::CustomModeWindow(Hub& hub) : SliderWindow(hub, "gamemode_custom", SLIDER_WIDTH) {}

void CustomModeWindow::Open(const std::string&) {
  ShowTicks();
  for (const auto& [slider, seconds] : SLIDERS) {
    ShowSlider(slider, (cmn.ox_global.gamemode_custom.*seconds - MIN_RECHARGE) / RECHARGE_RANGE);
  }
}

void CustomModeWindow::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") {
    CheckDown(param);
  } else {
    // Any button other than a check closes the window.
    Close();
  }
}

void CustomModeWindow::CheckDown(const std::string& name) {
  bool& on = cmn.ox_global.gamemode_custom.*SWITCHES.at(name);
  on = !on;
  ShowTicks();
}

void CustomModeWindow::Close() {
  Hide();
  cmn.level.UpdateGameMode();
}

// A recharge time means something only while its button is on: with the button off, its slider is greyed and takes
// no press, and the time it shows is kept for when the button is back.
void CustomModeWindow::ShowTicks() {
  const CustomMode& mode = cmn.ox_global.gamemode_custom;
  for (const auto& [name, on] : SWITCHES) Picture(name + "_check_light").SetVisible(mode.*on);
  for (const auto& [slider, seconds] : SLIDERS) {
    const bool live = mode.*SWITCHES.at(slider);
    scene["obj_" + Stem(slider + "_slider")].SetAlpha(live ? 1 : OFF_SLIDER_ALPHA);
    for (const std::string& area : {slider + "_scroll", slider + "_scroll_slider"}) scene[Stem(area)].SetInput(live);
  }
}

void CustomModeWindow::WriteValue(const host::Object& label, double share) const {
  // Only the label is rounded: 52.5 seconds reads as 53, while SliderMoved stores 52.5.
  label.SetTextId("str_dialog_gamemode_custom_seconds", {std::to_string(std::lround(Seconds(share)))});
}

void CustomModeWindow::SliderMoved(const std::string& slider, double share) {
  cmn.ox_global.gamemode_custom.*SLIDERS.at(slider) = Seconds(share);
}

}  // namespace casebook
