// The album of the puzzle pieces: a set for each chapter, which offers a screensaver once it is complete.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/message_window.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/levels/menu/rooms.h"
#include "game/levels/menu/showcase.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook::menu {
namespace {

using enum host::Curve;
using std::to_string;

constexpr int SET_COUNT = 4;
constexpr int BONUS_SET = 4;
// The division drops a remainder, so the number of pieces must be a multiple of the number of
// sets; otherwise the last pieces would belong to no set.
constexpr int SET_SIZE = COLLECTIBLES2.count / SET_COUNT;
constexpr double NEW_PIECE_TIME = 0.5;
// The alpha stays at 0 for the first half and rises to 1 in the second.
const std::vector<host::Key> COMPLETION_FADE{{0, Linear, 0}, {0.5, Linear, 0}, {1, Linear, 1}};

// A chapter missing here counts as set 1 in SetInPlay.
const std::map<std::string, int> SET_OF_CHAPTER{{"level1", 1},           {"level2", 2},
                                                {"level3", 3},           {"levelext", BONUS_SET},
                                                {"levelscr", BONUS_SET}, {"secretroom", BONUS_SET}};

// Sets and pieces count from 1, and the pieces run on from set to set.
int FirstPiece(int set) { return SET_SIZE * (set - 1) + 1; }
// With n pieces to a set, set 2 runs from n + 1 to 2n, both ends included.
int LastPiece(int set) { return SET_SIZE * set; }

class PuzzleAlbum : public Showcase {
 public:
  using Showcase::Showcase;

  void Init() override {
    close_up_.AttachTo(host::ROOM_HUB);
    BindExitButton();
    BindCloseButton();
    for (int set = 1; set <= SET_COUNT; ++set) {
      // The hand only over a set that opens: a press on one of a chapter not reached yet does nothing at all.
      Cover(set)
          .OnPress([this, set] { OpenSet(set); })
          .OnHover([this, set] { cmn.cursors.SetCursor(Opens(set) ? CURSOR_HAND : CURSOR_DEFAULT); },
                   [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); });
      BindGlow(cmn, SetButton(set).OnPress([this, set] { OfferScreensaver(set); }).Name());
    }
    // Asked for every set alike: the handler learns which one from current_number_, which
    // OfferScreensaver sets before it shows the window.
    cmn.dialog.common.AddQuestion("setscreen", {"ok", [this] { InstallScreensaver(); }});
  }

 private:
  void Update() override {
    for (int set = 1; set <= SET_COUNT; ++set) {
      scene[Cover(set).Name() + "_state"].SetAlpha(IsReached(set) ? 1 : 0);
      for (int piece = FirstPiece(set); piece <= LastPiece(set); ++piece) {
        // A piece that is found but not yet presented stays hidden here, on the cover too, until
        // its set is opened.
        for (const host::Object& picture : Pictures(set, piece)) picture.SetAlpha(IsPresented(piece) ? 1 : 0);
      }
      // Completeness also counts presented pieces only, so a set whose last piece is new does not
      // offer its screensaver before the player has seen that piece arrive.
      ShowComplete(set, IsComplete(set));
    }
  }

  void OpenSet(int set) {
    if (!Opens(set)) return;
    ZoomIn(View(set).SetAlpha(1), Cover(set).PositionIn(Name()), host::STAGE_CENTRE, [this, set] {
      close_up_.SetVisible(false).SetInput(false);
      View(set).SetInput(true);
      // While a set is open the exit button closes it; CloseSet binds the button back once the
      // zoom out has ended.
      ExitButton().OnPress([this, set] { CloseSet(set); });
      PresentNewPieces(set);
    });
  }

  void CloseSet(int set) {
    ZoomOut(View(set), Cover(set).PositionIn(Name()), [this] {
      close_up_.SetVisible(false).SetInput(false);
      BindExitButton();
    });
  }

  void PresentNewPieces(int set) {
    for (int piece = FirstPiece(set); piece <= LastPiece(set); ++piece) {
      Trophy& trophy = Record(piece);
      // A piece not found is skipped with its flag untouched. For a found one the exchange sets
      // the flag and returns the old value, so only a piece seen for the first time goes on to the
      // fades.
      if (!trophy.done || std::exchange(trophy.show, true)) continue;
      const auto [big, mini] = Pictures(set, piece);
      Fade(mini, 1, NEW_PIECE_TIME);
      // The loop has set the flags of all the new pieces by the time a fade ends, so the check
      // covers the whole set and not just this piece.
      Fade(big, 1, NEW_PIECE_TIME, LockedUntil([this, set] { CelebrateIfComplete(set); }));
    }
  }

