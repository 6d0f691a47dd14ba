// Decides which tutorial pages show, and acts on the player's answers.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

enum class TutorialButton;
struct TutorialState;

class TutorialControl : public Service {
 public:
  using Service::Service;

  // Shows the page ("tutorial_page_3") if the game mode and the earlier answers allow it and it has not been shown.
  void TutorialShow(const std::string& page);
  void TutorialSetShown(const std::string& page);
  // A page on something that the player does for the first time. It belongs to the first chapter's tutorial, once that
  // has been answered. `overtaken` is the page that would have suggested the thing, and need not show any more.
  void ExplainFirstTime(const std::string& page, const std::string& overtaken = {});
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
