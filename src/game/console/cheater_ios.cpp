#include "game/console/cheater_ios.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "game/dialogs/back_button.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/profile_window.h"
#include "game/framework/event_queue.h"
#include "game/framework/level.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_deploy_inv.h"
#include "game/rules/progress.h"
#include "host/bridge.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/operations.h"
#include "host/pointer.h"
#include "host/profiles.h"
#include "host/scene.h"
#include "host/sound.h"

namespace casebook {
namespace {

const std::string PANEL_PATH = "assets/levels/common/cheater_ios/mod_cheater_ios";
const std::string WINDOW = "wnd_dialog_cheater";
const std::string BUTTONS = "wnd_dialog_cheater_button";
const std::string VISIBLE_LABEL = "txt_dialog_cheater_fps";
const std::string EXAMPLE_BUTTON = "wnd_dialog_cheater_button_example";
const std::string ROOM_READOUT = "txt_dialog_cheater_room";
const std::string SUBROOM_READOUT = "txt_dialog_cheater_sub";
const std::string EVENT_READOUT = "txt_dialog_cheater_info_prog";
const std::string CHAPTER_READOUT = "txt_dialog_cheater_info_level";
const std::string FPS_READOUT = "txt_dialog_cheater_fps_check";
const std::string FPS_TIMER = "tmr_dialog_cheater_fps";
const std::string LIST_PANEL = "obj_dialog_cheater_list_full";
const std::string LIST_HOLDER = "obj_dialog_cheater_full";
const std::string LIST = "obj_dialog_cheater_list";
const std::string SCROLL_BAR = "obj_dialog_cheater_scroll_full";
const std::string SCROLL_KNOB = "spr_dialog_cheater_scroll";
const std::string KEYBOARD = "obj_dialog_cheater_keyboard";
const std::string SEARCH_READOUT = "txt_dialog_cheater_keyboard";
const std::string RESULT_READOUT = "txt_dialog_cheater_keyboard_info";
const std::string KEY_STEM = "wnd_cheater_ios_keyboard_";
const std::string LOG_BUTTON = "wnd_dialog_cheater_log";
const std::string LOG_WINDOW = "wnd_dialog_cheater_log_win";
const std::string LOG_TEXT = "txt_dialog_cheater_log_text";
const std::string LOG_KNOB = "spr_dialog_cheater_scroll_log_drag";
const std::string LOG_HANDLE = "obj_dialog_cheater_scroll_log_drag";
// The looks of a list row, which each row copies.
const std::string ROW_PICTURE = "spr_dialog_cheater_row";
const std::string ROW_TEXT = "txt_dialog_cheater_row";
const std::string KEY_SOUND = "assets/levels/common/keyboard/aud_enter_name";
const std::string CHEATER_PROFILE = "Cheater";

constexpr int KEY_F1 = 112;
constexpr double PULSE_TIME = 0.4;
constexpr double KEY_PULSE_TIME = 0.3;

const host::Color WHITE{1, 1, 1};
const host::Color GREY{0.5, 0.5, 0.5};
const host::Color DIMMED{0.3, 0.3, 0.3};
const host::Color REDDISH{1, 0.7, 0.7};
const host::Color BLUEISH{0.7, 0.7, 1};
const host::Color GREENISH{0.7, 1, 0.7};
const host::Color YELLOW{1, 1, 0};
const host::Color RED{1, 0, 0};

// The chapter jumps, by their buttons' words.
const std::pair<std::string_view, int> CHAPTER_KEYS[] = {{"level1", KEY_F1},       {"level2", KEY_F1 + 1},
                                                         {"level3", KEY_F1 + 2},   {"level4", KEY_F1 + 3},
                                                         {"levelscr", KEY_F1 + 4}, {"levelalt", KEY_F1 + 5}};

bool Holds(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

// The menu's own rooms, where the travel and progress buttons have nothing to work on.
bool IsMenuRoom(const std::string& room) {
  return room == "rm_menu" || room == "rm_sequel" || room == "rm_extra" || room == "rm_intro";
}

std::string ButtonOf(const std::string& dir) {
  if (dir == "visible") return "spr_dialog_cheater_visible";
  for (const auto& [word, code] : CHAPTER_KEYS) {
    if (dir == word) return "wnd_dialog_cheater_f" + std::to_string(code - KEY_F1 + 1);
  }
  if (dir == "drag1" || dir == "drag0") return {};
  return "wnd_dialog_cheater_" + dir;
}

}  // namespace

CheaterIos::CheaterIos(Hub& hub) : Service(hub) {
  host::Operations& operations = cmn.engine.operations;
  operations.Add("CheIOS_Cheater", [this](const host::Call& call) { CheIOS_Cheater(call.Text(0)); });
  operations.Add("CheIOS_ButtonTap", [this](const host::Call& call) {
    if (!call.Text(0).empty()) CheIOS_ButtonTap(call.Text(0).front());
  });
  operations.Add("CheIOS_BackspaceTap", [this] { CheIOS_BackspaceTap(); });
  operations.Add("CheIOS_drag", [this] { CheIOS_drag(); });
  operations.Add("CheIOS_dragdrop", [this] { CheIOS_dragdrop(); });
  operations.Add("CheIOS_LogScrollDrag", [this] { CheIOS_LogScrollDrag(); });
  operations.Add("CheIOS_LogScrollDragDrop", [this] { CheIOS_LogScrollDragDrop(); });
  operations.Add("CheIOS_example", [this] { CheIOS_example(); });
}

void CheaterIos::Init() {
  scene[WINDOW].AttachTo(host::INTERFACE_LAYER).SetInput(true).SetAlpha(1).SetPosition({0, 0});
  scene[BUTTONS].SetAlpha(0).SetInput(false);
  SetListPanel(false);
  scene[EXAMPLE_BUTTON].OnPress([this] { example_function(); });
  // The log button opens the window until the window says otherwise.
  scene[LOG_BUTTON].OnPress([this] { CheIOS_LogShow(); });
}

// The buttons.

void CheaterIos::CheIOS_Cheater(const std::string& dir) {
  if (dir == "finish") {
    // Written with the profile's next save.
    for (const ProgressType type : {ProgressType::Std, ProgressType::Ext})
      cmn.ox_global.progress[type].common.gamewin = true;
  } else if (dir == "drag1" || dir == "drag0") {
    cmn.engine.bridge.SetDragMode(dir == "drag1");
  }
  cmn.port.TapDown(TAP_BLOCK);
  if (const std::string button = ButtonOf(dir); !button.empty()) Pulse(button);

  const bool in_menu = cmn.menu.is_inmenunow;
  if (dir == "hint") {
    cmn.interface.ButtonHintReload(0);  // A reload with nothing left to run puts the button at rest, ready.
  } else if (dir == "next") {
    if (!cmn.game.progress_names_room.empty()) {
      const std::size_t first = CheIOS_ProgressFindNumber();
      CheIOS_ProgressExecute(first, first);
    }
  } else if (dir == "visible") {
    CheIOS_fps();
    CheIOS_LogHide();
    ShowButtons(scene[BUTTONS].Alpha() != 1);
  } else if (dir == "rooms") {
    if (in_menu) return;
    CheIOS_room_update();
    SetListPanel(true);
    SetKeyboard(false);
  } else if (dir == "progress") {
    if (in_menu) return;
    CheIOS_progress_update();
    SetListPanel(true);
    SetKeyboard(true);
  } else {
    for (const auto& [word, code] : CHAPTER_KEYS) {
      if (dir == word) return ChapterJump(code);
    }
  }
}

void CheaterIos::Pulse(const std::string& button) {
  using host::Curve;
  scene[button].Animate(host::Property::Alpha,
                        {{0, Curve::Linear, 1}, {PULSE_TIME / 2, Curve::Linear, 0.5}, {PULSE_TIME, Curve::Linear, 1}});
}

void CheaterIos::ShowButtons(bool shown) {
  const host::Object group = scene[BUTTONS];
  if (!shown) {
    scene[FPS_TIMER].SetPlaying(false);
    scene[VISIBLE_LABEL].SetText("Show");
    group.SetAlpha(0).SetInput(false);
    CheIOS_clk();
    return;
  }
  scene[VISIBLE_LABEL].SetText("Hide");
  group.SetAlpha(1).SetInput(true);
  const bool in_menu_room = IsMenuRoom(cmn.room.GetCurrentRoom());
  for (const char* name : {"hint", "next", "rooms", "progress"}) {
    scene[std::string("wnd_dialog_cheater_") + name].SetInput(!in_menu_room).SetColor(in_menu_room ? GREY : WHITE);
  }
}

// As a press of the function key would: the framework's chapter jump takes it from there.
void CheaterIos::ChapterJump(int code) {
  host::Profiles& profiles = cmn.engine.profiles;
  if (profiles.Current().status == host::CurrentProfile::Status::NoProfile) {
    profiles.Add(CHEATER_PROFILE);
    const std::vector<std::string> list = profiles.List();
    if (!list.empty()) {
      cmn.dialog.profile.current = static_cast<int>(list.size());
      cmn.profile.ProfileSetFresh(list.back());
    }
  }
  cmn.engine.bus.Send(host::CheatKey{code});
}

// Readouts.

void CheaterIos::CheIOS_fps() {
  const std::string& recorded = cmn.room.GetRecordedRoom();
  scene[ROOM_READOUT].SetText(recorded.empty() ? cmn.room.GetCurrentRoom() : recorded);

  std::string close_up = cmn.subroom.GetCurrentSubRoom();
  if (close_up.empty()) {
    if (const auto* deploy = cmn.interface.Find<DeployInv>()) close_up = deploy->GetCurrentName();
  }
  scene[SUBROOM_READOUT].SetText(close_up).SetVisible(!close_up.empty());

  if (!cmn.game.progress_names_room.empty()) {
    for (const ProgressRow& row : cmn.game.progress_names_room) {
      const ProgressRecord* record = cmn.progress.Find(row.event);
      if (record && !record->done) {
        scene[EVENT_READOUT].SetText(row.event);
        break;
      }
    }
    const std::string& chapter = cmn.ox_global.Current().common.chapter;
    scene[CHAPTER_READOUT].SetText(chapter).SetVisible(!chapter.empty());
  }
  CheIOS_checkFps();
}

// The whole number of frames a second: the first two characters of the rate would read 120 as "12".
void CheaterIos::CheIOS_checkFps() {
  const double rate = std::max(0.0, cmn.engine.display.FrameRate());
  scene[FPS_READOUT].SetText(std::to_string(static_cast<long long>(std::floor(rate))));
  scene[FPS_TIMER].StartTimer(FPS_PERIOD, [this] { CheIOS_checkFps(); });
  scene.ReleaseUnusedResources();
}

// Progress.

std::size_t CheaterIos::CheIOS_ProgressFindNumber() const {
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!cmn.progress.Record(events[i].event).done) return i + 1;
  }
  return events.size();
}

