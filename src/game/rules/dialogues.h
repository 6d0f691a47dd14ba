// Runs a conversation with a character, phrase by phrase. With <id> for "<room>_<who>", the room provides the scene
// "dlg_<id>", the texts "str_<id>_<n>" and the event "dlg_<id>"; the lip-sync videos "vid_<id>_<n>", each under a child
// of "obj_<id>_characters", are optional. With several characters, each is a child of its own, and the one whose
// video plays is the one who speaks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

struct Dialogue {
  std::string who;            // "brown_1"
  int closing_step = 0;       // One more than the phrases that the player sees.
  std::string idle_object{};  // The speaker as the room shows them; faded out meanwhile.
  // Once the event is marked done and its "_end" step raised. The event itself is for the room to raise.
  host::Callback on_end{};
  host::Callback on_click{};
  host::Callback on_skip{};
  bool switch_frase = true;  // Call the room's `SwitchFrase` at every phrase, and at the closing step.
  bool no_skip = false;
  bool continue_visible = true;
};

class Dialogues : public Service {
 public:
  using Service::Service;

  // In the room on screen.
  void DialogCharacterStart(Dialogue dialogue);
  bool IsRunning() const { return running_.has_value(); }

  // For the dialogue box.
  void DialogCharacterContinueClick();
  void DialogCharacterSkipClick();

 private:
  struct Running {
    Dialogue dialogue;
    std::string id;
    int phrase = 0;
    bool ending = false;
    // The room's passages, each with its alpha, faded out meanwhile: the one to speak with is drawn larger than in
    // the room, and would stand on the way back, which shows through the dim at their feet.
    std::vector<std::pair<std::string, double>> passages{};
  };

  void DialogCharacterShow();
  void DialogCharacterHide();
  void DialogCharacterStopAllVid();
  void ShowWhoSpeaks(const std::string& speaker);
  void CrossFade(bool to_dialogue, host::Callback on_end);
  void Finish();

  std::optional<Running> running_;
};

}  // namespace casebook
