/*
 * Puts chapter 1 together as one Chapter value: the rows of its modules, listed here, and the
 * tables of events, items and tutorial pages that other functions build.
 */
#include "game/levels/level1/mod_level1.h"

#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Rooms, hidden-object scenes and minigames share this one list. A new module has to be declared
// in modules.h and given a row here to belong to the chapter.
std::vector<ModuleRow> Rooms() {
  return {
      PalaceHallRoom(),
      PierRoom(),
      ChambersRoom(),
      ComplexBuildingRoom(),
      TownEntranceRoom(),
      StreetRoom(),
      StudyRoom(),
      ShackRoom(),
      HerMajestyDeskScene(),
      RoyalStashScene(),
      TrapDeactivationGame(),
      BlackIslandMysteriesScene(),
      ShackSearchGame(),
      CryptexGame(),
      VillainStashScene(),
  };
}

}  // namespace

Chapter Describe() {
  return {.number = 1,
          .start_room = "rm_palacehall",
          .rooms = Rooms(),
          .events = EventOrder(),
          .items = Items(),
          .tutorial = TutorialPages()};
}

}  // namespace casebook::level1