std::string CheaterIos::CheIOS_ProgressFindName() const {
  const std::size_t number = CheIOS_ProgressFindNumber();
  return number == 0 ? std::string() : cmn.game.progress_names_room[number - 1].event;
}

void CheaterIos::CheIOS_ProgressExecute(std::optional<std::size_t> first, std::size_t last) {
  if (!first || *first > last || *first == 0) return;
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  bool queued = false;
  for (std::size_t number = *first; number <= last && number <= events.size(); ++number) {
    ProgressRecord& record = cmn.progress.Record(events[number - 1].event);
    if (record.done) continue;
    record.done = true;
    cmn.events.AddSubscribersToQueue(events[number - 1].event);
    queued = true;
  }
  // The room that the framework last went to: handlers of other places wait until the player is there.
  if (queued) cmn.events.CallRoomEventHandlers(cmn.room.GetRecordedRoom());
}

// Lists.

void CheaterIos::NewList() {
  if (scene[LIST].Exists()) scene[LIST].Delete();
  scene.Create(host::Kind::Group, LIST, LIST_HOLDER).SetPosition({0, LIST_TOP}).SetAlpha(1).SetEnabled(true);
}

void CheaterIos::AddRow(const std::string& kind, std::size_t number, int row, const std::string& name) {
  const std::string suffix = kind + "_" + std::to_string(number);
  const host::Object group =
      scene.Create(host::Kind::Group, "obj_dialog_cheater_" + suffix, LIST).SetY(ROW_HEIGHT * row);
  const host::Object back = scene[ROW_PICTURE].CopyAs("spr_dialog_cheater_" + suffix).AttachTo(group.Name());
  back.SetEnabled(true).SetColor(row % 2 == 1 ? GREY : WHITE);
  scene[ROW_TEXT].CopyAs("txt_dialog_cheater_" + suffix).AttachTo(group.Name()).SetEnabled(true).SetText(name);
}

