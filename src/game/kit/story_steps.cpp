/*
 * Builds the steps that scenes string together: calling a function here changes nothing in the
 * game, since the work waits in a callback that is given the Hub when the step runs. Names are
 * therefore copied into the callback, mostly by With, and what depends on the state of play is
 * looked up inside it. Some steps act at once, others hold back the ones after them until a
 * callback returns, and those that only tell carry a mark for it. The larger ones, such as a
 * spoken line or a gesture, are put together from the smaller.
 */
#include "game/kit/story_steps.h"

#include <string>

#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/kit/scene_steps.h"
#include "game/rules/agents.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/map_rules.h"
#include "game/rules/narration.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"

namespace casebook {
namespace {

using Text = const std::string&;

// A step that keeps its own copy of the name.
Step With(NameView name, std::function<void(Hub&, Text)> action) {
  // The copy is needed because the step runs later, when the text that the caller's view points at
  // may be gone.
  return Step::AtOnce([name = std::string(name), action = std::move(action)](Hub& cmn) { action(cmn, name); });
}

// One that only tells the player something.
Step Telling(NameView name, std::function<void(Hub&, Text)> action) {
  return With(name, std::move(action)).Tells(true);
}

Step PlayOnce(Channel channel, NameView path) {
  // Rows may leave their sound out, so an empty path has to give a step that does nothing, and not
  // a request for a nameless sound.
  if (path.empty()) return Nothing();
  return Telling(path, [=](Hub& cmn, Text sound) { cmn.audio.PlayAudio(channel, sound); });
}

}  // namespace

Step Sound(NameView path) { return PlayOnce(Channel::Sfx, path); }
Step Sound(NameView path, double fade_in) {
  // The false plays it once; StartAmbience passes true in the same place for its loop.
  return Telling(path, [=](Hub& cmn, Text sound) { cmn.audio.PlayAudio(Channel::Sfx, sound, false, fade_in); });
}
Step Voice(NameView path) { return PlayOnce(Channel::Voc, path); }
Step StopVoice(NameView path, double fade) {
  // Unlike the other sound steps this one goes without the telling mark; SpokenLine, which uses
  // it, marks its whole sequence instead.
  return With(path, [=](Hub& cmn, Text voice) { cmn.audio.StopAudio(Channel::Voc, voice, fade); });
}

// A loop that starts or stops is heard, and changes nothing else.
Step StartAmbience(NameView path, double fade) {
  return Telling(path, [=](Hub& cmn, Text loop) { cmn.audio.PlayAudio(Channel::Env, loop, true, fade); });
}

Step StopAmbience(NameView path, double fade) {
  return Telling(path, [=](Hub& cmn, Text loop) { cmn.audio.StopAudio(Channel::Env, loop, fade); });
}

Step Say(NameView text_id) {
  if (text_id.empty()) return Nothing();
  return Telling(text_id, [](Hub& cmn, Text id) { cmn.narration.ShowBbt(id); });
}

Step Unsay() {
  return Step::Telling([](Hub& cmn) { cmn.interface.BBTHide(); });
}

Step Reaction(const ReactionRow& row) {
  const Step reaction = Sequence({Say(row.text), Locked(Steps{Sound(row.sound)} + row.action)});
  // With a text the whole sequence is marked as telling, whatever the action moves. Without one,
  // say a row of a sound and a shake, the mark stays as Sequence made it from the parts.
  return row.text.empty() ? reaction : reaction.Tells(true);
}

Step SpokenLine(const SpokenLineRow& row) {
  const std::string area(row.area);
  const std::string voice(row.voice);
  // What counts is whether a fade is given, not its size: 0 still stops the voice, at once, while
  // an unset one leaves it alone. The stop stands before Voice in the sequence, as it names the
  // same path and would otherwise cut off the new playing.
  const Step restart = !row.restart_fade || voice.empty() ? Nothing() : StopVoice(voice, *row.restart_fade);
  const Step line =
      row.timer.empty()
          ? Wait(row.time)
          : Step::Holding([timer = std::string(row.timer), time = row.time](Hub& cmn, host::Callback go_on) {
              host::Object clock = cmn.scene[timer];
              // A scene without a timer of this name gets one at the first press; later presses
              // find it by the same name and start it again.
              if (!clock.Exists()) clock = cmn.scene.Create(host::Kind::Timer, timer, TIMER_HOLDER);
              clock.StartTimer(time, std::move(go_on));
            });
  const Step hear_again = Step::AtOnce([=](Hub& cmn) {
    // The area is looked up only now, because it may have been hidden while the line ran, and then
    // it must stay deaf.
    if (const host::Object object = cmn.scene[area]; object.Visible()) object.SetInput(true);
  });
  // A remark, however long it keeps its area deaf, only tells: the story stands as it stood.
  return Sequence({Say(row.text), restart, Voice(voice), NoInput(area), line, hear_again}).Tells(true);
}

Step Tutorial(int page) {
  return Step::AtOnce([=](Hub& cmn) { cmn.tutorial.TutorialShow("tutorial_page_" + std::to_string(page)); });
}

Step FirstTask(NameView task) {
  return With(task, [](Hub& cmn, Text key) { cmn.interface.KeyTaskAdd(key); });
}

Step NextTask(NameView task) {
  return With(task, [](Hub& cmn, Text key) {
    cmn.interface.KeyTaskDone();
    cmn.interface.KeyTaskAdd(key);
  });
}

Step TakeTask(NameView task) {
  return With(task, [](Hub& cmn, Text key) { cmn.interface.KeyTaskTake(key); });
}

Step AnnounceTask() {
  return Step::AtOnce([](Hub& cmn) { cmn.interface.KeyTaskAnnounce(); });
}

Step Give(NameView item, NameView from, NameView picture) {
  return With(item, [from = std::string(from), picture = std::string(picture)](Hub& cmn, Text name) {
    LevelInventory::Of(cmn).Give(name, from, picture);
  });
}

Step GivePiece(NameView event, NameView from) {
  return With(event,
              [from = std::string(from)](Hub& cmn, Text name) { LevelInventory::Of(cmn).GivePiece(name, from); });
}

Step OpensOnClick(NameView item) {
  return With(item, [](Hub& cmn, Text name) { cmn.interface.InventoryOpensOnClick(name); });
}

Step TakeAway(NameView item) {
  return With(item, [](Hub& cmn, Text name) { cmn.interface.InventoryItemRemove(name); });
}

Step BarInput(bool input) {
  return Step::AtOnce([=](Hub& cmn) { cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, input); });
}

