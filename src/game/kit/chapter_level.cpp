/*
 * Starts a chapter by handing its tables to the hub, loading the level, then filling the interface
 * and starting the music. The tables are moved out, so Start can serve a ChapterLevel only once.
 */
#include "game/kit/chapter_level.h"

#include "game/framework/level_loader.h"
#include "game/hud/level_widgets.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/collectibles.h"
#include "game/rules/morphs.h"

namespace casebook {

void ChapterLevel::Start(const StartParameter& param) {
  const std::string level = cmn.level.Name();
  cmn.interface.WidgetsAdd(ChapterWidgets(chapter_.number));
  cmn.game = {.rooms = std::move(chapter_.rooms), .progress_names_room = std::move(chapter_.events)};
  // The callback captures this and moves the items out when it is called, so the module must still
  // exist then, and a second call would find the table spent.
  cmn.level.InitInventoryModule({level + "_inv", [this](Hub& hub, const std::string& name) {
                                   return std::make_unique<LevelInventory>(hub, name, std::move(chapter_.items));
                                 }});
  // A false result ends the start here, before the tutorial, interface and music steps.
  if (!cmn.level.LevelLoad(level, chapter_.progress_type, chapter_.start_room, param, menu_rooms_)) return;

  cmn.collectibles.CollectiblesLoad();
  cmn.collectibles.Collectibles2Load();
  cmn.morphs.MorphLoad();
  // Even the bonus chapter shows the main story's tutorial.
  cmn.ox_global.MakeTutorial(ProgressType::Std, std::move(chapter_.tutorial));

  cmn.interface.KeyUpdate();
  if (cmn.ox_global.task_unread) cmn.interface.KeyTaskAnnounce();
  cmn.interface.PortraitUpdate();
  cmn.interface.ButtonSkullUpdate();
  cmn.audio.PlayMusEnv();
}

}  // namespace casebook
