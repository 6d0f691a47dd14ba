// The modules of chapter 2. Each is defined in its own folder.
#pragma once

#include <memory>

#include "game/framework/module.h"

namespace casebook {
class HoFrame;
class HoScene;
}  // namespace casebook

namespace casebook::level2 {

ModuleRow Study2Room();
ModuleRow Hut2Room();
ModuleRow GreenhouseRoom();
ModuleRow OutsideHotelRoom();
ModuleRow SecondFloorRoom();
ModuleRow TerribleRoomRoom();
ModuleRow DistortedHallRoom();
ModuleRow CollectorChildrenStuffScene();
ModuleRow WellBucketScene();
ModuleRow ShacklesScene();
ModuleRow BehindMonsterBedScene();
ModuleRow InsideHothouseGame();
ModuleRow CrestGame();
ModuleRow HorsesGame();

// The hidden-object scenes without the story around them, for any frame to host.
std::unique_ptr<HoScene> MakeCollectorChildrenStuff(HoFrame& frame);
std::unique_ptr<HoScene> MakeWellBucket(HoFrame& frame);
std::unique_ptr<HoScene> MakeShackles(HoFrame& frame);
std::unique_ptr<HoScene> MakeBehindMonsterBed(HoFrame& frame);

// The items that open.
ModuleRow ListItem();
ModuleRow DeviceItem();
ModuleRow MouldItem();
ModuleRow DynamiteStickItem();
ModuleRow CoilItem();

}  // namespace casebook::level2
