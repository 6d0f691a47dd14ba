#include "game/levels/level3/mod_level3.h"

#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

// In the order in which they are set up, which is also the order of their handlers under one event:
// rm_entrancetoheadquarters, rm_courtyard, rm_shadestudy, rm_storage, rm_raincliffsquare, rm_drugstore, rm_backstreet,
// ho_agencygarden, ho_shadedesk, ho_alfardimixtures, mg_labyrinths, mg_bossfight, mg_briefcase, mg_mgemblem.
std::vector<ModuleRow> Rooms() {
  // One row a line, so that each room's row stands on its own.
  // clang-format off
  return {
      EntranceToHeadquartersRoom(),
      CourtyardRoom(),
      ShadeStudyRoom(),
      StorageRoom(),
      RainCliffSquareRoom(),
      DrugstoreRoom(),
      BackStreetRoom(),
      AgencyGardenScene(),
      ShadeDeskScene(),
      AlfardiMixturesScene(),
      LabyrinthsGame(),
      BossFightGame(),
      BriefcaseGame(),
      EmblemGame(),
  };
  // clang-format on
}

}  // namespace

Chapter Describe() {
  return {.number = 3,
          .start_room = "rm_entrancetoheadquarters",
          .rooms = Rooms(),
          .events = EventOrder(),
          .items = Items()};
}

}  // namespace casebook::level3
