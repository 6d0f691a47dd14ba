#include "game/dialogs/add_profile_window.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/profile_window.h"
#include "game/framework/log.h"
#include "game/framework/name_form.h"
#include "game/framework/port.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/keyboard.h"
#include "host/operations.h"
#include "host/profiles.h"
#include "host/utf8.h"

namespace casebook {
namespace {

const std::string FIELD = "ted_dialog_addprofile";
constexpr std::size_t MAX_TAPPED_BYTES = 10;
constexpr double KEY_FLASH_TIME = 0.3;
constexpr double KEY_FLASH_GREY = 0.6;
constexpr int ANALYTICS_WINDOW_OPENED = 4;
constexpr int ANALYTICS_PROFILE_CREATED = 5;

std::string DefaultName(const std::string& language) {
  if (language == "fr") return "JOUEUR";
  return language == "de" ? "SPIELER" : "PLAYER";
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

AddProfileWindow::AddProfileWindow(Hub& hub) : DialogWindow(hub, "addprofile") {
  host::Operations& operations = cmn.engine.operations;
  operations.Add("ButtonTap", [this](const host::Call& call) { ButtonTap(call.Text(0)); });
  operations.Add("BackspaceTap", [this] { BackspaceTap(); });
  operations.Add("ProfileNameTyped", [this] { FieldTyped(); });
  operations.Add("ProfileNameEntered", [this] { FieldEntered(); });
}

void AddProfileWindow::Open(const std::string& command) {
  cmn.log.LogTrace("the new-profile window opens for \"" + command + "\"");
  untouched_name_ = DefaultName(cmn.port.ios_lang());
  scene[FIELD].SetText(untouched_name_).SetFocus(true);
  ButtonsSet(command == "add" ? SIDE_BUTTONS : CENTER_BUTTON);
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_WINDOW_OPENED);
}

void AddProfileWindow::ButtonMouseDown(const std::string& button, const std::string&) {
  if (button == "left" || button == "center") Down();
  if (button == "right") Close();
}

void AddProfileWindow::Down() {
  cmn.log.LogTrace("making a profile of the name \"" + scene[FIELD].Text() + "\"");
  const std::string name = ProfileNameTrim(scene[FIELD].Text());
  const std::string form = NameForm(name);
  // A name of no-break spaces or zero-width ones would fill a slot with nothing to see.
  if (form.empty()) {
    cmn.log.LogTrace("no profile made: the name shows nothing");
    cmn.dialog.DialogWindowShow("common", "emptyfield", true);
    return;
  }

  host::Profiles& profiles = cmn.engine.profiles;
  const auto is_same = [&form](const std::string& other) { return NameForm(other) == form; };
  if (std::ranges::any_of(profiles.List(), is_same)) {
    cmn.log.LogTrace("no profile made: \"" + name + "\" is taken");
    cmn.dialog.DialogWindowShow("common", "existprofile", true);
    return;
  }
  // Told that the name is taken, a player with a full disk would try one name after another.
  if (!profiles.Add(name)) return cmn.dialog.DialogWindowShow("common", "addfailed", true);

  cmn.log.LogTrace("made the profile \"" + name + "\", which becomes the current one");
  cmn.profile.ProfileSetFresh(name);
  cmn.dialog.profile.SelectCurrentProfile();
  if (std::exchange(is_fromdialogprofile, false)) cmn.dialog.profile.Open();
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_PROFILE_CREATED, name);
  cmn.log.LogTrace("the new-profile window closes");
  Close();
}

void AddProfileWindow::Close() {
  scene[FIELD].SetFocus(false);
  Hide();
}

void AddProfileWindow::ButtonTap(const std::string& key) {
  std::string name = BeginTap(key);
  // A key held with Shift, or tapped under Caps Lock, gives its capital, as the key shows it.
  const bool capital = name.empty() || cmn.engine.keyboard.Capitals();
  if (name.size() < MAX_TAPPED_BYTES) name += capital ? UpperCase(key) : key;
  scene[FIELD].SetText(name);
}

void AddProfileWindow::BackspaceTap() {
  std::string name = BeginTap("backspace");
  // A real keyboard can put letters of several bytes into the field; half of one would spoil the name.
  if (!name.empty()) name.resize(host::FirstCharacters(name, host::CountCharacters(name) - 1).size());
  scene[FIELD].SetText(name);
}

std::string AddProfileWindow::BeginTap(const std::string& key) {
  cmn.dialog.button_click_sound();
  ButtonFadeOn(OBJECT_PREFIX + Name() + "_" + key);
  return std::exchange(untouched_name_, {}).empty() ? scene[FIELD].Text() : "";
}

void AddProfileWindow::ButtonFadeOn(const std::string& key_object) {
  using enum host::Property;
  for (const host::Property channel : {Red, Green, Blue}) {
    scene[key_object].Animate(channel, {{0, {}, 1}, {KEY_FLASH_TIME / 2, {}, KEY_FLASH_GREY}, {KEY_FLASH_TIME, {}, 1}});
  }
}

// The first key of a real keyboard replaces the default name too, and a letter typed into the empty field is a
// capital, as a tapped one is. Typing only adds at the end, so the first letter was typed into an empty field.
void AddProfileWindow::FieldTyped() {
  const std::string offered = std::exchange(untouched_name_, {});
  std::string text = scene[FIELD].Text();
  if (!offered.empty()) text = text.starts_with(offered) ? text.substr(offered.size()) : "";
  const std::string name = UpperCase(text.substr(0, 1)) + text.substr(std::min<std::size_t>(1, text.size()));
  if (name != scene[FIELD].Text()) scene[FIELD].SetText(name);
}

void AddProfileWindow::FieldEntered() {
  if (scene[OBJECT_PREFIX + Name()].Input()) cmn.dialog.ButtonMouseDown(Name(), "center");
}

}  // namespace casebook
