// What the framework asks of the rooms of the menu: `cmn.modules.FindAs<CreditsRoom>(CREDITS_ROOM)`.
#pragma once

#include <string>

namespace casebook {

inline const std::string INTRO_ROOM = "rm_intro";
inline const std::string MAIN_MENU_ROOM = "rm_menu";
inline const std::string EXTRAS_ROOM = "rm_extra";
inline const std::string CREDITS_ROOM = "rm_credits";
inline const std::string ACHIEVEMENTS_ROOM = "rm_achievements";
inline const std::string COLLECTIBLES_ROOM = "rm_collectibles";
inline const std::string COLLECTIBLES2_ROOM = "rm_collectibles2";
inline const std::string MORE_GAMES_ROOM = "rm_moregames";
inline const std::string RATING_ROOM = "rm_sequel";

class IntroRoom {
 public:
  virtual void gdprShow() = 0;            // Shows the consent window.
  virtual void gdprAcceptNextStep() = 0;  // Goes on to the logos.

 protected:
  ~IntroRoom() = default;
};

class MainMenuRoom {
 public:
  virtual void ButtonSetPos() {}  // The screen mode has changed.
  virtual void SetProfileText(const std::string& /*profile*/) {}
  virtual void ShowPlayer() {}  // Another profile has been selected.
  virtual bool sub_menu_active() const = 0;
  virtual void closeGearSubMenu() = 0;

 protected:
  ~MainMenuRoom() = default;
};

// The albums and the achievements room, which can be entered from the map.
class BonusRoom {
 public:
  virtual void Hide() = 0;  // Leaves, as the exit button does.

 protected:
  ~BonusRoom() = default;
};

class CreditsRoom {
 public:
  virtual void Exit() = 0;
  // The story in play has seen its last film, which leads to these credits, and they win it.
  virtual bool IsStoryTold() const = 0;

 protected:
  ~CreditsRoom() = default;
};

}  // namespace casebook
