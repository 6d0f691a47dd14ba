// A hidden-object scene, written as rows of tasks, marked steps, tools, notes and containers.
//
// It knows neither its name stem nor its record nor what follows its win, so that the replay mode can host it too:
// objects are named through `Spr`, `Obj` and `Anm`. The kinds with a panel of their own derive from it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/ho_task.h"
#include "game/kit/ho_frame.h"
#include "game/kit/part_names.h"
#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"

namespace casebook {

// A line of the panel, whose objects are found by a press.
struct TaskRow {
  Names objects;        // "spr_<key>_<task>"
  bool marked = false;  // Its line says that it waits for a step.
  HoHints lead;         // What the hint shows before the objects themselves, in step order.
  Steps then;
};

// What must be done before a task can be found. `begin` and `end` are replayed at each entry, so they never animate.
struct MarkedStepRow {
  Steps begin;
  NameView sound;
  Steps action;  // Under the input lock.
  Steps end;
};

// A picture that is dragged onto its place without ever being in the bar. While dragged it lies in "obj_<key>_overall",
// if the scene has that, and its "_shadow" is away.
struct ToolRow {
  NameView object;     // "spr_<key>_<name>"
  NameView place;      // "obj_<key>_use_<name>"; deleted as the use begins.
  double depth = 100;  // While it is dragged.
  NameView reveals;    // The task.
  MarkedStepRow use;
};

// A note whose pictures are not named after the scene's key, where a picture of another scene's name lies in this one.
struct NoteRow {
  NameView picture;  // In place of "spr_<key>_<name>".
  NameView big;      // In place of the picture's name and "_big".
};

// A note whose big picture has things to find in it. While it is open they alone take input, except those that still
// wait for a step, and "spr_<key>_back_big" dims the scene if there is one. It is shut for good once they are found.
// Once the steps that its things waited for are done, it says "bbt_<key>_<name>_open" in place of its line, if the
// texts have that. A press anywhere closes it, and so does its close button "obj_<key>_<name>_big_close", if the big
// picture has one.
struct ContainerRow {
  Names holds;         // Tasks, from rows above it.
  bool marks = false;  // They are marked while it is shut.
};

class HoScene : public Service, protected PartNames {
 public:
  explicit HoScene(HoFrame& frame) : Service(frame.cmn), PartNames(frame.Key()), frame_(frame) {}
  virtual ~HoScene() = default;

 protected:
  // The scene's rows. The record is not there yet.
  virtual void Script() = 0;
  // What a kind does about every find by a press, before an emptied container shuts.
  virtual void AfterFind(const std::string& /*task*/) {}

  const HoFrame& frame() const { return frame_; }
  const HoTasks& lines() const { return lines_; }

  // The lines stand in the order of these two.
  void Task(NameView task, const TaskRow& row = {});
  void Line(HoTask line);  // One whose finds, if it has any, the scene reports itself.
  // What goes with a found object: run at its find, and again at each entry.
  void OnceFound(NameView object, const Steps& steps);

  // Answers with the step that plays it, which unmarks the task and does not hold.
  Step MarkedStep(NameView task, const MarkedStepRow& row);
  void Tool(NameView name, const ToolRow& row);
  // "spr_<key>_<name>" and its "_big" picture, only to be read; or pictures of other names.
  void Note(NameView name, const NoteRow& row = {});
  void Container(NameView name, const ContainerRow& row);
  void OnPress(NameView object, const Steps& steps);
  // A group that rides on the task panel, under that object of it, in place of the lines, or beside them until the
  // scene hides them itself.
  void OwnPanel(NameView group, NameView under, bool hides_lines = true);

  // Each adds to what happens at that moment.
  void OnRestore(const Steps& steps) { on_restore_.push_back(steps); }  // After a load; what is found is gone.
  void OnEnter(const Steps& steps) { on_enter_.push_back(steps); }      // In row order with the replayed steps.
  void OnOpen(const Steps& steps) { on_open_.push_back(steps); }
  void OnLeave(const Steps& steps) { on_leave_.push_back(steps); }

  void Find(const std::string& object, const std::string& task, FindEffect effect = {});
  // Gives the object its input, or promises it for when the open container shuts. Not to one that is found.
  void Offer(const std::string& object);
  Step Uncover(const std::string& object);  // Shows it, and offers it.
  Step Unmark(NameView task);
  // Runs them once no container is open: at once, or as the open one shuts, so that the room does not change under it.
  Step AfterContainer(const Steps& steps);

  bool IsFound(const std::string& task) const;  // Every object of it.
  bool IsUnmarked(const std::string& task) const;
  bool IsWaiting(const std::string& task) const;  // For its step.
  bool IsOpenContainerEmptied() const;
  Condition Found(NameView task) const;
  Condition Unmarked(NameView task) const;

  ProgressRecord& Record() const { return frame_.Record(); }
  // Saved as it is changed. Do not keep the reference.
  template <class Own>
  Own& State() {
    return Record().State<Own>();
  }
  void Run(const Steps& steps) { steps.Run(cmn); }

  // How the ambient music takes over again.
  struct {
    bool starts_on_leaving = true;  // Or only once the scene is gone.
    bool stops_all = true;
  } music;

 private:
  friend class HoFrame;

  struct Holder {
    std::string picture;
    std::vector<std::string> holds;
    bool marks = false;
  };
  struct Panel {
    std::string group;
    std::string under;
    std::string home;
    bool hides_lines = true;
  };

  void ShowTakeHand(const std::string& object);
  bool IsTakeable(const std::string& object) const;
  void Press(const std::string& object, const std::string& task, const Steps& then);
  bool IsObjectFound(const std::string& object) const;
  void RunEach(const std::vector<Steps>& hooks);
  void LockIfWon();

  // In ho_containers.cpp.
  void OpenContainer(const Holder& holder);
  void OnContainerShut(const Holder& holder);
  void SettleContainer(const Holder& holder);
  void ShutEmptiedContainer();
  void ShutNotes();
  bool IsEmptied(const Holder& holder) const;
  bool IsShutOut(const std::string& object) const;
  void Dim(double from, double to);

  HoFrame& frame_;
  HoTasks lines_;
  std::map<std::string, std::vector<std::string>> objects_;  // By task.
  std::map<std::string, Steps> once_found_;                  // By object.
  std::vector<std::string> marked_;                          // Tasks that start so.
  std::vector<std::string> notes_;
  std::vector<std::string> note_bigs_;  // Beside them.
  std::vector<Holder> containers_;
  std::optional<Holder> open_container_;
  Steps after_container_;             // For when it shuts.
  std::vector<std::string> guarded_;  // All that an open container takes the input from.
  std::vector<std::string> frozen_;   // Those of them that get it back.
  std::optional<Panel> panel_;
  std::vector<Steps> on_restore_, on_enter_, on_open_, on_leave_;
};

}  // namespace casebook
