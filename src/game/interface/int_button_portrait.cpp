/*
 * Shows the three detectives' portraits by the progress, lights them when a switch is due and
 * opens the overlay on a press. Update and ChangeState are called from outside and redraw the
 * button, while a press and a hover read the progress afresh. The loops rely on the order of
 * AGENTS, which gives both the agent's number, from 1, and the place from left to right.
 */
#include "game/interface/int_button_portrait.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/interface/story_cues.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"
#include "game/rules/narration.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/texts.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 920;
constexpr double WIDE_X = 1010;
constexpr double Y_WITHOUT_GUIDE_BUTTON = 242;
constexpr double FRONT_DEPTH = 10;
constexpr double SPACING = 45;
constexpr double HOVER_SHIFT = 7;
constexpr double HOVER_SCALE = 1.05;

}  // namespace

void PortraitButton::Init(double depth) {
  Hang(depth);
  AnchorByMode(Root().Name(), NARROW_X, WIDE_X);
  const host::Object button = scene["obj_int_button_portrait"];
  if (!cmn.engine.platform.IsCollectorsEdition()) button.SetY(Y_WITHOUT_GUIDE_BUTTON);
  button.OnPress([this] { MouseDown(); }).OnHover([this] { Hover(true); }, [this] { Hover(false); });
}

void PortraitButton::Update() {
  // With currentagent 2, the second portrait gets depth 10 and no shadow, and the others get depth
  // 0 and a shadow. The number steps on inside the SetRes line, so in_play has to be worked out
  // before it.
  for (int agent = 1; const std::string& key : AGENTS) {
    const bool in_play = agent == cmn.ox_global.Common().currentagent;
    scene["spr_int_button_portrait_" + key].SetRes(SMALL_PORTRAIT_RES + PortraitKey(cmn, agent++));
    scene["spr_int_button_portrait_" + key + "_shadow"].SetVisible(!in_play);
    scene["obj_int_button_portrait_" + key].SetDepth(in_play ? FRONT_DEPTH : 0);
  }
}

// The glow goes with the frames: the agent changes before the offer ends, so no redraw would follow to put it out.
void PortraitButton::ChangeState(bool switch_due) {
  for (const char* highlight : {"obj_int_button_portrait_focus", "vid_int_button_portrait_focus"}) {
    scene[highlight].SetActive(switch_due).SetVisible(switch_due);
  }
}

void PortraitButton::MouseDown() {
  // Asked anew at each press and not taken from the highlight. With no switch due, a press only
  // brings a remark.
  if (!DueAgentSwitch(cmn)) return cmn.narration.ShowBbt("bbt_wrong_button_portrait");
  cmn.audio.PlaySfx(PORTRAIT_SOUND);
  cmn.interface.PortraitShow();
}

// The portraits grow a little, rise and fan out, and the label under the pointer names them from left to right, and
// the one in play.
void PortraitButton::Hover(bool over) {
  cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  if (over) {
    std::vector<std::string> names;
    for (int agent = 1; const std::string& key : AGENTS) {
      // A portrait key other than the agent's own stands for someone not met yet, whose name is
      // withheld.
      const bool met = PortraitKey(cmn, agent++) == key;
      names.push_back(
          cmn.engine.texts.Get(met ? "str_int_dialog_portrait_" + key : "str_int_button_portrait_stranger"));
    }
    // The extra last entry is the one in play. Agents count from 1 and the list from 0, and at()
    // throws if the number is out of range.
    names.push_back(names.at(cmn.ox_global.Common().currentagent - 1));
    cmn.interface.PopupShow("pop_int_button_portrait", names);
  } else {
    cmn.interface.PopupHide();
  }
  const double shift = over ? HOVER_SHIFT : 0;
  const double scale = over ? HOVER_SCALE : 1;
  for (int side = -1; const std::string& key : AGENTS) {
    const host::Object portrait = scene["obj_int_button_portrait_" + key];
    // The time shrinks with the way left to go, so a hover broken off midway turns back at an even
    // pace: from y = -3 up to -7 it takes 4/7 of the full time.
    const double time = MOUSE_OVER_ANIM_TIME * std::abs(portrait.Position().y + shift) / HOVER_SHIFT;
    for (const host::Object& object : {portrait, scene[portrait.Name() + "_focus"]}) {
      // Side runs through -1, 0 and 1, so x is -45, 0 and 45 at rest and -52, 0 and 52 under the
      // pointer.
      object.AnimateTo(host::Pair::Position, {side * (SPACING + shift), -shift}, time, host::Curve::EaseInOut)
          .AnimateTo(host::Pair::Scale, {scale, scale}, time, host::Curve::EaseInOut);
    }
    ++side;
  }
}

}  // namespace casebook
