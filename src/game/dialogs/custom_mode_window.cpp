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

void CustomModeWindow::ShowTicks() {
  for (const auto& [name, on] : SWITCHES) Picture(name + "_check_light").SetVisible(cmn.ox_global.gamemode_custom.*on);
}

void CustomModeWindow::WriteValue(const host::Object& label, double share) const {
  label.SetTextId("str_dialog_gamemode_custom_seconds", {std::to_string(std::lround(Seconds(share)))});
}

void CustomModeWindow::SliderMoved(const std::string& slider, double share) {
  cmn.ox_global.gamemode_custom.*SLIDERS.at(slider) = Seconds(share);
}

}  // namespace casebook