Step Glow(NameView key, bool on) {
  return With(key, [=](Hub& cmn, Text item) { cmn.deploy.SetInvPlusRGB(item, on); });
}

Step Goto(NameView room) {
  return With(room, [](Hub& cmn, Text name) { cmn.room.GotoRoom(name); });
}

Step CloseCloseUp() {
  return Step::AtOnce([](Hub& cmn) { cmn.subroom.CloseSubRoom(); });
}

Step CloseItem() {
  return Step::AtOnce([](Hub& cmn) { cmn.deploy.HideDeployInv(); });
}

Step CloseNote(NameView small_picture, NameView big_picture) {
  const std::string small(small_picture);
  // For "spr_letter" alone this gives "spr_letter_big"; a name that is passed in is used as it
  // stands.
  const std::string big = big_picture.empty() ? small + "_big" : std::string(big_picture);
  return Step::AtOnce([small, big](Hub& cmn) { cmn.notes.NoteScaleClose({small}, {big}); });
}

Step OpenPassage(NameView gate) {
  // The light hangs on a name made from the gate's: "grm_pier_complexbuilding" lights
  // "grm_pier_complexbuilding_focus".
  return Meanwhile({Reveal(gate), With(gate, [](Hub& cmn, Text name) { cmn.port.GrmEventLightOn(name + "_focus"); })});
}

