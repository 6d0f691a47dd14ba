/*
 * Opens the map from its button and works out which rooms on it are lit as having a task. The
 * lights are recomputed from the level's progress rows at each opening, just before the map is
 * shown.
 */
#include "game/rules/map_rules.h"

#include <algorithm>
#include <map>

#include "game/framework/level.h"
#include "game/framework/log.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"
#include "game/rules/videos.h"

namespace casebook {

void MapRules::VisitMapRoom(const std::string& key) { cmn.interface.VisitMapRoom(key); }

void MapRules::LockMapRoom(const std::string& key, bool locked) { cmn.interface.LockMapRoom(key, locked); }

void MapRules::ButtonMap_Click() {
  // While a room is being left the press takes nothing: a journey chosen on the map would cut off the opening of the
  // room being entered, perhaps with the opening's lock held.
  if (cmn.room.IsLeaving()) return;
  cmn.audio.PlaySfx("common/audio/aud_openmap");
  cmn.deploy.HideDeployInv(true);
  cmn.subroom.CloseSubRoomAll();
  cmn.videos.StopDialogTimer();
  UpdateTaskLights();
  cmn.interface.MapShow();
  cmn.tutorial.ExplainFirstTime("tutorial_page_13", "tutorial_page_12");
}

void MapRules::UpdateTaskLights() {
  const auto done = [this](const std::string& event) { return cmn.progress.IsEventDone(event); };
  const bool lights_on = cmn.ox_global.IsOn(Help::Tasks);
  std::map<std::string, bool> has_task;
  for (const ProgressRow& row : cmn.game.progress_names_room) {
    // A room whose rows are all skipped here never enters `has_task`, so its light is left as it
    // was.
    if (!row.prerequisites || !cmn.hints.Find(row.event)) continue;
    const bool due =
        lights_on && !done(row.event) && std::all_of(row.prerequisites->begin(), row.prerequisites->end(), done);
    if (due) cmn.log.Debug("the map shows a task in " + row.room + ": " + row.event);
    // A room's entry starts as false and one due row is enough to light it: a done row followed by
    // a due one gives false, then true. With task help off the rooms stay in as false, so their
    // lights are still put out.
    has_task[row.room] |= due;
  }
  for (const auto& [room, lit] : has_task) cmn.interface.ActiveTaskRoom(GetObjectName(room), lit);
}

}  // namespace casebook
