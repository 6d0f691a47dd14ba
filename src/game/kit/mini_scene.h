// A search inside a close-up: its things are asked for one after another, on a small panel that slides in.
#pragma once

#include <string>
#include <vector>

#include "game/kit/view.h"

namespace casebook {

// "win_<stem>", with the close-up's stem. The things are "spr_<stem>_ho_<task>_<n>"; the panel is "spr_<stem>_panel",
// with "spr_<stem>_panel_picture" and "txt_<stem>_panel_ho_count" on it; the win dialog shows "spr_<stem>_win".
// All the things take presses at once, but only the one that is asked for answers.
struct MiniSceneRow {
  struct Task {
    std::string key;
    int count = 1;
  };

  Condition enabled;
  std::string prefix;     // Of the things, in place of "spr_<stem>_ho_".
  std::string win_event;  // In place of "win_<stem>".
  // While it fails, the first thing stays hidden and deaf, and the hint shows what to click instead, if anything.
  // Redraw once it holds.
  Condition first_ready;
  std::string waiting_hint;   // "use_place" of the reward's hint meanwhile, as a click.
  std::string waiting_hint2;  // Its "use_place2".
  std::vector<Task> tasks;
  std::string icon_prefix;  // The panel's picture is these two around the task's key.
  std::string icon_suffix;
  double panel_out = 0;  // Its x.
  double panel_in = 0;
  std::string reward;  // The event of a pick-up that flies from the win dialog's picture.
  Steps end;           // Besides hiding "obj_<stem>_ho" and "obj_<stem>_ho_items".
};

class MiniScene final : public Service {
 public:
  MiniScene(Hub& hub, View& view, MiniSceneRow row);

  void Prepare();
  void SlidePanel(bool in);
  void Redraw() { Update(); }
  const std::string& Stem() const { return stem_; }

 private:
  struct State;
  State& GetState() const;
  std::string Thing(const MiniSceneRow::Task& task, int number) const;
  void Find(const MiniSceneRow::Task& task, const std::string& thing);
  void Update();
  void Win();
  void QuietPointerOver(const std::string& group);

  std::string stem_;
  std::string event_;
  MiniSceneRow row_;
};

}  // namespace casebook
