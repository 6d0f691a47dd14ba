// A player who shoots at a chain of pictures that rolls along a track. Each shot flies in a straight line from the
// loaded picture and joins the chain where it first meets it. The player aims by what is on the screen alone: it
// learns the track from the way that the chain's front has rolled, the chain's speed and the shot's from what it sees
// move, and aims at a picture like the loaded one, best one beside another like it, where the shot will meet the
// chain. With no such picture in reach it shoots where the shot meets nothing, which loads another picture.
#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;

struct ShootingRange {
  std::string chain;   // Whose children are the pictures of the chain.
  std::string loaded;  // What the next shot carries, where it is fired from.
  std::string shot;    // The shot in flight, while there is one.
};

// Shoots until `obstacle` says nothing more is in the way. Throws `Failure` when that takes too long.
void ShootUntil(Player& player, const ShootingRange& range, const std::function<std::string()>& obstacle);

}  // namespace playtest
