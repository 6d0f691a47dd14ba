/*
 * Finds the story cue that is due in the current chapter and room, and has the room's module play
 * it. Both lookups run through FirstDue with a table of their own, and the pointers they return
 * lead into those constant tables, so they stay valid and need no freeing. Nothing here records an
 * event as done: a cue stays due until the progress service reports its event.
 */
#include "game/interface/story_cues.h"

#include <span>
#include <string>

#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/saved_state.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

constexpr StoryCue AGENT_SWITCHES[] = {
    {"level1", "see_game_for_james", "use_workingdevice", "rm_chambers", 2},
    {"level1", "see_game_for_ziva_zada", "see_ziva_zada_appearance", "rm_study", 3},
    {"level2", "see_game_for_ziva_zada2", "see_outsidehotel_gameziva", "rm_outsidehotel", 3},
    {"level3", "see_entrancetoheadquarters_game_braun", "see_intro_3", "rm_entrancetoheadquarters", 1},
    {"level3", "see_storage_game_james", "see_storage_attack_on_the_collector", "rm_storage", 2},
    {"level3", "see_storage_game_ziva_zada", "see_storage_cataclysm", "rm_storage", 3},
};

// These rows leave the agent at 0, which is no detective's number, so it must not be passed to
// PortraitKey.
constexpr StoryCue SKULL_DIALOGUES[] = {
    {"level1", "dlg_townentrance_rizuzad_1", "see_skull_1", "rm_townentrance"},
    {"level1", "dlg_shack_rizuzad_2", "see_skull_2", "rm_shack"},
    {"level2", "dlg_distortedhall_rizuzad_4", "see_skull_4", "rm_distortedhall"},
    {"level3", "dlg_storage_rizuzad_5", "see_skull_5", "rm_storage"},
    {"level3", "dlg_raincliffsquare_rizuzad_6", "see_skull_6", "rm_raincliffsquare"},
    {"levelext", "dlg_garden_ext_rizuzad_1", "see_garden_ext_anm_1", "rm_garden_ext"},
    {"levelext", "dlg_backyard_ext_rizuzad_2", "see_backyard_ext_anm_1", "rm_backyard_ext"},
};

// The order of the table decides when several rows fit, as rm_storage has two agent switches: the
// first one due wins.
const StoryCue* FirstDue(const Hub& cmn, std::span<const StoryCue> cues) {
  for (const StoryCue& cue : cues) {
    if (cue.chapter != cmn.ox_global.Common().chapter || cue.room != cmn.room.GetCurrentRoom()) continue;
    if (cmn.progress.IsEventDone(cue.prerequisite) && !cmn.progress.IsEventDone(cue.event)) return &cue;
  }
  return nullptr;
}

}  // namespace

const StoryCue* DueAgentSwitch(const Hub& cmn) { return FirstDue(cmn, AGENT_SWITCHES); }

const StoryCue* DueSkullDialogue(const Hub& cmn) { return FirstDue(cmn, SKULL_DIALOGUES); }

void Perform(Hub& cmn, const StoryCue& cue) {
  // Does nothing when the room's module is not found.
  if (Module* room = cmn.modules.Find(cue.room)) room->Perform(cue.event);
}

std::string PortraitKey(const Hub& cmn, int agent) {
  // With progress at agent 2, agent 2 gives "james" and agent 3 gives "noname". Numbers start at
  // 1: a 0 would pass the comparison and make at() throw.
  return agent <= cmn.ox_global.Common().agent ? AGENTS.at(agent - 1) : "noname";
}

}  // namespace casebook
