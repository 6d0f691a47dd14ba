// A room of a chapter, with its close-ups: the module "rm_<key>".
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/kit/inset.h"
#include "game/kit/mini_scene.h"
#include "game/kit/story_module.h"

namespace casebook {

// "zz_<name>", behind the gate "gzz_<room or outer close-up>_<name>".
struct CloseUpRow {
  const View* inside = nullptr;
  SubRoomLook look;   // For a press on its gate and for an item dropped there alike.
  NameView ambience;  // A loop of its own, for as long as it is open.
  Names emptied_by;   // Once all of these are done it closes, and its gate is gone.
};

// A close-up's look: it grows from one point of the stage and comes to rest at another. `button` is from its centre.
SubRoomLook Frameless(host::Vec2 from, host::Vec2 to, host::Vec2 button);
SubRoomLook UnderFrame(std::optional<host::Vec2> from = {}, std::optional<host::Vec2> to = {});

// "dlg_<room>_<who>", started by "obj_<room>_clk_<who>" and the areas in it.
struct DialogueRow {
  int phrases = 0;        // That the player sees.
  NameView idle;          // The speaker as the room shows them.
  bool by_skull = false;  // The skull button starts it, it has no area, and the ghost is heard come and go.
  bool lip_sync = false;  // Each phrase has a video, "vid_<room>_<who>_<phrase>", in place of the one before.
  // Apart from the area, what says that the one to speak with has something to tell, such as a bubble over their
  // head: until the talk is over, a press there starts it as well.
  Names also;
  std::map<int, Steps> at_phrase;
  Steps end;
  Steps then;
};

// "see_<name>": the player picks another agent in the portrait overlay.
struct PlayAsRow {
  int agent = 0;
  bool done_with_card = false;  // It is done when the agent's card closes, not when the action ends.
  Steps action;                 // Under the input lock.
  Steps end;
  Steps announce;  // As the card opens.
  Steps then;      // Once it has closed.
};

// An ambience of numbered clips, "<chapter>/env/aud_<room>_env_<n>", of which one is drawn every period, on the timer
// "tmr_<room>_randenv". It starts as the room opens and stops drawing as it closes; the clip that plays goes on.
struct RandomAmbienceRow {
  double period = 0;
  std::vector<int> clips;       // Drawn with equal chances: a clip that is listed twice is twice as likely.
  NameView lightning;           // An animation that plays again, from frame 0, with every draw.
  bool stops_at_close = false;  // Or already as the room begins to close.
  NameView until;               // Once this event is done, nothing is drawn, and the room's own ambience plays.
};

// Plays its ambience, marks itself on the map and follows the game mode without being told.
class Room : public StoryModule {
 public:
  Room(Hub& hub, const std::string& name);

  void Init() final;
  void PreOpen() final;
  void Open() final;
  void SwitchFrase(const std::string& who, int phrase) final;
  void Perform(const std::string& event) final;

 protected:
  // The room's rows.
  virtual void Script() = 0;

  View& CloseUp(NameView name, const CloseUpRow& row = {});
  std::vector<View*> CloseUps();  // Those so far that open from the room itself.
  // Answers with the step that starts it in the open close-up; otherwise it starts whenever that opens.
  Step Search(View& close_up, MiniSceneRow row);
  Step RedrawSearch(const View& close_up);  // After the room has changed what it waits for.
  Step Dialogue(NameView who, const DialogueRow& row);
  void PlayAs(NameView name, const PlayAsRow& row);
  // The film with which a chapter starts, over a black room and without the heads-up display.
  void Intro(NameView name, const FilmRow& row);

  // `lasting` is replayed at each load, wherever the player is.
  void FirstVisit(const Steps& steps, const Steps& lasting = {});
  // The animations that only set the mood, and stand still in the reduced performance mode.
  void Ambient(Names objects);
  void Ambience(Names loops, double fade);  // In place of "<chapter>/env/aud_<room>_env".
  // In place of the ambience once the event is done. Answers with the step that switches to it at once.
  Step AmbienceOnceDone(NameView event, Names loops);
  // In place of the ambience. Answers with the step that stops every clip at once and draws anew.
  Step RandomAmbience(const RandomAmbienceRow& row);
  // What happens whenever one of the close-ups that open from the room itself has closed, including those that are
  // added after this.
  void WhenCloseUpCloses(const Steps& steps) { close_up_closes_ += steps; }
  // What another module may ask of the room by the event's name (`Module::Perform`), such as a film that an item's
  // close-up starts as it closes. An event that the room does not know is asked in vain.
  void Entry(NameView event, const Step& step);

  void Morph(int number);
  void Collectible(int number);
  void PuzzlePiece(int number, const View& view, const Steps& scene_steps = {});

  View& here;

 private:
  void UpdateGameMode();
  void UpdatePerformanceMode();

  std::vector<std::string> ambience_;
  double ambience_fade_ = 2.5;
  std::string later_ambience_event_;
  std::vector<std::string> later_ambience_;
  std::optional<Condition> random_ambience_;  // While it holds.
  std::vector<std::string> ambient_;
  Steps close_up_closes_;
  Steps first_visit_;
  std::deque<MiniScene> searches_;
  std::map<std::string, std::map<int, Steps>> phrases_;  // By dialogue.
  std::map<std::string, Steps> entries_;                 // By event.
};

}  // namespace casebook
