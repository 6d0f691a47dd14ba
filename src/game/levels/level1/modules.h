// The modules of chapter 1. Each is defined in its own folder.
#pragma once

#include "game/shared/module.h"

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
