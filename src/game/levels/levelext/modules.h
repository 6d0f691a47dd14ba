// The modules of the bonus chapter. Each is defined in its own folder.
#pragma once

#include <memory>

#include "game/framework/module.h"

namespace casebook {
class HoFrame;
class HoScene;
}  // namespace casebook

namespace casebook::levelext {

// The rooms, in the order of the room list.
ModuleRow PorchRoom();
ModuleRow JamesCarRoom();
ModuleRow LivingRoomRoom();
ModuleRow GardenRoom();
ModuleRow KitchenRoom();
ModuleRow AtticRoom();
ModuleRow BackyardRoom();

// The hidden-object scenes, and the same scenes without the story around them, for any frame to host.
ModuleRow BrokenCameraScene();
std::unique_ptr<HoScene> MakeBrokenCamera(HoFrame& frame);
ModuleRow JamesSuitcaseScene();
std::unique_ptr<HoScene> MakeJamesSuitcase(HoFrame& frame);
ModuleRow ChristinesToysScene();
std::unique_ptr<HoScene> MakeChristinesToys(HoFrame& frame);
ModuleRow ScaryShedScene();
std::unique_ptr<HoScene> MakeScaryShed(HoFrame& frame);

// The minigames.
ModuleRow LampsGame();
ModuleRow GearsGame();
ModuleRow BossFightGame();

// The items that open.
ModuleRow FlareGunItem();
ModuleRow RecordItem();
ModuleRow DollItem();
ModuleRow ChestItem();
ModuleRow StickItem();
ModuleRow BrittleAmuletItem();

}  // namespace casebook::levelext
