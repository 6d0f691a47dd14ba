// What playtest can tell about the game without touching it.
#pragma once

#include <string>

#include "host/value.h"

namespace playtest {

class Player;

host::Value State(const Player& player);  // `ox_global`, as it would be saved.
host::Value Where(const Player& player);
// The picture of the cursor that the window would show, by its name ("cursor_get"); "hidden", or "" before the game
// has any.
std::string CursorName(const Player& player);
host::Value Get(const Player& player, const std::string& object);
host::Value Targets(const Player& player);
host::Value Next(const Player& player);
host::Value Log(Player& player);

// For a failure's message: where the player is, what can be clicked there and what happened last.
std::string DescribeSituation(const Player& player);

}  // namespace playtest
