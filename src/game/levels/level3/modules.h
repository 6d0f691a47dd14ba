// The modules of chapter 3. Each is defined in its own folder.
#pragma once

#include <memory>

#include "game/framework/module.h"

namespace casebook {
class HoFrame;
class HoScene;
}  // namespace casebook

namespace casebook::level3 {

// The rooms, in the order of the room list.
ModuleRow EntranceToHeadquartersRoom();
ModuleRow CourtyardRoom();
ModuleRow ShadeStudyRoom();
ModuleRow StorageRoom();
ModuleRow RainCliffSquareRoom();
ModuleRow DrugstoreRoom();
ModuleRow BackStreetRoom();

// The hidden-object scenes, and the same scenes without the story around them, for any frame to host.
ModuleRow AgencyGardenScene();
ModuleRow ShadeDeskScene();
ModuleRow AlfardiMixturesScene();
std::unique_ptr<HoScene> MakeAgencyGarden(HoFrame& frame);
std::unique_ptr<HoScene> MakeShadeDesk(HoFrame& frame);
std::unique_ptr<HoScene> MakeAlfardiMixtures(HoFrame& frame);

// The minigames.
ModuleRow LabyrinthsGame();
ModuleRow BossFightGame();
ModuleRow BriefcaseGame();
ModuleRow EmblemGame();

// The items that open.
ModuleRow ProtectionAmuletItem();
ModuleRow WalletItem();
ModuleRow RitualGobletItem();
ModuleRow TripodItem();
ModuleRow SachetItem();
ModuleRow CrumpledPaperItem();

}  // namespace casebook::level3
