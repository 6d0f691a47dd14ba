// What wander may read of the game in order to decide. Nothing here changes it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "host/inspector.h"
#include "host/object.h"

namespace playtest {
class Player;
}

namespace wander {

struct Chapter;

using NameSet = std::set<std::string>;

inline const std::string HINT_BUTTON = "obj_int_button_hint_impl";
inline const std::string SKIP_BUTTON = "obj_int_button_skip_impl";
inline const std::string MAP_BUTTON = "obj_int_button_map_button";
inline const std::string CLOSE_MAP = "obj_map_btn_close";
inline const std::string PORTRAIT_PANEL = "int_portrait";
inline const std::string MENU_BUTTON = "obj_int_button_menu";

class Sight {
 public:
  explicit Sight(const playtest::Player& player) : player_(player) {}

  const casebook::Hub& cmn() const;
  host::Object operator[](const std::string& name) const;
  host::Inspector::Spot HitSpot(const std::string& name) const;
  host::Vec2 Middle(const std::string& name) const;  // Even of what is hidden: where a hint would glow.
  std::string ObjectAt(host::Vec2 point) const;

  bool IsIn(const Chapter& chapter) const;
  bool HasHandedOver(const Chapter& chapter) const;
  bool IsInStoryRoom() const;  // Not in the menu, an album or the credits.
  bool IsInSearchScene() const;
  bool IsBusy() const;  // The input is locked, or a room or a close-up is on its way.
  std::string Room() const;
  bool IsDone(const std::string& event) const;
  NameSet DoneEvents() const;
  std::size_t Achieved() const;  // Events and finds. Going round in circles adds nothing to it.
  NameSet Inventory() const;
  // Of the hunt's tasks whose pieces leave the scene once taken: all but the cubes, some of which stay out of play.
  NameSet TakenPieces() const;

  // Of the object itself, and false where a level has none.
  bool TakesInput(const std::string& name) const;
  // These go by the flags below the room or view, whatever may lie over it and whether or not it is on screen.
  bool IsSwitchedOn(const std::string& name) const;
  NameSet Pressable(const std::string& room) const;

  // The first passage on the shortest way from the room on screen; empty when no passages lead there.
  std::string PassageTowards(const std::string& room) const;
  // What the last press of the hint button has made sparkle in a search, if that was a moment ago.
  std::vector<std::string> Sparkling() const;

 private:
  const playtest::Player& player_;
};

}  // namespace wander
