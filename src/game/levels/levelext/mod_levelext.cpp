#include "game/levels/levelext/mod_levelext.h"

#include "game/hud/level_widgets.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// In the order in which they are set up, which is also the order of their handlers under one event:
// rm_porch_ext, rm_jamescar_ext, rm_livingroom_ext, rm_garden_ext, rm_kitchen_ext, rm_attic_ext, rm_backyard_ext,
// ho_brokencamera_ext, ho_jamessuitcase_ext, ho_christinestoys_ext, ho_scaryshed_ext,
// mg_behindhangman_ext, mg_chains_lvl4_ext, mg_bossfight_lvl4_ext.
std::vector<ModuleRow> Rooms() {
  // One row a line, so that each room's row stands on its own.
  // clang-format off
  return {
      PorchRoom(),
      JamesCarRoom(),
      LivingRoomRoom(),
      GardenRoom(),
      KitchenRoom(),
      AtticRoom(),
      BackyardRoom(),
      BrokenCameraScene(),
      JamesSuitcaseScene(),
      ChristinesToysScene(),
      ScaryShedScene(),
      LampsGame(),
      GearsGame(),
      BossFightGame(),
  };
  // clang-format on
}

}  // namespace

Chapter Describe() {
  return {.number = BONUS_CHAPTER,
          .progress_type = ProgressType::Ext,
          .start_room = "rm_porch_ext",
          .rooms = Rooms(),
          .events = EventOrder(),
          .items = Items()};
}

}  // namespace casebook::levelext