void CheaterIos::CheIOS_progress_update() {
  NewList();
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  int rows = 0;
  for (std::size_t number = 1; number <= events.size(); ++number) {
    const std::string& event = events[number - 1].event;
    if (cmn.progress.Record(event).done) continue;
    AddRow("progress", number, rows, event);
    const std::string suffix = "progress_" + std::to_string(number);
    if (Holds(event, "win_")) scene["spr_dialog_cheater_" + suffix].SetColor(REDDISH);
    const host::Object text = scene["txt_dialog_cheater_" + suffix];
    if (Holds(event, "win_") || Holds(event, "opn_")) {
      text.SetColor(REDDISH);
    } else if (Holds(event, "vid_") || Holds(event, "clk_")) {
      text.SetColor(BLUEISH);
    } else if (Holds(event, "use_")) {
      text.SetColor(GREENISH);
    }
    scene["spr_dialog_cheater_" + suffix].OnPress([this, number] {
      CheIOS_ProgressExecute(CheIOS_ProgressFindNumber(), number);
      CheIOS_clk();
    });
    ++rows;
  }
  ShowScrollBar(rows);
}

void CheaterIos::CheIOS_room_update() {
  NewList();
  const std::vector<ModuleRow>& rooms = cmn.game.rooms;
  for (std::size_t number = 1; number <= rooms.size(); ++number) {
    const std::string& room = rooms[number - 1].name;
    const int row = static_cast<int>(number) - 1;
    AddRow("room", number, row, room);
    const host::Object text = scene["txt_dialog_cheater_room_" + std::to_string(number)];
    if (Holds(room, "mg_")) {
      text.SetColor(REDDISH);
    } else if (Holds(room, "ho_")) {
      text.SetColor(BLUEISH);
    }
    scene["spr_dialog_cheater_room_" + std::to_string(number)].OnPress([this, room] {
      cmn.room.GotoRoom(room);
      CheIOS_clk();
    });
  }
  ShowScrollBar(static_cast<int>(rooms.size()));
}

