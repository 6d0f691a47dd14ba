/*
 * Hosts a puzzle in a room of its own and ties it to the room that has its gate. `Host` names the
 * objects, builds the puzzle frame and subscribes to its win event; the view's opening, closing,
 * reset and skip are then passed on to that frame. `Reward` uses the frame and the way back that
 * `Host` set, so it has to come after it.
 */
#include "game/kit/minigame.h"

#include <algorithm>

#include "game/framework/event_queue.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/sparkles.h"
#include "game/rules/audio.h"
#include "host/engine.h"
#include "host/settings.h"

namespace casebook {
namespace {

const std::string MUSIC = "mus_env/aud_mg_mus";

}  // namespace

Minigame::Minigame(Hub& hub, const std::string& name) : StoryModule(hub, name), here(AddView(hooks())) {
  here.stem = GetObjectName(name);
  here.place = name;
}

Step Minigame::Host(const PuzzleFrame::Factory& make, const MinigameRow& row) {
  // Taken before the stem can be replaced: the gate keeps the module's key while the objects go by
  // the row's stem. Key "maze" with parent "attic" gives "gmg_attic_maze" whatever the stem.
  const std::string key = here.stem;
  if (!row.stem.empty()) here.stem = row.stem;
  const std::string parent_key(row.parent);
  const std::string parent = "rm_" + parent_key;
  const std::string gate = "gmg_" + parent_key + "_" + key;
  here.way = {.room = parent, .zz = Name(), .zz_gate = gate};
  cmn.interface.DeployPreviousLoc(Name(), parent);

  // With neither `passage` nor `leads_to` this stays empty, so the ending sends the player nowhere
  // and a reward can be picked up where it lies.
  Steps ending;
  Steps in_parent = row.in_parent;
  if (!row.passage.empty()) {
    const std::string beyond(row.passage);
    ending = {Goto(row.leads_to.empty() ? "rm_" + beyond : std::string(row.leads_to))};
    // The gate goes and the passage opens ahead of the row's own steps, which can build on both.
    in_parent = Steps{Delete(gate), OpenPassage("grm_" + parent_key + "_" + beyond)} + in_parent;
  } else if (!row.leads_to.empty()) {
    ending = {Goto(std::string(row.leads_to))};
  }
  frame_ = std::make_unique<PuzzleFrame>(cmn, key, here.stem, Name(), ending, make, PuzzleStyle{}, row.progress);

  const std::string event = frame_->Event();
  if (row.hinted && row.win_hint.empty()) {
    cmn.hints.Set(event, {.type = HintType::Win, .use_place = gate, .room = parent, .zz_gate = gate});
  } else if (row.hinted) {
    HintEntry hint = here.Hint(HintType::Click);
    hint.use_place = row.win_hint;
    cmn.hints.Set(event, hint);
  }
  On("update_game_mode_" + key, {[this] { UpdateSparkles(cmn, Name(), {Name()}); }});
  On("update_performance_mode_" + key, {[this] {
       // The list is read when this runs, so `Ambient` may be called after `Host`.
       for (const std::string& object : ambient_) scene[object].SetActive(cmn.engine.settings.performance_mode != 1);
     }});
  On(event, {If(Done(event), frame_->SolvedLook())});
  On(event, {If(Done(event), in_parent)}, parent);
  On(event, row.bar, INSTANT);

  here.OnPreOpen({[this] { cmn.interface.InitSlider(Name()); },
                  [this, ready = row.ready] {
                    if (ready.Holds(cmn)) {
                      frame_->Start();
                    } else {
                      frame_->Draw();
                    }
                  }});
  here.OnPreClose({[this] { frame_->Leave(); }});
  here.OnReset({[this] { frame_->Reset(); }});
  here.OnSkip({[this] { frame_->Skip(); }});
  return [this] { frame_->Start(); };
}

void Minigame::Reward(NameView name, const RewardRow& row) {
  const std::string event = "get_" + std::string(name);
  const std::string picture = "spr_" + here.stem + "_" + std::string(name);
  rewards_.push_back(event);
  // Reads the list when it is asked, not now, so with two rewards the first one's steps also wait
  // for the second, which is added later.
  const Condition all_taken([this](Hub& hub) {
    return std::ranges::all_of(rewards_, [&hub](const std::string& each) { return casebook::IsDone(hub, each); });
  });
  On(frame_->Event(), {IfDone(frame_->Event(), Takeable(picture))});
  PickUp(name, here, {.bar = row.bar, .then = {If(all_taken, {Goto(here.way.room)})}});
  // The row's own steps run for each reward, but the gate goes only once all are taken.
  On(event, Steps{If(all_taken, {Delete(here.way.zz_gate)})} + row.in_parent, here.way.room);

  HintEntry hint = here.Hint(HintType::Click);
  hint.use_place = picture;
  cmn.hints.Set(event, hint);
}

void Minigame::Ambient(Names objects) { ambient_.insert(ambient_.end(), objects.begin(), objects.end()); }

void Minigame::Music() {
  here.OnPreOpen({[this] {
    cmn.audio.StopMusEnv();
    cmn.audio.PlayAudio(Channel::Mus, MUSIC, /*loop=*/true, 0.2);
  }});
  here.OnPreClose({[this] {
    cmn.audio.StopAudio(Channel::Mus, MUSIC, 0.5);
    cmn.audio.PlayMusEnv();
  }});
}

}  // namespace casebook
