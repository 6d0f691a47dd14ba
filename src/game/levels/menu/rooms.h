// The rooms of the menu level. Each lives in the folder that bears its name.
#pragma once

#include <memory>
#include <string>

#include "game/framework/module.h"

namespace casebook::menu {

std::unique_ptr<Module> MakeIntro(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeMainMenu(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeMoreGames(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeCredits(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeRating(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeExtras(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeAchievements(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakeCardAlbum(Hub& hub, const std::string& name);
std::unique_ptr<Module> MakePuzzleAlbum(Hub& hub, const std::string& name);

inline const std::string MENU_AMBIENCE = "aud_mainmenu_env";

// A phone that runs Android is taken to be too slow for the full effects.
void ReduceEffectsOnAndroid(Hub& cmn);

}  // namespace casebook::menu