void CheaterIos::ShowScrollBar(int rows) {
  const double overflow = (rows - VISIBLE_ROWS) * ROW_HEIGHT;
  value_ = overflow < 1 ? 0 : overflow / KNOB_TRAVEL;
  scene[SCROLL_BAR].SetVisible(value_ != 0).SetInput(value_ != 0);
}

void CheaterIos::CheIOS_drag() {
  const double knob = std::clamp(cmn.engine.pointer.Position().y - 20, 0.0, KNOB_TRAVEL);
  scene[SCROLL_KNOB].SetY(knob);
  scene[LIST].SetY(LIST_TOP - knob * value_);
}

void CheaterIos::SetListPanel(bool open) { scene[LIST_PANEL].SetAlpha(open ? 1 : 0).SetEnabled(open); }

void CheaterIos::SetKeyboard(bool open) { scene[KEYBOARD].SetAlpha(open ? 1 : 0).SetEnabled(open); }

void CheaterIos::CheIOS_clk() {
  search_.clear();
  scene[SEARCH_READOUT].SetText("");
  SetResult("", true);
  SetListPanel(false);
  SetKeyboard(false);
  scene[SCROLL_KNOB].SetY(0);
  value_ = 0;
}

// The search keyboard.

void CheaterIos::CheIOS_ButtonTap(char key) {
  cmn.engine.sound.Play(host::Channel::Sfx, KEY_SOUND);
  last_key_ = key;
  CheIOS_ButtonFadeOn();
  if (search_.size() >= SEARCH_LIMIT) return;
  const std::string name = KEY_STEM + key;
  search_ += name.back();
  scene[SEARCH_READOUT].SetText(search_);
  Search();
}

void CheaterIos::CheIOS_BackspaceTap() {
  cmn.engine.sound.Play(host::Channel::Sfx, KEY_SOUND);
  CheIOS_ButtonFadeOn();
  if (search_.empty()) {
    SetResult("", true);
    return UntintRows();
  }
  UntintRows();
  search_.pop_back();
  scene[SEARCH_READOUT].SetText(search_);
  if (search_.empty()) {
    SetResult("", true);
    return UntintRows();
  }
  Search();
}

