#include "game/hud/level_widgets.h"

#include <vector>

namespace casebook {
namespace {

constexpr double PAUSE_DEPTH = 10'000'000;
constexpr double NARRATION_DEPTH = 1500;
// In the levels that play, the bar lies below the cards, whose shade dims a line said with them as it dims the rest,
// and above the talks and the portraits, which its lines are about. At the depth of 1500 that the table of widgets
// gives it, a line stood bright over every card.
constexpr double NARRATION_UNDER_THE_CARDS = 21.5;
constexpr bool CE_ONLY = true;
// A talk dims the whole window: above the buttons and the task note, which would stand bright on its shade at the
// depth of 9 that the table of widgets gives it, and below the cards that come up over it.
constexpr double OVER_THE_BUTTONS = 21;
// The portraits dim the whole window below the menu, hint, guide and skip buttons, which stay within reach over them
// as in chapter 1; at the depth of 9 that the table gives them in the other chapters, the map, the tabs and the panels
// stood bright over their shade too.
constexpr double UNDER_THE_BUTTONS = 19;

}  // namespace

std::vector<WidgetEntry> ChapterWidgets(int chapter) {
  using enum InterfaceWidget;
  std::vector<WidgetEntry> entries = {
      {Pause, PAUSE_DEPTH},
      {BtnMenu, 20},
      {BtnGuide, 20, CE_ONLY},
      {BtnHint, 20},
      {BtnSkip, 20},
      {BtnInfo, 9},
      {BtnReset, 9},
      {Inventory, 9},
      {TaskPanel, 10},
      {Effects, 11},
      {BtnMap, 18},
      {DialogHo, 22},
      {BtnLock},
      {Lock, LOCK_DEPTH},
      {FrameSubroom, 8},
      {ItemPanel},
      {Popup, 27},
      {BlackBarText, NARRATION_UNDER_THE_CARDS},
      {Dialog, 26},
      {DialogVideo, 26},
      {DialogStory},
      {DialogCharacter, OVER_THE_BUTTONS},
      {StrategyGuide, 28},
      {Window},
      {Tutorial, 27},
      {Map, 26},
      {PanelNotification},
      {DeployInv, 9},
      {DialogHint},
      {ButtonTask, 1},
      {ButtonSkull, 1},
      {DialogTask, 20},
      {MiniHO, 18},
      {ButtonPortrait, 11},
      {Portrait, UNDER_THE_BUTTONS},
      {DialogPortrait, 22},
      {Slider, -1},
      {AllCollectibles, 18, CE_ONLY},
      {Collectibles2, 18, CE_ONLY},
      {Collectibles, 18, CE_ONLY},
      {Achievements, 18, CE_ONLY},
      {Morph, 18, CE_ONLY},
  };
  // In the bonus chapter the story itself changes the agent.
  if (chapter == BONUS_CHAPTER) std::erase_if(entries, [](const auto& entry) { return entry.id == ButtonPortrait; });
  return entries;
}

std::vector<WidgetEntry> MenuWidgets() {
  using enum InterfaceWidget;
  return {
      {Window},           {Pause, 666}, {DialogVideo},     {Effects},
      {StrategyGuide},    {Popup},      {FrameSubroom, 8}, {BlackBarText, NARRATION_DEPTH},
      {Lock, LOCK_DEPTH},
  };
}

std::vector<WidgetEntry> ReplayWidgets() {
  using enum InterfaceWidget;
  return {
      {Pause, PAUSE_DEPTH},
      {BtnMenu, 21},
      {BtnSkip, 12},
      {BtnInfo, 9},
      {BtnReset, 9},
      {Inventory, 9},
      {TaskPanel, 10},
      {Effects, 11},
      // As in the chapters: the won card's dim lies over the task panel and the menu button.
      {DialogHo, 22},
      {BtnLock},
      {Lock, LOCK_DEPTH},
      {FrameSubroom, 8},
      {ItemPanel},
      {Popup},
      {BlackBarText, NARRATION_UNDER_THE_CARDS},
      {Dialog},
      {DialogVideo},
      {DialogStory},
      {DialogCharacter, 8},
      {Tutorial},
      {Window},
      {PanelNotification},
      {DeployInv, 9},
      {Collectibles2, 25},
      {Collectibles, 25},
      {Achievements, 25},
  };
}

std::vector<WidgetEntry> SecretRoomWidgets() {
  using enum InterfaceWidget;
  return {
      {Pause, PAUSE_DEPTH},
      {BtnMenu, 21},
      {BtnHint, 11},
      {BtnSkip, 12},
      {BtnLock},
      {Lock, LOCK_DEPTH},
      {BlackBarText, NARRATION_UNDER_THE_CARDS},
      {Dialog, 22},
      {Window},
      {Tutorial, 27},
      {DialogHint},
      {TaskpanelSecret, 5},
      {MorphSecret, 5},
      {TimerSecret, 5},
      {DialogSecret, 22},
      {Achievements, 18, CE_ONLY},
  };
}

}  // namespace casebook
