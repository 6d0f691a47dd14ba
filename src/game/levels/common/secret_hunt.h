// The timed hunt through the four secret rooms: six tasks, whose pieces blink between a disguise and their true look.
#pragma once

#include <string>

#include "game/shared/service.h"

namespace casebook {

// Piece i of a task in "rm_<room>" is "spr_<room>_<task>_<i>", with its disguise "spr_<room>_<task>_<i>_morph" and the
// holder "obj_<room>_<task>_<i>".
class SecretHunt : public Service {
 public:
  using Service::Service;

  void SecretroomInit() {}  // The saved state always has the record.
  void ResetSecretroom();   // For a new hunt. The badges and the best time stay.

  void SecretroomhAddObj(const std::string& room, const std::string& task, int pieces);
  void MorphingSecretLoad();  // Makes the first undone task current, and removes the pieces that are taken.
  void StartMorhpTask();      // Shows the current task's card, or starts its play once the card has been seen.
  void SrartMorphItemSecret();
  void ChangeStage();

 private:
  struct Piece;

  void MakeSecretHint(const std::string& room, const std::string& task);
  void MorphItemMorphingSecret(const std::string& sprite);
  void GetSecretMorph(const Piece& piece);
  void CheckSecretMorphStage(const Piece& piece);
  void SetDoneSecretMorph(const Piece& piece);
  void DeleteMorphSecretDone(const std::string& task);
  void StartLastStage();
  void WinSecretRoom();
};

}  // namespace casebook