void CheaterIos::CheIOS_ButtonFadeOn() {
  if (!last_key_) return;
  using host::Curve;
  const host::Object key = scene[KEY_STEM + *last_key_];
  for (const host::Property channel : {host::Property::Red, host::Property::Green, host::Property::Blue}) {
    key.Animate(channel,
                {{0, Curve::Linear, 1}, {KEY_PULSE_TIME / 2, Curve::Linear, 0.6}, {KEY_PULSE_TIME, Curve::Linear, 1}});
  }
}

void CheaterIos::Search() {
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  int found = 0;
  for (std::size_t number = 1; number <= events.size(); ++number) {
    const std::string& event = events[number - 1].event;
    if (cmn.progress.Record(event).done) continue;
    if (Holds(event, search_)) {
      ++found;
    } else {
      scene["obj_dialog_cheater_progress_" + std::to_string(number)].SetColor(DIMMED);
    }
  }
  if (found == 0) {
    SetResult("Not Found", false);
    return UntintRows();
  }
  SetResult("Found: " + std::to_string(found), true);
}

void CheaterIos::UntintRows() {
  if (!scene[LIST].Exists()) return;
  for (const std::string& row : scene[LIST].Children()) scene[row].SetColor(WHITE);
}

void CheaterIos::SetResult(const std::string& text, bool found) {
  scene[RESULT_READOUT].SetText(text).SetColor(found ? YELLOW : RED);
}

// The log window.

void CheaterIos::init_log_switch() {
  cmn.engine.diagnostics.ReplaceDebugOutput([buffer = log_text_](const std::string& message) {
    std::string& log = *buffer;
    log += SEPARATOR;
    log += message;
    for (std::size_t tab = log.find('\t'); tab != std::string::npos; tab = log.find('\t', tab)) {
      log.replace(tab, 1, "    ");
    }
    // Drops the oldest messages while the buffer is too long; a message that alone is longer stays whole.
    while (log.size() > LOG_LIMIT) {
      const std::size_t next = log.find(SEPARATOR, SEPARATOR.size());
      if (next == std::string::npos) break;
      log.erase(0, next);
    }
  });
}

void CheaterIos::CheIOS_LogShow() {
  init_log_switch();
  scene[LOG_WINDOW].SetVisible(true).SetInput(true);
  scene[LOG_TEXT].SetText(*log_text_);
  scene[LOG_BUTTON].OnPress([this] { CheIOS_LogHide(); });
}

void CheaterIos::CheIOS_LogHide() {
  scene[LOG_WINDOW].SetVisible(false).SetInput(false);
  scene[LOG_BUTTON].OnPress([this] { CheIOS_LogShow(); });
  scene[LOG_KNOB].SetPosition({0, min_y_scroll_pos});
  scene[LOG_HANDLE].SetPosition({0, min_y_scroll_pos});
  scene[LOG_TEXT].SetY(0).SetText("");
}

void CheaterIos::CheIOS_LogScrollDrag() {
  const double y = std::clamp(cmn.engine.pointer.Position().y, min_y_log_cur_pos, max_y_log_cur_pos);
  const double travelled = y - min_y_log_cur_pos;
  scene[LOG_KNOB].SetY(min_y_scroll_pos + travelled);
  const host::Object text = scene[LOG_TEXT];
  text.SetY(-text.DrawnSize().y * travelled / (max_y_log_cur_pos - min_y_log_cur_pos));
}

void CheaterIos::CheIOS_LogScrollDragDrop() { scene[LOG_HANDLE].SetPosition(scene[LOG_KNOB].Position()); }

// The example button.

void CheaterIos::example_function() {
  cmn.engine.diagnostics.Debug("the console's example button sends the back button");
  CheIOS_example();
}

void CheaterIos::CheIOS_example() { AndroidBackPressed(cmn); }

std::unique_ptr<CheaterIos> LoadCheaterIos(Hub& cmn) {
  auto panel = std::make_unique<CheaterIos>(cmn);
  cmn.scene.Load(PANEL_PATH);
  panel->Init();
  return panel;
}

}  // namespace casebook