Step LockOnMap(NameView room_key, bool locked) {
  return With(room_key, [=](Hub& cmn, Text key) { cmn.map.LockMapRoom(key, locked); });
}

Step NextChapter(NameView level) {
  return With(level, [](Hub& cmn, Text name) {
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    // The shared state is set before the switch, so that whatever reads it during the switch finds
    // the new chapter and no room left over from the old one.
    cmn.ox_global.Common().chapter = name;
    cmn.ox_global.Common().currentroom.clear();
    cmn.level.LevelSwitch(name);
  });
}

Step UnlockAgents(int last) {
  return Step::AtOnce([=](Hub& cmn) { cmn.agents.SetPortrait(last); });
}

Step BecomeAgent(int agent) {
  return Step::AtOnce([=](Hub& cmn) { cmn.agents.SetCurrentPortrait(agent); });
}

Step AgentCard() {
  // The dialog is handed the callback that lets the sequence go on, so the steps behind this one
  // start only when it is called.
  return Step::Holding([](Hub& cmn, host::Callback go_on) { cmn.interface.DialogPortraitShow(std::move(go_on)); });
}

Step OfferAgentSwitch(bool offered) {
  return Step::AtOnce([=](Hub& cmn) { cmn.interface.PortraitState(offered); });
}

Step ShowSkull() {
  return Step::AtOnce([](Hub& cmn) { cmn.agents.SkullShow(); });
}

Step HideSkull() {
  return Step::AtOnce([](Hub& cmn) { cmn.agents.SkullHide(); });
}

Step OfferSkullTalk(bool offered) {
  return Step::AtOnce([=](Hub& cmn) { cmn.interface.ButtonSkullState(offered); });
}

// Only records the event. Its handlers are called by Raise, so a step that needs both has to use
// both.
Step MarkDone(NameView event) {
  return With(event, [](Hub& cmn, Text name) { cmn.progress.SetEventDone(name); });
}

Step Raise(NameView event, NameView place) {
  return With(event, [place = std::string(place)](Hub& cmn, Text name) {
    // An empty place means the room that is current when the step runs, not when it was built, so
    // the same step can raise its event in different rooms.
    cmn.events.CallEventHandler(name, place.empty() ? cmn.room.GetCurrentRoom() : place);
  });
}

Step Speak(NameView video, NameView before) {
  // With no video before, as at a character's first phrase, there is nothing to take away and only
  // the new one is shown and played.
  const Steps end_last = before.empty() ? Steps{} : Steps{Hide(before), Transparent(before)};
  return Meanwhile(end_last + Steps{Show(video), Opaque(video), Video(video)});
}

Step Gesture(NameView from_pose, NameView animation, NameView sequence, Names to_poses) {
  Steps steps{Locked({SwapAndPlay(from_pose, animation, sequence)}), Transparent(animation)};
  // A movement can end in several objects, each with its own Restore: GhostHoldsOut passes two,
  // the raised arm and the thing in it. They come after the animation is made transparent.
  for (const NameView pose : to_poses) steps = steps + Steps{Restore(pose)};
  return Meanwhile(steps);
}

Step GhostHoldsOut(NameView room_key, NameView thing) {
  // For the key "pier" the arm goes from "anm_pier_arm_static_down" through "anm_pier_arm_up" to
  // "anm_pier_arm_static_up", so a room's objects must follow this pattern.
  const std::string arm = "anm_" + std::string(room_key) + "_arm_";
  // Every chapter's ghost plays this.
  return Meanwhile({Sound("level2/sfx/aud_see_ghost_act"),
                    Gesture(arm + "static_down", arm + "up", "arm_up", {arm + "static_up", thing})});
}

}  // namespace casebook
