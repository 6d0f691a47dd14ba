#include "game/levels/levelscr/mod_levelscr.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "game/framework/level_loader.h"
#include "game/framework/names.h"
#include "game/hud/level_widgets.h"
#include "game/hud/mod_interface.h"
#include "game/kit/replay.h"
#include "game/rules/audio.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook::levelscr {
namespace {

// Where no saved room names a copy, which the extras room always does: the first copy.
const std::string START_ROOM = "mg_cryptex_scr";

// The level's inventory, which holds nothing.
class ReplayInventory final : public Module {
 public:
  using Module::Module;

  void Init() override {}

  void InventoryDisable() {
    cmn.interface.WidgetSetVisible(InterfaceWidget::Inventory, false);
    cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
    scene["int_inventory"].StopAnimation(host::Property::Alpha).SetAlpha(0);
  }
  // Lets go of the win picture that the win dialog holds, without deleting it.
  void HoDeleteWin() {
    for (const std::string& child : scene["obj_int_dialog_ho"].Children()) scene[child].Detach();
  }
};

LevelDescription Describe() {
  LevelDescription game;
  std::vector<std::string> scenes;
  int chapter = 0;
  const auto end_of_chapter = [&] {
    for (const std::string& visit : scenes) {
      game.progress_names_room.push_back({"opn_" + visit});
      game.progress_names_room.push_back({"win_" + visit});
    }
    scenes.clear();
  };
  for (Copy& copy : Copies()) {
    if (copy.chapter != chapter) end_of_chapter();
    chapter = copy.chapter;
    const std::string key = GetObjectName(copy.row.name);
    if (copy.minigame) {
      game.progress_names_room.push_back({"win_" + key});
    } else {
      scenes.push_back(key);
    }
    game.rooms.push_back(std::move(copy.row));
  }
  end_of_chapter();
  return game;
}

// The copies' lines are the story's under their stems: "tsk_<base>_<task>" is also "tsk_<base>_scr_<task>", and
// "str_rules_<base>" "str_rules_<base>_scr". Narration in the replay ends in "_sc" where the story's ends in nothing
// or in the bonus chapter's "_ce".
void DeriveTexts(host::Texts& texts, const std::vector<ModuleRow>& copies) {
  static constexpr std::string_view OWN[] = {"tsk_", "str_", "txt_", "bbt_", "ifo_"};
  static constexpr std::string_view STORY_NARRATION = "_ce";
  static constexpr std::string_view REPLAY_NARRATION = "_sc";
  std::vector<std::pair<std::string, std::string>> stems;
  for (const ModuleRow& copy : copies) {
    stems.insert(stems.end(), copy.rename.first.begin(), copy.rename.first.end());
    stems.emplace_back(copy.rename.from, copy.rename.to);
  }
  texts.Derive([&stems](const std::string& id) -> std::string {
    if (id.ends_with(REPLAY_NARRATION)) return {};
    const bool narration = id.starts_with("bbt_");
    std::string line = narration && id.ends_with(STORY_NARRATION) ? id.substr(0, id.size() - 3) : id;
    if (std::ranges::none_of(OWN, [&](std::string_view prefix) { return line.starts_with(prefix); })) return {};
    bool renamed = false;
    for (const auto& [from, to] : stems) {
      const std::string part = "_" + from;
      for (auto at = line.find(part); at != std::string::npos; at = line.find(part, at + 1)) {
        const std::size_t end = at + part.size();
        if (end < line.size() && line[end] != '_') continue;
        line.replace(at + 1, from.size(), to);
        renamed = true;
        break;
      }
      if (renamed) break;
    }
    if (narration) return line + std::string(REPLAY_NARRATION);
    return renamed ? line : std::string();
  });
}

}  // namespace

void ReplayLevel::Start(const StartParameter& param) {
  cmn.interface.WidgetsAdd(ReplayWidgets());
  // Nothing is skipped and nothing is carried in a replay.
  for (const InterfaceWidget widget : {InterfaceWidget::BtnSkip, InterfaceWidget::Inventory}) {
    cmn.interface.WidgetSetVisible(widget, false);
    cmn.interface.WidgetSetInput(widget, false);
  }
  cmn.game = Describe();
  DeriveTexts(cmn.engine.texts, cmn.game.rooms);
  cmn.level.InitInventoryModule({REPLAY_LEVEL + "_inv", MakeModule<ReplayInventory>});
  if (!cmn.level.LevelLoad(REPLAY_LEVEL, ProgressType::Scr, START_ROOM, param)) return;

  cmn.ox_global.MakeTutorial(ProgressType::Scr);
  // In place of the scene's music, which the copy has just started.
  cmn.audio.PlayMusEnv();
}

}  // namespace casebook::levelscr
