// The task panel: lists what is to be found in a hidden-object scene, counts the finds and reports the win.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/hud/ho_task.h"
#include "game/interface/ho_panel.h"

namespace casebook {

// A scene with a display of its own hides "obj_int_taskpanel", the standard lines, and hangs the display on
// "int_taskpanel_impl" or "spr_int_taskpanel". There x -320 to 320 and y -38 to 46 lie on the panel.
// A task header that was added before it gives it another layout, in which found objects fly into their lines.
class TaskPanel : public HoPanel {
 public:
  static constexpr auto ID = InterfaceWidget::TaskPanel;
  using HoPanel::HoPanel;

  void Init(double depth) override;

  // Tasks are named by their ids. Those beyond the twelfth have no line on screen, but count like the others.
  void Show(HoTasks tasks);
  void Hide();
  void ShowForTaskHeader(HoTasks tasks);
  void HideForTaskHeader();
  void Switch();

  // When it was the last find, the end of its effect sends `Event_DialogHo_Show` with `place`.
  void CompleteTask(const std::string& place, const std::string& id, const std::string& object, FindEffect effect);
  void SetTaskMark(const std::string& id, bool marked);
  std::vector<std::string> TaskIds() const;
  void ShowHoHint(const std::string& ho_name);

  // Swap the standard lines for the scene's "obj_<ho_name>_taskpanel", and back.
  void HideTextPanel(const std::string& ho_name);
  void ShowTextPanel(const std::string& ho_name);

 private:
  struct Line {
    HoTask task;             // Its count goes down with every find.
    bool completed = false;  // The effect of a find has ended with nothing left to find.
  };

  void TakeList(HoTasks tasks);
  bool DropList();
  std::optional<int> LineOf(const std::string& id) const;  // From 1.
  void DrawLine(int line) const;
  void FinishCompletion(const std::string& place, const std::string& id);

  bool header_layout_ = false;
  std::vector<Line> lines_;  // Outlives the showing, for the effects that end after it.
  bool holds_list_ = false;
  bool already_hide_ = false;
};

}  // namespace casebook
