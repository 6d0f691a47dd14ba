// Decides which tutorial pages show, and acts on the player's answers.
#pragma once

#include <string>

#include "game/shared/service.h"

namespace casebook {

enum class TutorialButton;
struct TutorialState;

class TutorialControl : public Service {
 public:
  using Service::Service;

  // Shows the page ("tutorial_page_3") if the game mode and the earlier answers allow it and it has not been shown.
  void TutorialShow(const std::string& page);
  void TutorialSetShown(const std::string& page);
  void Tutorial_Click(TutorialButton button);

 private:
  TutorialState* State() const;
  bool InSecretRooms() const;
  void Close(const std::string& page);
  void Accept(const std::string& page, bool first_answer);
  void ResumeHunt(const std::string& page);
  void LeaveHuntPage(const std::string& page);
};

}  // namespace casebook
