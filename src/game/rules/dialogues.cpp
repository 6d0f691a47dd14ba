/*
 * Plays a conversation over the current room. Starting it fills `running_`, cross-fades from the
 * room to the dialog scene and shows the first phrase at once; continue clicks step the phrase
 * number up to `closing_step`, where the scene fades out, a timer waits for the dialog's shade to
 * go, and `Finish` brings back HUD and music and raises the end event. The private steps read
 * `running_` without checking it, so they may run only between the start and `Finish`, which
 * clears it.
 */
#include "game/rules/dialogues.h"

#include <utility>
#include <vector>

#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/hud_rules.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

const std::string AMBIENCE = "aud_voices_mus_env";
constexpr double AMBIENCE_FADE_TIME = 2.5;
constexpr double SCENE_FADE_TIME = 0.3;
// The talk's dialog fades for this long; what the talk's end brings, as an item that flies to the bar, waits until its
// shade has gone rather than come above it.
constexpr double DIALOG_FADE_TIME = 0.6;
const std::string FINISH_TIMER = "tmr_dialogue_finish";
constexpr host::Color SPEAKING{1, 1, 1};
constexpr host::Color LISTENING{0.45, 0.45, 0.5};

}  // namespace

void Dialogues::DialogCharacterStart(Dialogue dialogue) {
  // Built before the move below, which may leave `dialogue.who` empty. In "rm_pier" with "brown_1"
  // it gives "pier_brown_1".
  const std::string id = GetObjectName(cmn.room.GetCurrentRoom()) + "_" + dialogue.who;
  running_ = Running{std::move(dialogue), id};

  cmn.hud.InterfaceSetVisible(false);
  // What flies to the bar as the talk begins would be drawn over its shade.
  cmn.interface.InventoryLandFlights();
  cmn.interface.BBTHide();  // The conversation is the player's next news: a line from before would stay over it.
  cmn.audio.StopAllVoc();
  cmn.audio.StopMusEnv();
  cmn.audio.PlayAudio(Channel::Env, AMBIENCE, true, AMBIENCE_FADE_TIME);
  scene["dlg_" + id].AttachTo(CONVERSATION_HOLDER).SetAlpha(0);
  // Walks the room's tree and notes the alpha of its "grm" objects, without searching inside one.
  // This must precede the cross-fade, which changes the very alphas that the way back restores.
  std::vector<std::string> below{cmn.room.GetCurrentRoom()};
  while (!below.empty()) {
    const host::Object object = scene[below.back()];
    below.pop_back();
    if (GetObjectPrefix(object.Name()) == "grm") {
      running_->passages.emplace_back(object.Name(), object.Alpha());
      continue;
    }
    for (const std::string& child : object.Children()) below.push_back(child);
  }
  CrossFade(true, [this] { cmn.items.Lock(false); });
  DialogCharacterShow();
}

void Dialogues::DialogCharacterContinueClick() {
  if (running_ && !running_->ending) DialogCharacterShow();
}

// Goes straight to the fade-out, so the room gets no `SwitchFrase` for the closing step, while
// `Finish` and `on_end` still run. The `ending` check keeps a second press from starting another
// fade-out.
void Dialogues::DialogCharacterSkipClick() {
  if (!running_ || running_->ending) return;
  DialogCharacterHide();
  DialogCharacterStopAllVid();
}

