// What the game asks of the widgets that tell the story: narration, dialogues, videos, tutorial, pop-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "game/framework/tutorial_record.h"
#include "host/callback.h"
#include "host/geometry.h"

namespace casebook {

// Where a conversation's own scene goes, under the box of its phrases. Its coordinates are the stage's.
inline constexpr const char* CONVERSATION_HOLDER = "obj_int_dialog_character_scene";

struct CharacterPhrase {
  std::string speaker;
  std::string text_id;
  bool skippable = true;
  bool continue_visible = true;  // Otherwise the prompt asks for a question.
  // Up to three text ids. The conversation then goes on only by a press on one, which `on_question` hears of, from 1.
  std::vector<std::string> questions{};
  std::function<void(int)> on_question{};
  // Only those of a speaker's first phrase are kept.
  std::string icon{};  // A picture's path. Without one the icon panel stays away.
  host::Callback on_click{};
  host::Callback on_skip{};
};

struct TutorialRequest {
  std::string text_id;
  bool block = false;  // Only the buttons answer; otherwise a press beside the box does too.
  host::Vec2 position = host::STAGE_CENTRE;
  std::vector<TutorialArrow> arrows{};
  bool offer_skip_all = true;
};

class StoryOperations : public Service {
 public:
  using Service::Service;

  void BBTShow(const std::string& text_id, const std::string& icon = {});
  void BBTHide();
  void BBTHideStale();  // Only a line said before this moment.
  bool BBTSaidSince(double moment) const;
  void BBTKeepSince(double moment);  // Through a leaving in this moment.

  // The caller plays the video, and hides the dialog when it ends or is skipped. The dialogs switch the inventory
  // bar's input off and on.
  void DialogVideoShow(const std::string& video, bool block_input = false, host::Callback on_skip = {},
                       double skip_delay = 0);
  void DialogVideoHide();
  void DialogVideoEndClosing();              // Cuts a closing fade short, since no video is taken while one runs.
  std::string GetDialogVideoActive() const;  // The video on show; empty for none.
  void DialogVideoSkip();                    // As the skip label does, but not counted against the player.
  void DialogVideoSubtitleShow(const std::string& text_id);
  void DialogVideoSubtitleHide();

  void DialogCharacterShow(const CharacterPhrase& phrase);
  void DialogCharacterHide();

  // Unless forced, it waits for the page on screen to close; a later request takes the place of a waiting one.
  void TutorialShow(const TutorialRequest& request, bool force = false);
  void TutorialHide(bool force = false);
  bool IsTutorialActive() const;  // From the start of the fade-in to the end of the fade-out.
  // For the back button: answers "yes" on a page that is fully shown, and tells whether there was one.
  bool GetTutorialActive();

  void PopupShow(const std::string& text_id, std::vector<std::string> parameters = {});
  void PopupHide();
};

}  // namespace casebook
