// The steps that reach beyond the scene: to the sounds, the narration, the inventory, the map and the progress.
#pragma once

#include <optional>

#include "game/kit/steps.h"

namespace casebook {

// Paths lie below "assets/audio/". An empty one is silent.
Step Sound(NameView path);
Step Sound(NameView path, double fade_in);
Step Voice(NameView path);
Step StopVoice(NameView path, double fade = 0);
Step StartAmbience(NameView path, double fade = 0);
Step StopAmbience(NameView path, double fade = 0);

Step Say(NameView text_id);  // On the narration bar; an empty one says nothing.
Step Unsay();                // Takes the line off the narration bar.

// What a press answers with: its text, then its sound and its action under the input lock. The action is a gesture
// that leaves the story as it stands (a shake, a sway, a lamp that blinks), so a reaction with a line only tells.
struct ReactionRow {
  NameView text;
  NameView sound;
  Steps action;
};
Step Reaction(const ReactionRow& row);

// A line that is spoken when an area is pressed. The area is deaf until the line is over, and then hears again if it
// is still shown. It takes no lock, and it holds until the line is over.
struct SpokenLineRow {
  NameView area;
  NameView text;
  NameView voice;
  double time = 0;                     // How long the line is.
  NameView timer;                      // The scene's own, or one of its own.
  std::optional<double> restart_fade;  // With one, the voice that still speaks is stopped in that time and begun again.
};
Step SpokenLine(const SpokenLineRow& row);
Step Tutorial(int page);
Step FirstTask(NameView task);
Step NextTask(NameView task);  // Ends the current one first.
// The two halves of either: the task is the player's from the one, and its dialog shows at the other.
Step TakeTask(NameView task);
Step AnnounceTask();

// Puts an item ("inv_rake") into the bar. It flies there from a scene object, which turns into `picture` on the way.
Step Give(NameView item, NameView from = {}, NameView picture = {});
// The same for the piece that this event brings, of an item in the level's table of pieces.
Step GivePiece(NameView event, NameView from);
// An item of the bar that opens a view of its own: a click opens it, a drag carries it.
Step OpensOnClick(NameView item);
Step TakeAway(NameView item);
Step BarInput(bool input);  // Whether the inventory bar answers the pointer.
// The glow that says that there is something new to do inside an item; by the item's key, "device".
Step Glow(NameView key, bool on = true);

Step Goto(NameView room);
Step CloseCloseUp();
Step CloseItem();
Step CloseNote(NameView small_picture, NameView big_picture = {});  // By default "<small>_big".
Step OpenPassage(NameView gate);                                    // Reveals "grm_pier_complexbuilding" and lights it.
Step LockOnMap(NameView room_key, bool locked = true);
Step NextChapter(NameView level);

// The agents, in the order in which they join.
constexpr int BROWN = 1;
constexpr int JAMES = 2;
constexpr int ZERE_RUVI = 3;
Step UnlockAgents(int last);
Step BecomeAgent(int agent);
// The card of the agent in play; the steps after it wait until it is closed.
Step AgentCard();
Step OfferAgentSwitch(bool offered = true);
Step ShowSkull();
Step HideSkull();  // The saved flag goes with it.
Step OfferSkullTalk(bool offered = true);

Step MarkDone(NameView event);
Step Raise(NameView event, NameView place = {});

// A character's next lip-sync video, in place of the one before.
Step Speak(NameView video, NameView before = {});
// A character moves from one pose to another under the input lock, which keeps the next phrase waiting.
Step Gesture(NameView from_pose, NameView animation, NameView sequence, Names to_poses);
// The ghost's gesture, by the room's key: he raises his arm and shows what he is about to give.
Step GhostHoldsOut(NameView room_key, NameView thing);

}  // namespace casebook
