// The conditions of `expect`.
#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;
class Words;

// Reads "[not] CONDITION" to the end of the line. The result says how the game differs from it, or is empty.
std::function<std::string()> ReadExpectation(Words& words, const Player& player);

}  // namespace playtest
