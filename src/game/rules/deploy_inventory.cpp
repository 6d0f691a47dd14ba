#include "game/rules/deploy_inventory.h"

#include <utility>

#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"
#include "host/engine.h"
#include "host/operations.h"

namespace casebook {

DeployInventory::DeployInventory(Hub& hub) : Service(hub) {
  cmn.engine.operations.Add(
      "ShowDeployInv", [this](const host::Call& call) { ShowDeployInv(call.Has(0) ? call.Text(0) : call.sender); });
}

void DeployInventory::ShowDeployInv(const std::string& item) {
  if (!OpenItemKey().empty()) return HideDeployInv();

  cmn.interface.DialogHintHide();
  ShowTutorialFor(item);
  cmn.audio.PlaySfx("aud_take_inventory");
  cmn.hints.DeleteHintFx();
  cmn.interface.BBTHide();  // As at a close-up's gate: a line left up from before would read as one about the item.
  cmn.events.CallRoomEventHandlers(item);
  cmn.subroom.CloseSubRoomAll();
  // A minigame is left first, since the puzzle inside the item may need its buttons.
  if (const auto room = cmn.interface.DeployCheckPreviousLoc(cmn.room.GetRecordedRoom())) cmn.room.GotoRoom(*room);
  cmn.interface.DeployInvShow(item);
}

void DeployInventory::HideDeployInv(bool for_map) {
  const std::string key = OpenItemKey();
  if (key.empty()) return;
  if (cmn.progress.Find("win_" + key)) cmn.minigames.MiniGameHide(key);
  if (key == "strangepaper" && !for_map) cmn.tutorial.TutorialShow("tutorial_page_4");
  // What was said of the item goes with it, and would stand over what comes next; a line that the story says as it
  // closes the item is about what it did there, and stays.
  cmn.interface.BBTHideStale();
  cmn.interface.DeployInvHide();
}

void DeployInventory::WhenItemViewClosed(host::Callback then) { cmn.interface.DeployInvWhenClosed(std::move(then)); }

std::string DeployInventory::OpenItemKey() const { return GetObjectName(GetObjectName(cmn.interface.GetCurrentInv())); }

void DeployInventory::SetInvPlusRGB(const std::string& key, bool on) {
  scene["anm_" + key + "_plus_light"].SetActive(on).SetAlpha(on ? 1 : 0);
}

void DeployInventory::ShowTutorialFor(const std::string& item) {
  const auto done = [this](const char* event) { return cmn.progress.IsEventDone(event); };
  if (item == "inv_strangepaper") {
    cmn.tutorial.TutorialShow("tutorial_page_11");
    if (done("clk_strangepaper") && done("get_perfume") && !done("use_perfume")) {
      cmn.tutorial.TutorialShow("tutorial_page_5");
    }
  } else if (item == "inv_device" && done("get_battery1") && done("get_battery2") && !done("use_battery")) {
    cmn.tutorial.TutorialShow("tutorial_page_111");
  }
}

}  // namespace casebook
