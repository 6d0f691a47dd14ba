// The widgets that a level can add.
#pragma once

namespace casebook {

enum class InterfaceWidget {
  // The general widgets. Added without a depth, they take the running count of the level's widgets.
  FrameSubroom,
  Inventory,
  TaskPanel,
  TaskHeader,
  ItemPanel,
  BtnHint,
  BtnSkip,
  BtnInfo,
  BtnReset,
  BtnGuide,
  Map,
  BtnMap,
  BtnMenu,
  DialogHo,
  Dialog,
  Tutorial,
  BlackBarText,
  DialogVideo,
  DialogStory,
  DialogCharacter,
  Window,
  Popup,
  Effects,
  Pause,
  StrategyGuide,

  // The custom widgets. Added without a depth, they take 0.
  BtnLock,
  PanelNotification,
  DeployInv,
  DialogHint,
  Lock,
  ButtonTask,
  DialogTask,
  Achievements,
  AllCollectibles,
  Collectibles2,
  Collectibles,
  Morph,
  Slider,
  MiniHO,
  ButtonPortrait,
  Portrait,
  DialogPortrait,
  ButtonSkull,
  TaskpanelSecret,
  MorphSecret,
  TimerSecret,
  DialogSecret
};

constexpr bool IsCustomWidget(InterfaceWidget id) { return id >= InterfaceWidget::BtnLock; }

}  // namespace casebook
