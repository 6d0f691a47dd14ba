#include "game/console/bot.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "game/console/bot_utils.h"
#include "game/framework/level.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_dialog_task.h"
#include "game/rules/dialogues.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hints.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/inspector.h"
#include "host/keyboard.h"
#include "host/platform.h"
#include "host/pointer.h"
#include "host/random.h"
#include "host/scene.h"

namespace casebook {
namespace {

constexpr int KEY_S = 83;
constexpr int KEY_H = 72;
constexpr int KEY_SPACE = 32;
constexpr int KEY_F0 = 111;  // F1 is 111 + 1.

const std::string STEP_TIMER = "tmr_cheater_bot_step";
const std::string HINT_BUTTON = "obj_int_button_hint_button";
const std::string SKIP_BUTTON = "obj_int_button_skip_button";
const std::string INVENTORY = "obj_int_inventory";
const std::string SLOT_HUB = "hub_int_inventory_";
const std::string CREDITS = "rm_credits";

const host::Vec2 NOWHERE{0, 0};
const host::Vec2 DIALOGUE_POINT{500, 500};
const host::Vec2 STAGE_CENTRE{512, 384};

// A parameter that is no number counts as 0.
double ReadNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

bool Begins(const std::string& text, const std::string& start) { return text.starts_with(start); }

}  // namespace

Bot::Bot(Hub& hub, BotConsole& console)
    : Service(hub),
      console_(console),
      bot_start_(hub.engine.platform.ConfigInteger("bot.start")),
      HintButton(hub.scene[HINT_BUTTON].Exists() ? hub.scene[HINT_BUTTON].StagePosition() : host::Vec2{}) {
  hint_shown_ = cmn.engine.bus.Subscribe<Event_Hint_Shown>([this](const Event_Hint_Shown& shown) {
    target_name = shown.target;
    hint_target = true;
  });
}

Bot::~Bot() {
  for (const std::string& timer : timers_) {
    if (scene[timer].Exists()) scene[timer].Delete();  // A level switch has taken them all already.
  }
}

// Configuration and the automatic start.

Bot::ConfigParam Bot::BotGetConfigParam(const std::string& name, ParamKind kind) const {
  const std::string text = cmn.engine.platform.Config("bot." + name);
  if (text.empty()) return {};
  switch (kind) {
    case ParamKind::Number: return {.number = ReadNumber(text)};
    case ParamKind::String: return {.text = text};
    case ParamKind::Bool: return {.flag = text == "true"};
  }
  return {};
}

void Bot::BotInit() {
  if (bot_start_ > 0) BotForceStart();
}

void Bot::BotForceStart() {
  After(FORCE_START_DELAY, [this] {
    if (cmn.room.GetRecordedRoom().empty()) {
      Key(KEY_F0 + bot_start_);
    } else {
      BotStart();
    }
  });
}

// Start and stop.

void Bot::BotStart() {
  BotLog("starts");
  running_ = true;
  cmn.engine.SetSpeedUp(TEST_MODE_SPEED);
  BotStep();
}

void Bot::BotStop() { StopActions(); }

void Bot::StopActions() {
  BotLog("stops");
  running_ = false;
  cmn.engine.SetSpeedUp(1);
  if (bot_start_ > 0) cmn.engine.Quit();
}

void Bot::HotKey() {
  if (!BotStartStop) {
    BotStartStop = true;
    BotStopOn = false;
    BotStart();
  } else {
    BotStartStop = false;
    BotStopOn = true;
    StopActions();
  }
}

// The step is a single named timer: re-arming it replaces a step that is still due, so that a start soon after a stop
// never makes a second chain.
void Bot::BotStepWait() {
  if (std::ranges::find(timers_, STEP_TIMER) == timers_.end()) timers_.push_back(STEP_TIMER);
  scene.Create(host::Kind::Timer, STEP_TIMER, TIMER_HOLDER).StartTimer(BOT_STEP_WAIT, [this] { BotStep(); });
}

void Bot::After(double seconds, host::Callback callback) {
  auto name = std::make_shared<std::string>();
  *name = StartTimer(cmn, seconds, [this, name, callback = std::move(callback)] {
    std::erase(timers_, *name);
    callback();
  });
  timers_.push_back(*name);
}

std::string Bot::BotGetNextProgresName() const {
  for (const ProgressRow& row : cmn.game.progress_names_room) {
    if (!cmn.progress.IsEventDone(row.event)) return row.event;
  }
  return {};
}

void Bot::Force(const std::string& event) {
  const auto index = IndexOf(event);
  if (!index) return;
  LogNotPlayed("forced", event);
  console_.ProgressExecute(*index, *index);
}

// An opened item's view stands where a close-up would: the item is its gate.
std::string Bot::OpenCloseUp() const {
  const std::string close_up = cmn.subroom.GetCurrentSubRoom();
  return close_up.empty() ? cmn.interface.GetCurrentInv() : close_up;
}

std::size_t Bot::DoneCount() const {
  return static_cast<std::size_t>(std::ranges::count_if(
      cmn.game.progress_names_room, [this](const ProgressRow& row) { return cmn.progress.IsEventDone(row.event); }));
}

std::optional<std::size_t> Bot::IndexOf(const std::string& event) const {
  const auto& order = cmn.game.progress_names_room;
  for (std::size_t index = 0; index < order.size(); ++index) {
    if (order[index].event == event) return index;
  }
  return std::nullopt;
}

void Bot::BotStep() {
  if (BotStopOn) return StopActions();
  if (cmn.room.GetRecordedRoom() == CREDITS || cmn.room.GetCurrentRoom() == CREDITS) {
    BotLog("the game is over, at the credits; the last event that it went for was '" + BotBreakPrg.value_or("") + "'");
    return StopActions();
  }

  // What stays on screen counts towards the block limit as well, so that an unattended run always ends.
  const auto blocked = [this] { return BotBreak(BotGetNextProgresName()); };
  const std::string next = BotGetNextProgresName();

  if (TakesInput("wnd_dialog_common") && TakesInput("dialog_common_button_left")) {
    if (blocked()) return;
    Click("dialog_common_button_left");
    return BotStepWait();
  }
  // The game's own note of the current task also stands in front of everything until it is pressed.
  if (const auto* task = cmn.interface.Find<TaskDialog>(); task && task->IsShown()) {
    if (blocked()) return;
    Click("obj_int_dialog_task");
    return BotStepWait();
  }
  if (Shows("int_dialog_video", &host::Object::Active)) {
    if (blocked()) return;
    LogNotPlayed("skipped a video", next);
    Key(KEY_S);
    return BotStepWait();
  }
  if (Shows("int_tutorial", &host::Object::Active)) {
    if (blocked()) return;
    BotLog("closes the tutorial box");
    Click("obj_int_tutorial_buttons_left");
    return BotStepWait();
  }
  if (cmn.hints.IsTeleportOffered()) {
    if (blocked()) return;
    Click("obj_int_dialog_hint_teleport");
    CLICKS_BEFORE_NEW_TRY = 1;
    OpenInv = false;
    return BotStepWait();
  }
  if (!cmn.minigames.GetCurrentMgName().empty()) {
    if (blocked()) return;
    return MG_skip();
  }
  EventCase();
}

void Bot::MG_skip() {
  const std::string next = BotGetNextProgresName();
  LogNotPlayed("skipped a minigame", next);
  Key(KEY_S);
  After(SKIP_CLICK_DELAY, [this] { Click(SKIP_BUTTON); });
  BotStepWait();
}

void Bot::EventCase() {
  const std::string event = BotGetNextProgresName();
  if (event.empty()) return BotStepWait();
  if (BotBreak(event)) return;

  if (Begins(event, "get_collect_")) {
    LogNotPlayed("stepped over", event);
    console_.ProgressStep();
    return BotStepWait();
  }
  HintEntry* found = cmn.hints.Find(event);
  if (!found) return HintAction();
  const HintEntry entry = *found;  // What the bot sets off may change the entry.

  CountClick(1);
  if (entry.type != HintType::Click && entry.type != HintType::Use) OpenInv = false;
  if (CLICKS_BEFORE_NEW_TRY == TRIES_LIMIT) return TableA(event, entry);
  if (entry.type == HintType::Click) return TableB(event, entry);
  if (entry.type == HintType::Use) return TableC(entry);
  if (entry.type == HintType::Win || Begins(event, "win")) return TableD(entry);
  if (Begins(event, "dlg_")) return Dialogue(entry);
  HintAction();
}

void Bot::TableA(const std::string& event, const HintEntry& entry) {
  BotLog("tries '" + event + "' afresh");
  BotMouseClick(NOWHERE);
  if (Begins(event, "win_")) {
    CLICKS_BEFORE_NEW_TRY = 0;
    OpenInv = false;
    return HintAction();
  }
  if (Begins(event, "dlg_")) {
    if (!entry.zz_gate.empty()) Click(entry.zz_gate);
    return BotStepWait();
  }
  if (entry.type == HintType::Use && cmn.subroom.IsInSubRoom() && entry.zz.empty()) {
    BotMouseClick(NOWHERE);
    return BotStepWait();
  }
  CLICKS_BEFORE_NEW_TRY = 0;
  OpenInv = false;
  BotStepWait();
}

// A fixed point starts no dialogue: (1124, 41) lies off the stage. While none is open the bot clicks what starts it,
// and once one is open a click anywhere on it goes on to the next phrase.
void Bot::Dialogue(const HintEntry& entry) {
  if (cmn.dialogues.IsRunning()) {
    BotMouseClick(DIALOGUE_POINT);
  } else if (!entry.zz_gate.empty() && OpenCloseUp() != entry.zz) {
    Click(entry.zz_gate);
  } else {
    Click(entry.use_place);
  }
  BotStepWait();
}

void Bot::TableB(const std::string& event, const HintEntry& entry) {
  if (Begins(event, "dlg_")) return Dialogue(entry);
  if (entry.zz_gate.empty()) return HintAction();
  const std::string close_up = OpenCloseUp();
  // A second click on the item would put its open view away again.
  if (!OpenInv && Begins(entry.zz_gate, "inv") && close_up != entry.zz) {
    if (!entry.inv_obj.empty()) {
      if (BotInvObjShow(entry.inv_obj)) {
        Click(entry.zz_gate);
        OpenInv = true;
      }
    } else {
      Click(entry.zz_gate);
      OpenInv = true;
    }
    return BotStepWait();
  }
  if (!close_up.empty() && close_up == entry.zz) {
    // Nothing of its place can be clicked in its own open view: the event is done by force.
    if (!host::Inspector(cmn.engine).FindHitSpot(entry.use_place).point) Force(event);
    Click(entry.use_place);
    return BotStepWait();
  }
  HintAction();
}

void Bot::HintedUse(const HintEntry& entry) {
  Key(KEY_H);
  BotMouseClick(HintButton);
  BotTryObjUse(entry.inv_obj, entry.use_place);
}

void Bot::TableC(const HintEntry& entry) {
  const std::string close_up = OpenCloseUp();
  if (Begins(entry.zz_gate, "inv")) {
    BotInvObjShow(entry.inv_obj);
    if (!OpenInv) {
      if (close_up != entry.zz) Click(entry.zz_gate);
      OpenInv = true;
    } else if (!BotTryObjUse(entry.inv_obj, entry.use_place)) {
      TryObjDragDrop(entry.inv_obj, entry.use_place);
    }
    return BotStepWait();
  }
  if (!entry.zz_gate.empty() && !entry.subzz.empty() && !close_up.empty() && close_up == entry.subzz) {
    HintedUse(entry);
    return BotStepWait();
  }
  if (Begins(entry.zz_gate, "gzz_") && entry.subzz.empty() && !close_up.empty() && close_up == entry.zz) {
    HintedUse(entry);
    return BotStepWait();
  }
  if (!entry.zz_gate.empty()) return HintAction();
  if (cmn.room.GetRecordedRoom() == entry.room) {
    // The place lies in the room, behind whatever view is open: a drag there would be spent on the view, and after six
    // of them the item would be refused for good. The view is put away first.
    if (!close_up.empty()) {
      BotMouseClick(NOWHERE);
      return BotStepWait();
    }
    HintedUse(entry);
    return BotStepWait();
  }
  HintAction();
}

void Bot::TableD(const HintEntry& entry) {
  if (Begins(entry.zz, "ho_") || Begins(entry.zz_gate, "gho_")) {
    LogNotPlayed("skipped a hidden-object scene", BotGetNextProgresName());
    Key(KEY_SPACE);
    After(SKIP_CLICK_DELAY, [this] { BotMouseClick(STAGE_CENTRE); });
    return BotStepWait();
  }
  if (!entry.zz_gate.empty() && Begins(cmn.room.GetRecordedRoom(), "mg_")) return MG_skip();
  if (Begins(entry.zz_gate, "gmg_")) {
    Click(entry.zz_gate);
    return BotStepWait();
  }
  if (!entry.zz_gate.empty() && !entry.subzz.empty()) {
    if (OpenCloseUp() == entry.zz && !entry.zz.empty()) {
      Click(entry.subzz_gate);
      return BotStepWait();
    }
    return HintAction();
  }
  // A search inside an opened item has neither the skip nor the hidden-object win key, nor a hint to click: it is done
  // by force, as ten clicks on a target would do.
  if (!entry.zz.empty() && cmn.interface.GetCurrentInv() == entry.zz) {
    Force(BotGetNextProgresName());
    // A search won by force is no longer running, and would leave its panels over the bar.
    cmn.interface.TaskPanelHide();
    cmn.interface.ItemPanelHide();
    cmn.interface.DeployInvHide();
    return BotStepWait();
  }
  // Minigames that show their controls were skipped before the event case. Without them the skip key and button do
  // nothing, as in a puzzle that has no buttons, so the hint leads on: to its gate, or to clicks that end in force.
  HintAction();
}

void Bot::HintAction() {
  if (CLICKS_BEFORE_NEW_TRY == TRIES_LIMIT) {
    CLICKS_BEFORE_NEW_TRY = 0;
    return BotStepWait();
  }
  if (!hint_target) {
    Key(KEY_H);
    BotMouseClick(HintButton);
    CountClick(1);
    return BotStepWait();
  }
  if (Begins(target_name, "obj_int_frame_subroom_button")) {
    BotMouseClick(NOWHERE);
    hint_target = false;
    OpenInv = false;
    CountClick(0);
    return BotStepWait();
  }

  if (target_name != HINT_NAME) {
    HINT_NAME = target_name;
    clicks_before_skip = 1;
  } else {
    ++clicks_before_skip;
  }
  OpenInv = false;
  if (clicks_before_skip == TARGET_LIMIT) {
    clicks_before_skip = 0;
    for (const ProgressRow& row : cmn.game.progress_names_room) {
      if (cmn.progress.IsEventDone(row.event) || Begins(row.event, "tutorial_")) continue;
      Force(row.event);
      break;
    }
    if (cmn.subroom.IsInSubRoom()) {
      Key(KEY_H);
      BotMouseClick(NOWHERE);
      hint_target = false;
    }
  }
  Click(target_name);
  hint_target = false;
  CountClick(0);
  BotStepWait();
}

// Counters.

void Bot::CountClick(int n) {
  if (CLICKS_BEFORE_NEW_TRY >= TRIES_LIMIT) {
    CLICKS_BEFORE_NEW_TRY = 0;
  } else if (n > 0) {
    ++CLICKS_BEFORE_NEW_TRY;
  } else {
    CLICKS_BEFORE_NEW_TRY = 0;
  }
}

bool Bot::BotBreak(const std::string& event) {
  // A step that saw any event done since the last one has not been blocked: the next event of the order may be one
  // that the hint never leads to, such as a cut-scene, while the bot plays the events after it.
  const std::size_t done = DoneCount();
  const bool advanced = done != std::exchange(done_at_last_count_, done);
  if (BotBreakPrg == event && !advanced) {
    ++CountBreak;
  } else {
    BotBreakPrg = event;
    CountBreak = 0;
  }
  if (CountBreak < BLOCK_LIMIT) return false;
  BotLog("is held up at '" + event + "', and gives up");
  StopActions();
  return true;
}

// Items.

bool Bot::BotIsObjDragNow(const std::string& item, const std::string& layer) const {
  const std::string& holder = layer.empty() ? host::TRANSPORTER_LAYER : layer;
  for (std::string parent = scene[item].Parent(); !parent.empty(); parent = scene[parent].Parent()) {
    if (parent == holder) return true;
  }
  return false;
}

bool Bot::BotInvObjShow(const std::string& item) {
  if (BotIsObjDragNow(item)) return true;
  // The slot hub bears the whole key behind the item's first underscore.
  if (!scene[INVENTORY].Exists() ||
      std::ranges::count(scene[INVENTORY].Children(), SLOT_HUB + GetObjectName(item)) == 0) {
    return true;
  }
  if (BotInvObjShowed == item) return true;
  BotInvObjShowed = item;
  // Scrolled into view without counting the item once more, which would leave it in the bar after its last use.
  cmn.interface.InventoryOpen();
  cmn.interface.InventoryShowObject(item);
  return false;
}

int Bot::BotClickLogger(const std::string& name) {
  int before = 0;
  for (auto entry = BotClickLoggerChain.rbegin(); entry != BotClickLoggerChain.rend() && *entry == name; ++entry) {
    ++before;
  }
  BotClickLoggerChain.push_back(name);
  return before;
}

bool Bot::BotTryObjUse(const std::string& item, const std::string& place) {
  const host::Object object = scene[item];
  if (item.empty() || !object.Exists()) {
    BotLog("cannot use '" + item + "': there is no such object");
    return false;
  }
  const auto switch_on = [&](const char* what, auto set) {
    int& tries = BotTryObjUse_activator[item];
    if (tries > 2) {
      BotLog("'" + item + "' " + what);
      set();
    } else {
      ++tries;
    }
    return true;
  };
  if (!object.Input()) return switch_on("takes no input, and the bot switches it on", [&] { object.SetInput(true); });
  if (!object.Draggable()) {
    return switch_on("cannot be dragged, and the bot makes it draggable", [&] { object.SetDraggable(true); });
  }
  if (place.empty() || !scene[place].Exists()) {
    BotLog("cannot use '" + item + "' on '" + place + "': there is no such place");
    return false;
  }
  if (BotClickLogger(item) >= BOT_CLICKS_BEFORE_STOP) return false;
  TryObjDragDrop(item, place);
  return true;
}

void Bot::TryObjDragDrop(const std::string& item, const std::string& place) {
  if (item.empty() || place.empty() || !scene[item].Exists() || !scene[place].Exists()) return;
  // An item in a bar that has slid away, or scrolled past, is brought into view before it is taken.
  if (GetObjectPrefix(item) == "inv" && !host::Inspector(cmn.engine).FindHitSpot(item).point) {
    cmn.interface.InventoryOpen();
    cmn.interface.InventoryShowObject(item);
    return After(DRAG_RELEASE_DELAY, [this, item, place] { Drag(item, place); });
  }
  Drag(item, place);
}

void Bot::Drag(const std::string& item, const std::string& place) {
  if (!scene[item].Exists() || !scene[place].Exists()) return;
  const host::Vec2 from = ScreenPosition(item);
  const host::Vec2 to = ScreenPosition(place);
  BotMouseDown(from);
  BotMouseMove(to);
  After(DRAG_RELEASE_DELAY, [this, item, place, to] {
    const host::Object object = scene[item];
    const host::Object target = scene[place];
    if (!object.Exists() || !target.Exists()) return;
    const host::Vec2 rest = object.Position();
    const host::Callback former = object.Handler(host::Event::Drop);
    // One-shot: the game's own drop handling finds the item exactly over the place, and the item then goes back.
    object.On(host::Event::Drop, [this, item, place, rest, former] {
      const host::Object dropped = scene[item];
      dropped.On(host::Event::Drop, former);
      dropped.SetPosition(scene[place].PositionIn(dropped.Parent()));
      if (former) former();
      dropped.SetPosition(rest);
    });
    if (cmn.engine.pointer.IsDown() && cmn.engine.pointer.Dragged() == item) {
      BotLog("drops '" + item + "', which it drags, on '" + place + "'");
      BotMouseUp(to);
    } else {
      BotMouseDown(to);
      BotMouseUp(to);
    }
  });
}

// Synthetic input.

bool Bot::Shows(const std::string& object, bool (host::Object::*flag)() const) const {
  return scene[object].Exists() && (scene[object].*flag)();
}

// Its own flags say little: the window may hang hidden, or off stage, with its input on.
bool Bot::TakesInput(const std::string& object) const {
  std::string top;
  for (std::string name = object; !name.empty(); name = scene[name].Parent()) {
    if (!scene[name].Exists() || !scene[name].Visible() || !scene[name].Input()) return false;
    top = name;
  }
  return top == host::LEVEL_LAYER || top == host::OUTER_INTERFACE_LAYER || top == host::APPLICATION_LAYER;
}

// Where the pointer really reaches the object, which an area's offset or a picture over its middle may move away from
// its origin; its origin when nothing of it can be reached.
host::Vec2 Bot::ScreenPosition(const std::string& object) const {
  const host::Inspector::Spot spot = host::Inspector(cmn.engine).FindHitSpot(object);
  return spot.point.value_or(scene[object].StagePosition());
}

void Bot::Click(const std::string& object) {
  if (object.empty() || !scene[object].Exists()) return;
  BotMouseClick(ScreenPosition(object));
}

void Bot::BotMouseClick(host::Vec2 point) {
  BotMouseDown(point);
  BotMouseUp(point);
}

void Bot::BotMouseDown(host::Vec2 point) {
  cmn.engine.pointer.Move(point);
  cmn.engine.pointer.Press();
}

void Bot::BotMouseUp(host::Vec2 point) {
  cmn.engine.pointer.Move(point);
  cmn.engine.pointer.Release();
}

void Bot::BotMouseMove(host::Vec2 point) { cmn.engine.pointer.Move(point); }

void Bot::Key(int code) const { cmn.engine.keyboard.Key(code); }

// Logging.

void Bot::BotLog(const std::string& text) const { cmn.engine.diagnostics.Debug("bot: " + text); }

void Bot::LogNotPlayed(const std::string& what, const std::string& event) const {
  BotLog("not played: " + what + " '" + event + "'");
}

}  // namespace casebook
