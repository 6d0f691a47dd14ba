// The timed hunt through the four secret rooms: six tasks, whose pieces blink between a disguise and their true look.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/framework/service.h"

namespace casebook {

// Sent as the last task is done, for the box that offers to play the hunt again; the times are as the player reads
// them.
struct Event_SecretRoom_Won {
  std::string time;
  std::string best_time;
};

// Piece i of a task in "rm_<room>" is "spr_<room>_<task>_<i>", with its disguise "spr_<room>_<task>_<i>_morph" and the
// holder "obj_<room>_<task>_<i>".
class SecretHunt : public Service {
 public:
  using Service::Service;

  void ResetSecretroom();  // For a new hunt. The badges and the best time stay.

  void SecretroomhAddObj(const std::string& room, const std::string& task, int pieces);
  void MorphingSecretLoad();  // Makes the first undone task current, and removes the pieces that are taken.
  void StartMorhpTask();      // Shows the current task's card, or starts its play once the card has been seen.
  void SrartMorphItemSecret();
  void ChangeStage();

 private:
  struct Piece;

  std::vector<Piece> Pieces(const std::string& room, const std::string& task, bool taken) const;
  bool IsPageDue(const std::string& page) const;
  void MakeSecretHint(const std::string& room, const std::string& task);

  // The three phases of a piece's blinking.
  void MorphItemMorphingSecret(const Piece& piece);
  void Reveal(const Piece& piece);
  void TurnBack(const Piece& piece);

  void GetSecretMorph(const Piece& piece);
  void CheckSecretMorphStage(const Piece& piece);
  void SetDoneSecretMorph(const Piece& piece);
  void DeleteMorphSecretDone(const std::string& task);
  void StartLastStage();
  void WinSecretRoom();

  std::set<std::string> pressed_;  // Sprites. Blinking again would cut their pick-up effect short, and lose the find.
};

}  // namespace casebook
