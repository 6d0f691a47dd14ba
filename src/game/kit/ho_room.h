// A hidden-object scene as the story shows it, a room of its own: the module "ho_<key>".
#pragma once

#include <string>
#include <vector>

#include "game/framework/module.h"
#include "game/kit/ho_frame.h"
#include "game/kit/steps.h"

namespace casebook {

// "win_<key>": all that the story adds to a scene.
struct HoRoomRow {
  std::string parent;    // The key of the room that has its gate, "gho_<parent>_<key>".
  std::string reward;    // The item that flies from "spr_<key>_win"; none when the level's table makes it a piece.
  int tutorial = 0;      // The page that it offers.
  std::string ambience;  // A loop of its own, in place of the parent room's.
  std::vector<std::string> ambient;  // The animations that only set the mood, still in the reduced performance mode.
  bool keeps_gate = false;           // The way in stays once it is won: the story takes the player in, not the gate.
  Steps with_reward;                 // Once it is won, wherever the player is.
  Steps in_parent;                   // Once it is won.
};

// `return HoRoom("ho_royalstash", MakeRoyalStash, {.parent = "chambers", .reward = "inv_crumpledphoto"});`
ModuleRow HoRoom(const std::string& name, const HoFrame::Factory& make, const HoRoomRow& row);

}  // namespace casebook
