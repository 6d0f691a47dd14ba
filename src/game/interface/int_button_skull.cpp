/*
 * Shows the skull by a flag in the progress and starts its dialogue when one is due. Show and Hide
 * only play an animation and leave the flag alone; Update reads it when the animation ends, so it
 * must be up to date by then.
 */
#include "game/interface/int_button_skull.h"

#include <string>

#include "game/framework/mod_subroom.h"
#include "game/framework/saved_state.h"
#include "game/interface/story_cues.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"

namespace casebook {
namespace {

const std::string IDLE = "anm_int_button_skull";
const std::string ARRIVAL = "anm_int_button_skull_on";
const std::string LEAVING = "anm_int_button_skull_off";

}  // namespace

void SkullButton::Init(double depth) {
  Hang(depth, "obj_int_inventory_skull");
  scene["obj_int_button_skull"].OnPress([this] { MouseDown(); });
}

void SkullButton::Show() {
  if (shown_) return;
  Root().SetEnabled(true);
  arriving_ = true;
  cmn.items.Lock(true);
  Play(ARRIVAL, "skull_on");
}

void SkullButton::Hide() {
  if (shown_) Play(LEAVING, "skul_off");
}

void SkullButton::ChangeState(bool dialogue_due) {
  dialogue_due_ = dialogue_due;
  Update();
}

void SkullButton::Update() {
  shown_ = cmn.ox_global.Common().skull;
  Root().SetEnabled(shown_);
  if (!shown_) {
    // Switched off, an arrival would stand still and hold the lock for ever.
    if (arriving_) cmn.items.Lock(false);
    ReturnToIdle();
  }
  // The flag from ChangeState only picks the idle sequence; a press looks up the due dialogue
  // itself.
  scene[IDLE].Play(dialogue_due_ ? "skull_doit" : "skull_all");
}

void SkullButton::MouseDown() {
  const StoryCue* due = DueSkullDialogue(cmn);
  if (!due) return cmn.narration.ShowBbt("bbt_wrong_skull");
  cmn.subroom.CloseSubRoomAll();
  Perform(cmn, *due);
}

void SkullButton::Play(const std::string& animation, const std::string& sequence) {
  scene[IDLE].SetVisible(false);
  scene[animation].SetVisible(true).Play(sequence, [this] {
    cmn.items.Lock(false);
    // This clears arriving_ before Update runs, which would otherwise free the lock a second time
    // if the flag is off.
    ReturnToIdle();
    Update();
  });
}

void SkullButton::ReturnToIdle() {
  arriving_ = false;
  // Both animations are stopped, whichever was running, so that just the idle one is left on view.
  scene[ARRIVAL].StopPlaying().SetVisible(false);
  scene[LEAVING].StopPlaying().SetVisible(false);
  scene[IDLE].SetVisible(true);
}

}  // namespace casebook
