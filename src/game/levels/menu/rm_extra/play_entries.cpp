/*
 * Decides from the saved progress records whether a game may start, then starts it through one
 * shared step. Winning the main story opens the bonus chapter, and winning that opens the replays
 * and the secret room. Play loads whatever chapter the record of its progress type holds, so a
 * replay has to fill in that record first.
 */
#include "game/levels/menu/rm_extra/play_entries.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/framework/level_loader.h"
#include "game/rules/cursors.h"

namespace casebook::menu {

using enum ProgressType;

const ReplayList HO_REPLAYS{
    "ho",
    &ReplayTransitions::ho,
    {"ho_blackislandmysteries", "ho_hermajestydesk", "ho_royalstash", "ho_villainstash", "ho_behindmonsterbed",
     "ho_collectorchildrenstuff", "ho_shackles", "ho_wellbucket", "ho_agencygarden", "ho_alfardimixtures",
     "ho_shadedesk", "ho_brokencamera_ext", "ho_christinestoys_ext", "ho_jamessuitcase_ext", "ho_scaryshed_ext"}};

const ReplayList MG_REPLAYS{"mg",
                            &ReplayTransitions::mg,
                            {"mg_cryptex", "mg_shacksearch", "mg_trapdeactivation", "mg_crest", "mg_horses",
                             "mg_insidehothouse", "mg_bossfight", "mg_briefcase", "mg_labyrinths", "mg_mgemblem",
                             "mg_behindhangman_ext", "mg_bossfight_lvl4_ext", "mg_chains_lvl4_ext"}};

void PlayEntries::BonusChapterPlay() {
  if (!IsBonusChapterOpen()) return Tell("unlockextra");
  // A finished chapter is refused only while no run of it is under way; with both flags set it
  // still starts.
  if (Common(Ext).gamewin && !Common(Ext).gamestart) return Tell("finishext");
  Play(Ext);
}

void PlayEntries::ReplayPlay(const ReplayList& list, int number) {
  if (!IsBonusChapterWon()) return Tell("unlock_mg_and_ho");
  Transitions().current = list.kind;
  Transitions().*list.played = number;
  // Scene 1 of HO_REPLAYS gives "ho_blackislandmysteries_scr". A number of 0 or above Count()
  // makes at() throw.
  Common(Scr).currentroom = list.scenes.at(number - 1) + "_scr";
  Common(Scr).chapter = "levelscr";
  Play(Scr);
}

void PlayEntries::SecretRoomPlay() {
  if (!IsBonusChapterWon()) return Tell("unlocksecret");
  // Set before the checks, so Secret is the current progress even when only the box is shown.
  cmn.ox_global.currentprogress = Secret;
  if (Common(Secret).gamestart) return Tell("continuesecret");
  // A room already won is reset, so that it is played afresh.
  if (Common(Secret).gamewin) {
    cmn.dialog.ResetSecretroom();
    Common(Secret).gamewin = false;
  }
  Play(Secret);
}

bool PlayEntries::IsBonusChapterOpen() const { return Common(Std).gamewin; }

bool PlayEntries::IsBonusChapterWon() const { return Common(Ext).gamewin; }

ReplayTransitions& PlayEntries::Transitions() {
  auto& transitions = Common(Scr).transitions;
  return transitions ? *transitions : transitions.emplace();
}

void PlayEntries::Tell(const std::string& message) { cmn.dialog.DialogWindowShow("common", message); }

void PlayEntries::Play(ProgressType type) {
  cmn.ox_global.currentprogress = type;
  Common(type).gamestart = true;
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  cmn.menu.is_inmenunow = false;
  cmn.level.LevelSwitch(Common(type).chapter);
}

}  // namespace casebook::menu
