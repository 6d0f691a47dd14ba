/*
 * Lights up the parts of a dialog under the pointer and puts them back when it leaves. The
 * constructor registers an enter and a leave operation for each kind of control, and both lead to
 * one method with a flag for the direction. The methods build the names of the scene objects from
 * the call's texts, so those texts must match the scene's naming.
 */
#include "game/dialogs/dialog_hover.h"

#include "game/dialogs/dialogs.h"
#include "game/framework/log.h"
#include "game/rules/hover_glow.h"
#include "host/engine.h"
#include "host/operations.h"

namespace casebook {
namespace {

constexpr host::Color HOVER_COLOR{0.7019, 0.396, 0.16};
constexpr host::Color REST_COLOR{1, 1, 1};
constexpr host::Color GAME_MODE_COLOR{0.3215, 0.7019, 0.6274};

void Glow(Hub& cmn, const std::string& glow, bool over, GlowStyle style = {}) {
  (over ? GlowEnter : GlowLeave)(cmn, glow, style);
}

}  // namespace

DialogHover::DialogHover(Hub& hub) : Service(hub) {
  using host::Call;
  host::Operations& operations = cmn.engine.operations;
  // The first pass adds names such as DialogButtonMouseEnter, the second DialogButtonMouseLeave;
  // each handler keeps its own copy of the flag.
  for (const bool over : {true, false}) {
    const std::string suffix = over ? "MouseEnter" : "MouseLeave";
    operations.Add("DialogButton" + suffix, [this, over](const Call& call) { HoverButton(call.Text(0), over); });
    operations.Add("DialogCheck" + suffix, [this, over](const Call& call) { HoverCheck(call.Text(0), over); });
    operations.Add("DialogProfile" + suffix, [this, over](const Call& call) { HoverProfile(call.Text(0), over); });
    operations.Add("DialogScroll" + suffix,
                   [this, over](const Call& call) { HoverScroll(call.Text(0), call.Text(1), over); });
  }
}

void DialogHover::DialogButtonMouseDown(const std::string& dialog, const std::string& button) {
  cmn.log.Debug("the button " + button + " of the window " + dialog + " clicks");
  cmn.dialog.button_click_sound();
}

void DialogHover::HoverButton(const std::string& button, bool over) { Glow(cmn, "spr_" + button + "_focus", over); }

void DialogHover::HoverCheck(const std::string& sender, bool over) {
  const std::string stem = "dialog_" + sender;
  scene["obj_" + stem + "_focus"].SetActive(over).SetVisible(over);
  // This entry has a button glow in place of a text that changes color.
  if (sender == "gamemode_custom") {
    Glow(cmn, "spr_" + stem + "_button_focus", over);
  } else {
    // The color to go back to depends on the name: "gamemode_" entries rest in their own color,
    // but "gamemode_custom_hint", a check inside the custom window, rests in white like the
    // others.
    const bool is_game_mode = sender.starts_with("gamemode_") && !sender.starts_with("gamemode_custom_");
    const host::Color rest = is_game_mode ? GAME_MODE_COLOR : REST_COLOR;
    scene["txt_" + stem].SetColor(over ? HOVER_COLOR : rest);
  }
  Glow(cmn, "spr_" + stem + "_check_focus", over);
}

void DialogHover::HoverScroll(const std::string& sender, const std::string& slider, bool over) {
  const std::string stem = "dialog_" + sender + "_" + slider;
  Glow(cmn, "spr_" + stem + "_scroll_slider_focus", over);
  // The empty ending stands for the label named by the stem alone.
  for (const char* label : {"_percent", "_header", ""}) {
    scene["txt_" + stem + label].SetColor(over ? HOVER_COLOR : REST_COLOR);
  }
}

void DialogHover::HoverProfile(const std::string& slot, bool over) {
  Glow(cmn, "spr_dialog_profile_names_" + slot + "_focus", over, EASED_GLOW);
}

}  // namespace casebook
