// Which objects the task panel has sparkled for a hint.
#include <string>
#include <utility>
#include <vector>

#include "game/framework/messages.h"
#include "game/hud/panel_messages.h"
#include "game/interface/int_taskpanel.h"
#include "game/rules/progress.h"
#include "host/diagnostics.h"
#include "host/random.h"

namespace casebook {
namespace {

// The objects that can be clicked now, of the first alternative that has any.
Command_Effect_ShowHoHint FirstLiveAlternative(host::Scene& scene, const HoHints& alternatives) {
  Command_Effect_ShowHoHint live;
  for (const auto& alternative : alternatives) {
    for (const std::string& name : alternative) {
      const host::Object object = scene[name];
      if (object.Exists() && object.Input()) live.hint.push_back({name, object.StagePosition()});
    }
    if (!live.hint.empty()) break;
  }
  return live;
}

}  // namespace

void TaskPanel::ShowHoHint(const std::string& ho_name) {
  if (!holds_list_) return;
  // While one half of a pair is open, the hint keeps to the tasks of that pair, complete or not.
  const ProgressRecord* record = cmn.progress.Find("win_" + ho_name);
  const std::string choose = record != nullptr ? record->choose : std::string();

  std::vector<Command_Effect_ShowHoHint> candidates;
  bool out_of_reach = false;
  for (const Line& line : lines_) {
    const HoTask& task = line.task;
    const bool wanted = choose.empty() ? task.count > 0 : task.name.find("_" + choose + "_") != std::string::npos;
    if (!wanted || task.hint.empty()) continue;
    if (auto live = FirstLiveAlternative(scene, task.hint); !live.hint.empty()) {
      candidates.push_back(std::move(live));
    } else if (choose.empty()) {
      out_of_reach = true;
    }
  }

  if (!candidates.empty()) {
    cmn.engine.bus.Send(candidates[cmn.engine.random.Between(0, static_cast<int>(candidates.size()) - 1)]);
  } else if (out_of_reach) {
    cmn.engine.bus.Send(Event_HoHint_NoObjects{});
  } else {
    cmn.engine.diagnostics.Debug("the scene's hint finds no task left to show");
  }
}

}  // namespace casebook
