// The hidden-object scene in which covers are opened two at a time, to find couples of like things under them.
#pragma once

#include <map>
#include <string>

#include "game/kit/ho_scene.h"
#include "game/kit/pairs_panel.h"

namespace casebook {

// Thing 1 or 2 of a kind is "spr_<key>_<kind>_<n>", under "spr_<key>_<kind>_<n>_cover".
class PairsScene : public HoScene {
 public:
  explicit PairsScene(HoFrame& frame);

 protected:
  // How the covers answer. Set it before the covers.
  struct {
    std::string opening_sound;      // As a cover begins to open.
    double wrong_pair_shown = 0.6;  // From the press on the second cover of a wrong pair until both close.
  } cover_look;

  // One of these for each cover.
  void SlidingCover(NameView kind, int number, host::Vec2 closed, host::Vec2 open);
  // It turns about its own pivot from angle 0, where it lies closed, to `open`.
  void TurningCover(NameView kind, int number, double open);
  // Drawn by "anm_<key>_<opening>" while it is closed and by "anm_<key>_<closing>" while it is open. Each has the
  // sequence of that name.
  void AnimatedCover(NameView kind, int number, NameView opening, NameView closing);
  // What can be taken once every couple is found. It follows the covers, and any step that frees one of them.
  void Prize(NameView task);

 private:
  struct Couples;
  struct Cover {
    std::string kind;
    Steps open;
    Steps close;
    Steps lie_open;
  };

  void AddCover(NameView kind, int number, const Cover& cover);
  std::string CoverOf(NameView kind, int number) const;
  Step OpeningSound(bool cut);
  int CouplesLeft();

  void PressCover(const std::string& cover);
  Step Turn(const Steps& steps);  // Under the input lock, with every cover deaf.
  void BeginCouple(const std::string& cover);
  void CompleteCouple(const std::string& cover);
  void BreakCouple(const std::string& cover);
  void TakePrize();
  void Draw();
  PairsPanel::Tab TabNow();

  PairsPanel panel_;
  std::string prize_;
  bool turning_ = false;
  std::map<std::string, Cover> covers_;  // By object.
};

}  // namespace casebook
