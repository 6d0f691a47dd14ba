#include "game/levels/level2/mod_level2.h"

#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

// In the order in which they are set up, which is also the order of their handlers under one event: rm_study2, rm_hut2,
// rm_greenhouse, rm_outsidehotel, rm_secondfloor, rm_terribleroom, rm_distortedhall, ho_collectorchildrenstuff,
// ho_wellbucket, ho_shackles, ho_behindmonsterbed, mg_insidehothouse, mg_crest, mg_horses.
std::vector<ModuleRow> Rooms() {
  // One row a line, so that each room's row stands on its own.
  // clang-format off
  return {
      Study2Room(),
      Hut2Room(),
      GreenhouseRoom(),
      OutsideHotelRoom(),
      SecondFloorRoom(),
      TerribleRoomRoom(),
      DistortedHallRoom(),
      CollectorChildrenStuffScene(),
      WellBucketScene(),
      ShacklesScene(),
      BehindMonsterBedScene(),
      InsideHothouseGame(),
      CrestGame(),
      HorsesGame(),
  };
  // clang-format on
}

}  // namespace

Chapter Describe() {
  return {.number = 2, .start_room = "rm_study2", .rooms = Rooms(), .events = EventOrder(), .items = Items()};
}

}  // namespace casebook::level2
