// The base of every module that is written in rows and steps.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/module.h"
#include "game/kit/rows.h"
#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"
#include "game/kit/view.h"
#include "game/rules/cursors.h"

namespace casebook {

class Puzzle;
class PuzzleFrame;
using PuzzleFactory = std::function<std::unique_ptr<Puzzle>(PuzzleFrame&)>;

// A row answers with the step that plays it, for other rows to go on with. That step does not hold, and it does
// nothing once its event is done: `here.OnPreOpen({IfDone("dlg_pier_brown_1", brown_leaves)})` is a whole resume rule.
class StoryModule : public Module {
 public:
  StoryModule(Hub& hub, const std::string& name);
  ~StoryModule() override;

  void PreOpen() override { hooks_.PreOpen(); }
  void Open() override { hooks_.Open(); }
  void PreClose() override { hooks_.PreClose(); }
  void Close() override { hooks_.Close(); }
  void Reset() override { hooks_.Reset(); }
  void Skip() override { hooks_.Skip(); }

 protected:
  Step PickUp(NameView name, const View& view, const PickUpRow& row = {});
  void Use(NameView name, const View& view, const UseRow& row);
  void UseSet(const View& view, const UseSetRow& row);
  Step Click(NameView name, const View& view, const ClickRow& row);
  Step CutScene(NameView name, const View& view, const CutSceneRow& row);
  Step Film(NameView name, const FilmRow& row);
  // "see_<name>": something that happens once at the edge of the eye, and takes no lock.
  Step Glimpse(NameView name, NameView animation, NameView sequence);

  // Answers with the step that starts the puzzle; after that it goes on whenever the view opens.
  Step Embed(NameView key, View& view, const PuzzleFactory& make, const PuzzleRow& row);

  // A small picture and its "_big" one, which a press opens and closes.
  void Note(NameView small_picture, NameView big_picture = {});  // By default "<small>_big".
  // One that lies in a close-up, and shuts as it closes: left open unseen, it would refuse every drop in the room.
  void Note(NameView small_picture, View& close_up);

  // What a press answers shows the cursor of its kind, unless its scene data gives it a hover of its own: left out,
  // or asked as the plain arrow, which would say that nothing answers, the speech bubble where the steps only tell (a
  // line, a sound; the rules show it as the loupe) and the hand where they work something.
  void OnPress(NameView object, const Steps& steps, std::optional<Cursor> cursor = {});
  // A handler, replayed at each load even when the event is only started. It waits for the place: this module, unless
  // another one or `INSTANT` is named.
  void On(NameView event, const Steps& steps, NameView place = {});
  void Run(const Steps& steps) { steps.Run(cmn); }
  bool IsDone(const std::string& event) const { return casebook::IsDone(cmn, event); }

  // What follows every event: the views that it has emptied lose their gates, and close.
  Step ShutEmptied(const std::string& event);
  // What follows the event, `then`, with the close of the views that it has emptied. What `then` first tells is told
  // while the view is still in sight, and stands there a moment before the view closes; the closing leaves it up, as
  // what the player is to read of what they just did. The rest follows the close.
  Steps LeaveEmptied(const std::string& event, const Steps& then = {});

  // The event's handlers are `bar`, at once, and `end`, in this module. Answers with the step that marks and raises it.
  Step Outcome(const std::string& event, const Steps& bar, const Steps& end);
  static Step Once(const std::string& event, const Steps& steps);
  std::string SoundOf(const std::string& name) const;  // "<chapter>/sfx/aud_<name>"

  CloseUpTable& hooks() { return hooks_; }
  View& AddView(CloseUpTable& table) { return views_.emplace_back(cmn, table); }
  std::deque<View>& views() { return views_; }

 private:
  struct Action;
  Step Animated(const std::string& event, const View& view, const Action& action);
  void HintAtPress(const std::string& event, const View& view, NameView area);
  Step RetireEmptiedItem(const std::string& event);
  virtual std::string UseOwner() const { return Name(); }

  CloseUpTable hooks_;
  std::deque<View> views_;
  std::vector<std::unique_ptr<PuzzleFrame>> puzzles_;
};

}  // namespace casebook
