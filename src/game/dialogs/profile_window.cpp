/*
 * Fills the slots' labels from the host's list of profiles and turns presses into a selection, a
 * load, a new profile or a question before deleting. The selection is kept as a slot number, and
 * SelectedName looks the name up in the list again at each use. Opening first finds the current
 * profile's slot, then shows it by the same path as a press on a name.
 */
#include "game/dialogs/profile_window.h"

#include <algorithm>
#include <vector>

#include "game/dialogs/add_profile_window.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/log.h"
#include "host/engine.h"
#include "host/profiles.h"

namespace casebook {
namespace {

constexpr host::Vec2 MARK_OFFSET{0, -13};
constexpr host::Color GREYED{0.5, 0.5, 0.5};

// Slots count from 1, so slot 3 reads index 2; a slot outside the list gives an empty name.
std::string NameInSlot(const std::vector<std::string>& names, int slot) {
  return slot >= 1 && slot <= std::ssize(names) ? names[slot - 1] : "";
}

}  // namespace

void ProfileWindow::Open(const std::string&) {
  cmn.log.LogTrace("the list of profiles opens, or shows them anew");
  const std::vector<std::string> names = cmn.engine.profiles.List();
  for (int slot = 1; slot <= PROFILES_COUNT; ++slot) {
    const std::string name = NameInSlot(names, slot);
    Label("names_" + std::to_string(slot)).SetText(name).SetInput(!name.empty());
  }
  SelectCurrentProfile();
  NameDown(current);

  const bool has_room = std::ssize(names) < PROFILES_COUNT;
  scene[Stem("button_center")].SetInput(has_room).SetColor(has_room ? host::Color{} : GREYED);
}

void ProfileWindow::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "name") NameDown(std::stoi(param));
  if (button == "left") OkDown();
  if (button == "center") NewDown();
  if (button == "right") DeleteDown();
}

void ProfileWindow::NameDown(int slot) {
  current = slot;
  const host::Object mark = Picture("names_focus");
  // The list is searched whole, so the current profile may stand past the last label, say in slot
  // 9: the mark is then hidden and no label is looked up for its position.
  mark.SetVisible(slot <= PROFILES_COUNT);
  if (mark.Visible()) mark.SetPosition(Label("names_" + std::to_string(slot)).Position() + MARK_OFFSET);
  Label("selected").SetText(SelectedName());
}

void ProfileWindow::OkDown() {
  // ProfileSet may put up a window of its own, as for an unreadable profile, so this one goes
  // first.
  Hide();
  cmn.profile.ProfileSet(SelectedName());
}

void ProfileWindow::NewDown() {
  cmn.log.LogTrace("the list of profiles asks for a new one");
  cmn.dialog.addprofile.is_fromdialogprofile = true;
  cmn.dialog.DialogWindowShow("addprofile", "add", true);
}

// The question names the profile, which its box may cover in the list.
void ProfileWindow::DeleteDown() {
  cmn.dialog.common.SetParameters({SelectedName()});
  cmn.dialog.DialogWindowShow("common", "delprofile", true);
}

// Sets the number only: the mark and the label of the selected name follow with the next NameDown.
void ProfileWindow::SelectCurrentProfile() {
  const std::vector<std::string> names = cmn.engine.profiles.List();
  const auto found = std::ranges::find(names, cmn.engine.profiles.Current().name);
  if (found != names.end()) current = static_cast<int>(found - names.begin()) + 1;
}

std::string ProfileWindow::SelectedName() const { return NameInSlot(cmn.engine.profiles.List(), current); }

}  // namespace casebook