  void CelebrateIfComplete(int set) {
    if (!IsComplete(set)) return;
    SetButton(set).Animate(host::Property::Alpha, COMPLETION_FADE);
    // The button takes input only after this animation, through ShowComplete, which also shows the
    // mark for a finished set.
    Whole(set).Animate(host::Property::Alpha, COMPLETION_FADE, LockedUntil([this, set] { ShowComplete(set, true); }));
  }

  void ShowComplete(int set, bool complete) {
    const double alpha = complete ? 1 : 0;
    Whole(set).SetAlpha(alpha).SetPlaying(complete);
    SetButton(set).SetAlpha(alpha).SetInput(complete);
    scene["spr_collectibles2_lvl_" + to_string(set) + "_done"].SetAlpha(alpha);
  }

  void OfferScreensaver(int set) {
    // Must come before the window is shown, as its answer carries no set number.
    current_number_ = set;
    cmn.audio.PlaySfx("aud_click_menu");
    cmn.dialog.DialogWindowShow("common", "setscreen");
  }

  void InstallScreensaver() {
    const std::string set = to_string(current_number_);
    const std::string file = "assets/levels/menu/rm_extra/screensaver" + set + "/marrowfen" + set + ".scr";
    cmn.dialog.common.CloseOrReport(cmn.engine.platform.InstallScreensaver(file), "installfailed");
  }

  // Either story won opens all the sets. Otherwise they open up to the current chapter's: in
  // "level2", sets 1 and 2.
  bool Opens(int set) const { return IsWon(ProgressType::Ext) || IsWon(ProgressType::Std) || set <= SetInPlay(); }

  bool IsWon(ProgressType story) const { return cmn.ox_global.progress[story].common.gamewin; }

  int SetInPlay() const {
    const auto found = SET_OF_CHAPTER.find(cmn.ox_global.Common().chapter);
    return found == SET_OF_CHAPTER.end() ? 1 : found->second;
  }

  // Decides the look of the cover. Beyond the set in play, the ordinary sets need the standard
  // story won, while the bonus set needs the extended one won or at least started.
  bool IsReached(int set) const {
    if (set <= SetInPlay()) return true;
    if (set != BONUS_SET) return IsWon(ProgressType::Std);
    return IsWon(ProgressType::Ext) || cmn.ox_global.progress[ProgressType::Ext].common.gamestart;
  }

  // Gives a reference into the saved state, so that PresentNewPieces can mark the piece as shown.
  Trophy& Record(int piece) const { return cmn.ox_global.collectibles2[COLLECTIBLES2.Event(piece)]; }
  bool IsPresented(int piece) const { return Record(piece).done && Record(piece).show; }

  bool IsComplete(int set) const {
    for (int piece = FirstPiece(set); piece <= LastPiece(set); ++piece) {
      if (!IsPresented(piece)) return false;
    }
    return true;
  }

  host::Object Cover(int set) const { return scene["obj_collectibles2_lvl_" + to_string(set)]; }
  host::Object View(int set) const { return scene["obj_zz_collectibles2_" + to_string(set)]; }
  host::Object Whole(int set) const { return scene["anm_collectibles2_" + to_string(set) + "_all"]; }
  host::Object SetButton(int set) const { return scene["btn_collectibles2_" + to_string(set) + "_set"]; }

  // In the set's view, and on its cover.
  std::array<host::Object, 2> Pictures(int set, int piece) const {
    const std::string name = "spr_collectibles2_" + to_string(set) + "_puzzle_" + to_string(piece);
    return {scene[name], scene[name + "_mini"]};
  }

  const host::Object close_up_ = scene["zz_collectibles2"];
  int current_number_ = 1;  // The set whose screensaver was offered last.
};

}  // namespace

std::unique_ptr<Module> MakePuzzleAlbum(Hub& hub, const std::string& name) {
  return MakeModule<PuzzleAlbum>(hub, name);
}

}  // namespace casebook::menu
