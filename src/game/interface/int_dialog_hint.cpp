#include "game/interface/int_dialog_hint.h"

#include <string>
#include <utility>

#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/hover_glow.h"
#include "host/operations.h"

namespace casebook {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
const std::string VIEW = "obj_int_dialog_hint_view";
const std::string COPY_SUFFIX = "_int_dialog_hint";
constexpr host::Rect ROOM_STAGE{0, 0, host::STAGE_WIDTH, host::STAGE_HEIGHT};  // What the card has room for.

}  // namespace

TeleportDialog::TeleportDialog(Hub& hub) : Widget(hub) {
  cmn.engine.operations.Add("DialogHintHide", [this] { Hide(); });
}

void TeleportDialog::Init(double depth) {
  Hang(depth);
  scene["obj_int_dialog_hint_teleport"].OnPress([this] { Travel(); });
  scene["obj_int_dialog_hint_teleport_frame"].OnPress([this] { Travel(); });
  BindGlow(cmn, "obj_int_dialog_hint_teleport", {}, EASED_GLOW);
  BindGlow(cmn, "obj_int_dialog_hint_teleport_close", {}, EASED_GLOW);
  scene[VIEW].SetClip(ROOM_STAGE);
}

void TeleportDialog::Show(const std::string& room) {
  room_ = room;
  const SavedState& state = cmn.ox_global;
  scene["spr_int_dialog_hint"].SetRes("assets/levels/" + state.Common().chapter + "/" + room + "/miniback");
  scene["txt_int_dialog_hint_room_name"].SetTextId("pop_" + GetObjectName(room) +
                                                   (state.currentprogress == ProgressType::Std ? "" : "_ce"));
  ShowRoomAsItStands(room);
  Fade(Card().SetEnabled(true).SetAlpha(0), 1, SHOW_ANIM_TIME, {}, host::Curve::EaseOut);
}

void TeleportDialog::Hide() {
  const auto clear_up = [this] {
    cmn.hints.EndTeleportOffer();
    cmn.hints.DeleteHintFx();
    Card().SetEnabled(false);
    DropRoomCopy();
  };
  // Active, or the fade of a dialog that is not on screen would never end.
  Fade(Card().SetInput(false).SetActive(true).SetAlpha(1), 0, SHOW_ANIM_TIME, clear_up, host::Curve::EaseOut);
}

// The copy is frozen and deaf: it keeps the handlers of what it copies, and must neither run a timer of the room
// nor take a press meant for the card. A room that the level has not made yet leaves the small picture alone.
// What the story has done to the room since the player was last there waits for the room to be entered, after a
// relaunch all of it; those handlers only set how the room looks, and run now as they would on the way in.
void TeleportDialog::ShowRoomAsItStands(const std::string& room) {
  DropRoomCopy();
  if (room.empty() || !scene[room].Exists()) return;
  cmn.events.CallRoomEventHandlers(room);
  copy_ = scene[room].Clone(COPY_SUFFIX).Name();
  scene[copy_].AttachTo(VIEW).SetPosition({}).SetScale(1).SetAlpha(1).SetVisible(true).SetActive(true).SetInput(false);
}

void TeleportDialog::DropRoomCopy() {
  if (!copy_.empty()) scene[std::exchange(copy_, {})].Delete();
}

void TeleportDialog::Travel() {
  // The offer closed them, but a close-up or an item may have been opened since.
  cmn.interface.DeployInvHide();
  cmn.subroom.CloseSubRoomAll();
  cmn.room.GotoRoom(room_);
  Hide();
  cmn.hints.EndTeleportOffer();
  cmn.audio.PlaySfx("aud_clk_teleport");
}

}  // namespace casebook
