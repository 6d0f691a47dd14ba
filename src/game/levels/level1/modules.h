// The modules of chapter 1. Each is defined in its own folder.
#pragma once

#include <memory>

#include "game/framework/module.h"

namespace casebook {
class HoFrame;
class HoScene;
}  // namespace casebook

namespace casebook::level1 {

ModuleRow PalaceHallRoom();
ModuleRow PierRoom();
ModuleRow ChambersRoom();
ModuleRow ComplexBuildingRoom();
ModuleRow TownEntranceRoom();
ModuleRow StreetRoom();
ModuleRow StudyRoom();
ModuleRow ShackRoom();
ModuleRow HerMajestyDeskScene();
ModuleRow RoyalStashScene();
ModuleRow TrapDeactivationGame();
ModuleRow BlackIslandMysteriesScene();
ModuleRow ShackSearchGame();
ModuleRow CryptexGame();
ModuleRow VillainStashScene();

// The hidden-object scenes without the story around them, for any frame to host.
std::unique_ptr<HoScene> MakeHerMajestyDesk(HoFrame& frame);
std::unique_ptr<HoScene> MakeRoyalStash(HoFrame& frame);
std::unique_ptr<HoScene> MakeBlackIslandMysteries(HoFrame& frame);
std::unique_ptr<HoScene> MakeVillainStash(HoFrame& frame);

ModuleRow DeviceItem();
ModuleRow Device2Item();
ModuleRow StrangePaperItem();
ModuleRow JamesInfoItem();
ModuleRow CrumpledPhotoItem();
ModuleRow ChainsawBaseItem();
ModuleRow PrisonerBoxItem();
ModuleRow BrownInfoItem();
ModuleRow EnvelopeItem();
ModuleRow VillainDiaryItem();

}  // namespace casebook::level1