// The count starts at 0 and is raised first. With a `closing_step` of 4, calls 1 to 3 show text,
// and the fourth only plays its voice and video, cues the room and ends the talk.
void Dialogues::DialogCharacterShow() {
  const Dialogue& dialogue = running_->dialogue;
  const int phrase = ++running_->phrase;
  const bool closing = phrase >= dialogue.closing_step;
  const std::string phrase_id = running_->id + "_" + std::to_string(phrase);

  cmn.audio.StopAllVoc();
  cmn.audio.PlayAudio(Channel::Voc, cmn.ox_global.Common().chapter + "/voc/aud_" + phrase_id + "_voc");
  DialogCharacterStopAllVid();
  if (const host::Object video = scene["vid_" + phrase_id]; video.Exists()) {
    video.SetAlpha(1).PlayVideo();
    ShowWhoSpeaks(video.Parent());
  }
  // The closing step is only a cue for the room: it has no text.
  if (!closing) {
    cmn.interface.DialogCharacterShow({.speaker = dialogue.who,
                                       .text_id = "str_" + phrase_id,
                                       .skippable = !dialogue.no_skip,
                                       .continue_visible = dialogue.continue_visible,
                                       .on_click = dialogue.on_click,
                                       .on_skip = dialogue.on_skip});
  }
  Module* room = cmn.modules.Find(cmn.room.GetCurrentRoom());
  if (room && dialogue.switch_frase) room->SwitchFrase(dialogue.who, phrase);
  if (closing) DialogCharacterHide();
}

void Dialogues::DialogCharacterHide() {
  running_->ending = true;
  cmn.audio.StopAllVoc();
  cmn.interface.DialogCharacterHide();
  CrossFade(false, [this] {
    const host::Object timer = scene[FINISH_TIMER].Exists()
                                   ? scene[FINISH_TIMER]
                                   : scene.Create(host::Kind::Timer, FINISH_TIMER, TIMER_HOLDER);
    // The scene's fade has already used 0.3 of the dialog's 0.6 seconds, so the timer waits for
    // the other 0.3.
    timer.StartTimer(DIALOG_FADE_TIME - SCENE_FADE_TIME, [this] { Finish(); });
  });
}

void Dialogues::DialogCharacterStopAllVid() {
  const host::Object characters = scene["obj_" + running_->id + "_characters"];
  if (!characters.Exists()) return;
  for (const std::string& character : characters.Children()) {
    for (const std::string& part : scene[character].Children()) {
      if (GetObjectPrefix(part) == "vid") scene[part].SetAlpha(0).StopPlaying();
    }
  }
}

// Of several characters, those whose lip-sync video does not play stand back, name plate and all.
void Dialogues::ShowWhoSpeaks(const std::string& speaker) {
  // A lone character keeps its colour, as there is nobody to set it apart from.
  const std::vector<std::string> cast = scene["obj_" + running_->id + "_characters"].Children();
  if (cast.size() < 2) return;
  for (const std::string& character : cast) scene[character].SetColor(character == speaker ? SPEAKING : LISTENING);
}

// Items are locked here for both directions; the fade-in's `on_end` unlocks them, and on the way
// out `Finish` does. Passages return to their noted alpha rather than to 1, so one that was hidden
// at 0 stays hidden.
void Dialogues::CrossFade(bool to_dialogue, host::Callback on_end) {
  cmn.items.Lock(true);
  Fade(scene["dlg_" + running_->id], to_dialogue ? 1 : 0, SCENE_FADE_TIME, std::move(on_end));
  const std::string& idle = running_->dialogue.idle_object;
  if (!idle.empty()) Fade(scene[idle], to_dialogue ? 0 : 1, SCENE_FADE_TIME);
  for (const auto& [passage, alpha] : running_->passages)
    Fade(scene[passage], to_dialogue ? 0 : alpha, SCENE_FADE_TIME);
}

void Dialogues::Finish() {
  // The room may start the next dialogue from here.
  const Running finished = *std::exchange(running_, std::nullopt);
  const std::string event = "dlg_" + finished.id;

  cmn.hud.InterfaceSetVisible(true);
  cmn.audio.PlayMusEnv();
  cmn.audio.StopAudio(Channel::Env, AMBIENCE, AMBIENCE_FADE_TIME);
  // Marked before the "_end" step is raised, so that a handler asking about the event finds it
  // done.
  cmn.progress.SetEventDone(event);
  cmn.events.CallEventHandler(event + "_end");
  cmn.items.Lock(false);
  scene[event].Detach();
  // Runs last, from the local copy, so a dialogue started inside it can refill `running_` without
  // destroying the callback being run.
  if (finished.dialogue.on_end) finished.dialogue.on_end();
}

}  // namespace casebook
