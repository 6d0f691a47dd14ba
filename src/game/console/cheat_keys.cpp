/*
 * Binds number keys to chapters and lets one key in the main menu rewrite the stored progress.
 */
#include "game/console/cheat_keys.h"

#include "game/framework/level_loader.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {

void SetChapterKeys(Hub& cmn) {
  int key_id = 0;
  for (const char* level : {"level1", "level2", "level3", "levelext", "secretroom"}) {
    // The id is raised before use, so "level1" gets 1 and "secretroom" 5.
    cmn.level.SetCheaterKeyF(++key_id, {.level = level});
  }
}

void CheaterKeyPress(Hub& cmn, int key_code) {
  // Both checks come before the first write, so a refused key leaves the progress untouched.
  if (key_code != 'U' || cmn.room.GetCurrentRoom() != MAIN_MENU_ROOM) return;
  if (!cmn.engine.platform.IsCollectorsEdition()) return;

  CommonRecord& story = cmn.ox_global.progress[ProgressType::Std].common;
  story.gamestart = false;
  story.gamewin = true;
  cmn.ox_global.currentprogress = ProgressType::Ext;
  cmn.ox_global.Current() = ProgressStore::Fresh(ProgressType::Ext);
  cmn.ox_global.Common().currentroom = "rm_porch_ext";
}

}  // namespace casebook
