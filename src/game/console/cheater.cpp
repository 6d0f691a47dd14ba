/*
 * Runs the debug console that lies over the game: readouts, key commands and panels that jump
 * between rooms, mark progress events done or list the sounds. Init needs the console's scene
 * loaded; it binds the buttons and subscribes to the bus, and from then on handlers drive the
 * rest. ButtonDown opens a panel and calls its Show method, which lays out records in columns
 * through ShowRecord, by way of FillEntries or, for progress, in a loop of its own. MoveList
 * changes a list's column offset and fills again. Key, button and record presses that mark events
 * all end in ProgressExecute.
 */
#include "game/console/cheater.h"

#include <cstdio>
#include <utility>

#include "game/console/bot.h"
#include "game/console/cheater_keyboard.h"
#include "game/console/cheater_review.h"
#include "game/dialogs/menu_flow.h"
#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/level.h"
#include "game/framework/log.h"
#include "game/framework/mod_room.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_dialog_video.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/scene.h"
#include "host/sound.h"

namespace casebook {
namespace {

using host::Property;

const std::string CONSOLE_PATH = "assets/shared/cheater/mod_cheater";
const std::string ROOT = "cheater";
const std::string DEFAULTS = "hub_cheater_default";
const std::string CONTENT = "cheater_content";
const std::string BUTTON = "spr_cheater_but";
const std::string CLOSE_AREA = "cheater_close";
const std::string ROOM_READOUT = "txt_cheater_current_room";
const std::string SUBROOM_READOUT = "txt_cheater_current_subroom";
const std::string SUBROOM_TIMER = "tmr_cheater_subroom";
const std::string LOCK_ICON = "spr_cheater_current_lock";
const std::string VERSION_READOUT = "txt_cheater_current_version";
const std::string FPS_READOUT = "txt_cheater_current_fps";
const std::string FPS_TIMER = "tmr_cheater_fps";
const std::string MODE_BUTTON = "spr_cheater_mode_back";
const std::string SKIP_BUTTON = "spr_cheater_skip_back";
const std::string SOUND_BUTTON = "spr_cheater_sound_back";
const std::string STEP_BUTTON = "spr_cheater_progress_step";
const std::string CHECK_BUTTON = "spr_cheater_progress_check_back";
const std::string CHECK_LABEL = "txt_cheater_progress_check";
const std::string PROGRESS_LEFT_ARROW_PICTURE = "spr_cheater_progress_arrow_left";
// The templates of a list record, which fix its look; the console copies them under each record's name.
const std::string RECORD_SPRITE = "spr_cheater_record";
const std::string RECORD_TEXT = "txt_cheater_record";

constexpr double DEPTH = 13;
constexpr double SUBROOM_DELAY = 0.625;
constexpr double FPS_PERIOD = 0.2;
constexpr double NORMAL_HEIGHT = 10;
constexpr double TALL_HEIGHT = 30;
constexpr double RECORD_HALF_WIDTH = 80;
constexpr double MUSIC_HALF_WIDTH = 180;
constexpr double RECORD_HALF_HEIGHT = 10;
constexpr double HOVER_DARKEN = 0.75;
constexpr double SOUND_VOLUME = 0.7;

// The console's own key codes.
constexpr int KEY_STEP = 81;        // Q
constexpr int KEY_SKIP_VIDEO = 83;  // S
constexpr int KEY_PAUSE = 19;       //
constexpr int KEY_F12 = 123;        //
constexpr int KEY_HINT_ENTRY = 49;  // 1
constexpr int KEY_HINT_USE = 51;    // 3
constexpr int KEY_BOT = 192;        // grave accent
constexpr int KEY_PAD_PLUS = 107;   //
constexpr int KEY_PLUS = 187;       // = and +
constexpr int KEY_PAD_MINUS = 109;  //
constexpr int KEY_MINUS = 189;      //

// The loops over the panels all run through this array, so a panel missing here would get no
// button, height or list.
const ConsolePanel PANELS[] = {ConsolePanel::Room, ConsolePanel::Progress, ConsolePanel::Execute, ConsolePanel::Music};

// These words are spliced into the names of scene objects, such as "spr_cheater_room_back", so
// they have to match the console's scene.
std::string PanelName(ConsolePanel panel) {
  switch (panel) {
    case ConsolePanel::Room: return "room";
    case ConsolePanel::Progress: return "progress";
    case ConsolePanel::Execute: return "execute";
    case ConsolePanel::Music: return "music";
  }
  return {};
}

// The part before the first underscore: "get_key" gives "get". A name without an underscore gives
// an empty text, which matches none of the prefixes tested below.
std::string PrefixOf(const std::string& name) {
  const std::size_t underscore = name.find('_');
  return underscore == std::string::npos ? std::string() : name.substr(0, underscore);
}

std::string HintTypeName(HintType type) {
  switch (type) {
    case HintType::Get: return "get";
    case HintType::Use: return "use";
    case HintType::Click: return "click";
    case HintType::Win: return "win";
    case HintType::GetSecret: return "get_secret";
  }
  return {};
}

// The tint of an undone event's record, by the prefix of its name.
host::Color ProgressTint(const std::string& event, bool done) {
  constexpr double MAX = 255;
  // Being done outweighs the prefix, so done events of every kind share one pale yellow. An undone
  // event with an unknown prefix stays white.
  if (done) return {1.0, 1.0, 0.8};
  const std::string prefix = PrefixOf(event);
  if (prefix == "get") return {200 / MAX, 255 / MAX, 230 / MAX};
  if (prefix == "use") return {200 / MAX, 230 / MAX, 255 / MAX};
  if (prefix == "clk") return {250 / MAX, 230 / MAX, 230 / MAX};
  if (prefix == "win") return {255 / MAX, 190 / MAX, 190 / MAX};
  if (prefix == "dlg") return {255 / MAX, 230 / MAX, 180 / MAX};
  if (prefix == "see") return {255 / MAX, 180 / MAX, 150 / MAX};
  return {1.0, 1.0, 1.0};
}

// Keeps the flag, and the inventory's skipping of flights with it, up for one marking, even if a handler throws.
class Marking {
 public:
  Marking(Hub& cmn, bool& flag) : cmn_(cmn), flag_(flag) { Set(true); }
  // A copy would lower the flag at its own end, while the first marking is still at work.
  Marking(const Marking&) = delete;
  Marking& operator=(const Marking&) = delete;
  // This lowers the flag outright and does not bring back an earlier value, so markings must not
  // be nested: an inner one would end the outer one's cover early.
  ~Marking() { Set(false); }

 private:
  void Set(bool on) {
    flag_ = on;
    cmn_.interface.InventorySkipFlights(on);
  }
  Hub& cmn_;
  bool& flag_;
};

}  // namespace

Cheater::Cheater(Hub& hub)
    : Service(hub), keyboard_(std::make_unique<ConsoleKeyboard>(hub)), review_(std::make_unique<ConsoleReview>(hub)) {}

// Defined here because destroying a unique_ptr needs the complete type it points to, which the
// includes above supply.
Cheater::~Cheater() = default;

void Cheater::Init() {
  const host::Object root = scene[ROOT];
  // The root starts disabled to agree with on_screen_, set to false below, so that the first
  // Toggle shows the console.
  root.SetDepth(DEPTH).SetEnabled(false).AttachTo(host::APPLICATION_LAYER);
  BindButtons();
  review_->InitReviewMode();
  keyboard_->InitKeyboard();
  currentroom_ = cmn.room.GetCurrentRoom();
  is_progress_executing_now = false;
  is_ipad_ = false;
  is_show_done_ = false;
  column_room_ = column_progress_ = column_music_ = done_amount_ = 0;
  sound_on_ = true;
  ApplyHeight();
  ControlButtons(1, 1, 1);
  // Called directly, without a press, to fill the version and frame rate readouts and to settle
  // which panels are offered.
  ButDown();
  UpdateRoom(currentroom_);
  Subscribe();
  on_screen_ = false;
  // The bot holds on to this console, so it is made last, once the buttons, readouts and
  // subscriptions are in place.
  bot_ = std::make_unique<Bot>(cmn, *this);
  bot_->BotInit();
}

// The bot goes first because it works through this console. The subscriptions go next, before the
// scene objects that their handlers write to. Handlers on those objects capture the console as
// well, so this must run before the console itself is destroyed.
void Cheater::Destroy() {
  bot_.reset();
  subscriptions_.clear();
  for (const std::string& name : {DEFAULTS, ROOT, ConsoleReview::LABEL}) scene[name].Delete();
}

void Cheater::Subscribe() {
  host::Bus& bus = cmn.engine.bus;
  subscriptions_.push_back(bus.Subscribe<host::ConsoleToggle>([this] { Toggle(); }));
  subscriptions_.push_back(
      bus.Subscribe<host::ConsoleKey>([this](const host::ConsoleKey& key) { KeyPress(key.code); }));
  // The console keeps its place on the stage when the screen mode changes.
  subscriptions_.push_back(bus.Subscribe<host::TexturesUpdated>([] {}));
  // What the framework and the rules report, which other builds leave unheard.
  subscriptions_.push_back(
      bus.Subscribe<CheaterUpdateRoom>([this](const CheaterUpdateRoom& news) { UpdateRoom(news.room); }));
  subscriptions_.push_back(bus.Subscribe<CheaterUpdateSubroom>(
      [this](const CheaterUpdateSubroom& news) { StartUpdateSubroom(news.close_up); }));
  subscriptions_.push_back(
      bus.Subscribe<Event_Lock_Changed>([this](const Event_Lock_Changed& news) { UpdateLock(news.locked); }));
}

// Readouts.

void Cheater::UpdateRoom(const std::optional<std::string>& room) {
  // Without a room the known one stays and is written again. The close-up's readout is emptied in
  // both cases.
  if (room) currentroom_ = *room;
  scene[ROOM_READOUT].SetText(currentroom_);
  scene[SUBROOM_READOUT].SetText("");
}

void Cheater::StartUpdateSubroom(const std::string& close_up) {
  // The close-up's name is captured by value, since the message that carried it is gone by the
  // time the timer ends.
  scene[SUBROOM_TIMER].StartTimer(SUBROOM_DELAY, [this, close_up] { scene[SUBROOM_READOUT].SetText(close_up); });
}

void Cheater::UpdateLock(bool locked) { scene[LOCK_ICON].SetVisible(locked); }

void Cheater::UpdateVersion() {
  const std::string project = cmn.engine.platform.ProjectVersion();
  scene[VERSION_READOUT].SetText("ver: " + cmn.engine.platform.EngineVersion() + " / " +
                                 (project.empty() ? "unknown" : project));
}

void Cheater::ShowFPS(bool refresh) {
  char readout[32];
  std::snprintf(readout, sizeof readout, "fps: %.1f", cmn.engine.display.FrameRate());
  scene[FPS_READOUT].SetText(readout);
  const host::Object timer = scene[FPS_TIMER];
  // The callback starts the same timer again, so one call with refresh set keeps the readout going
  // every FPS_PERIOD. A call without it still writes the rate once, then stops the timer.
  if (refresh) {
    timer.StartTimer(FPS_PERIOD, [this] { ShowFPS(true); });
  } else {
    timer.SetPlaying(false);
  }
}

// Showing, keys and buttons.

void Cheater::Toggle() {
  on_screen_ = !on_screen_;
  scene[ROOT].SetEnabled(on_screen_);
}

void Cheater::KeyPress(int code) {
  // Review mode holds back only the two keys that act on the game, step and skip video. The hint,
  // bot and mark keys are passed on regardless.
  const bool reviewing = review_->Enabled();
  switch (code) {
    case KEY_STEP:
      if (!reviewing) ProgressStep();
      break;
    case KEY_SKIP_VIDEO:
      if (!reviewing) SkipVideo();
      break;
    case KEY_PAUSE:
    case KEY_F12: review_->ReviewMode(); break;
    case KEY_HINT_ENTRY: WriteHintEntry(/*use_only=*/false); break;
    case KEY_HINT_USE: WriteHintEntry(/*use_only=*/true); break;
    case KEY_BOT: bot_->HotKey(); break;
    case KEY_PAD_PLUS:
    case KEY_PLUS: review_->ReviewMarkUp(); break;
    case KEY_PAD_MINUS:
    case KEY_MINUS: review_->ReviewMarkDown(); break;
    default: break;
  }
}

void Cheater::WriteHintEntry(bool use_only) const {
  if (!HasLevelDescription()) return;
  std::string event;
  // The same search as in ProgressFind, except that the name stays empty when all is done, where
  // ProgressFind would give the last event.
  for (const ProgressRow& row : cmn.game.progress_names_room) {
    if (!cmn.progress.Record(row.event).done) {
      event = row.event;
      break;
    }
  }
  // The entry is null both when no event is left and when the event has no hint, so the checks
  // below tell the two apart by the event's name.
  const HintEntry* entry = event.empty() ? nullptr : cmn.hints.Find(event);
  if (use_only) {
    if (!entry || entry->inv_obj.empty()) return cmn.log.Debug("the next event, " + event + ", uses no item");
    return cmn.log.Debug("the next event uses " + entry->inv_obj + " on " + entry->use_place);
  }
  if (event.empty()) return cmn.log.Debug("every event of the level is done");
  if (!entry) return cmn.log.Debug("the next event, " + event + ", has no hint");
  cmn.log.Debug("the next event is " + event + "; its hint:");
  // The table holds pointers to the entry's own texts, so nothing is copied, and the loop below
  // leaves out the empty ones.
  const std::pair<const char*, const std::string*> fields[] = {
      {"get_obj", &entry->get_obj},       {"inv_obj", &entry->inv_obj}, {"use_place", &entry->use_place},
      {"use_place2", &entry->use_place2}, {"room", &entry->room},       {"zz", &entry->zz},
      {"zz_gate", &entry->zz_gate},       {"subzz", &entry->subzz},     {"subzz_gate", &entry->subzz_gate}};
  cmn.log.Debug(std::string("  type => ") + HintTypeName(entry->type));
  for (const auto& [key, value] : fields) {
    if (!value->empty()) cmn.log.Debug("  " + std::string(key) + " => " + *value);
  }
}

void Cheater::BindPress(const std::string& object, host::Callback press) { scene[object].OnPress(std::move(press)); }

// The sprite's red falls to 0 under the pointer and goes to leave_red afterwards. The resting red
// is not read from the sprite, so the caller must pass the value that the sprite should return to.
void Cheater::BindHover(const std::string& object, double leave_red) {
  const host::Object sprite = scene[object];
  sprite.OnHover(
      [this, sprite] {
        cmn.cursors.SetCursor(CURSOR_HAND);
        sprite.Set(Property::Red, 0);
      },
      [this, sprite, leave_red] {
        cmn.cursors.SetCursor(CURSOR_DEFAULT);
        sprite.Set(Property::Red, leave_red);
      });
}

void Cheater::BindButtons() {
  const host::Object button = scene[BUTTON];
  // The button appears under the pointer and vanishes again only while the content is hidden. With
  // the content showing, its alpha is left alone and just the cursor changes.
  const auto fade = [this, button](double alpha, Cursor cursor) {
    if (!scene[CONTENT].Visible()) button.SetAlpha(alpha);
    cmn.cursors.SetCursor(cursor);
  };
  button.OnPress([this] { ButDown(); });
  button.OnHover([fade] { fade(1, CURSOR_HAND); }, [fade] { fade(0, CURSOR_DEFAULT); });
  BindPress(CLOSE_AREA, [this] { Close(); });

  constexpr double LEAVE_RED = 0.9;
  for (const ConsolePanel panel : PANELS) {
    const std::string back = "spr_cheater_" + PanelName(panel) + "_back";
    BindPress(back, [this, panel] { ButtonDown(panel); });
    BindHover(back, LEAVE_RED);
  }
  BindPress(MODE_BUTTON, [this] { ChangeMode(); });
  BindPress(SKIP_BUTTON, [this] { SkipVideo(); });
  BindPress(SOUND_BUTTON, [this] { SoundOnOff(); });
  for (const std::string& control : {MODE_BUTTON, SKIP_BUTTON, SOUND_BUTTON, CHECK_BUTTON})
    BindHover(control, LEAVE_RED);

  for (const ConsoleList list : {ConsoleList::Room, ConsoleList::Progress, ConsoleList::Music}) {
    const std::string stem = "obj_cheater_" + ListName(list) + "_arrow_";
    // The side completes the arrow's name, as in "obj_cheater_room_arrow_left", and the direction
    // is what MoveList adds to the column offset.
    for (const auto& [side, direction] : {std::pair{"left", -1}, std::pair{"right", 1}}) {
      const host::Object arrow = scene[stem + side];
      arrow.OnPress([this, list, direction] { MoveList(list, direction); });
      // Both arrows show the left cursor.
      arrow.OnHover([this] { cmn.cursors.SetCursor(CURSOR_LEFT); }, [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); });
    }
  }

  BindPress(STEP_BUTTON, [this] { ProgressStep(); });
  BindHover(STEP_BUTTON, 1);
  BindPress(CHECK_BUTTON, [this] { ProgressCheckDown(); });
  BindPress("spr_cheater_console_clear", [this] { keyboard_->ConsoleClearDown(); });
  BindHover("spr_cheater_console_clear", 1);
  BindPress("spr_cheater_console_keyboard", [this] { keyboard_->ShowHide(); });
  BindHover("spr_cheater_console_keyboard", LEAVE_RED);
  // Enter in the command field commits a review note that is being typed, and does nothing else.
  scene[ConsoleKeyboard::FIELD].On(host::Event::TextEnter, [this] { review_->ReviewTextEditingDone(); });
}

void Cheater::ButDown() {
  UpdateVersion();
  // Each call flips the refresh: a playing timer is stopped and a stopped one started, so presses
  // of the button alternate between a running and a frozen readout.
  ShowFPS(!scene[FPS_TIMER].Playing());
  const bool in_menu = cmn.menu.is_inmenunow;
  for (const ConsolePanel panel : PANELS) {
    // In the menu only the execute and music panels remain. Visibility and input change together,
    // so a hidden panel takes no presses.
    const bool offered = !in_menu || panel == ConsolePanel::Execute || panel == ConsolePanel::Music;
    scene["cheater_" + PanelName(panel)].SetVisible(offered).SetInput(offered);
  }
}

// Works as a toggle for the pressed panel and closes the others in the same pass, so at most one
// list is open. Pressing Room while its list shows makes `open` false for all panels; pressing it
// while Music shows closes Music and opens Room.
void Cheater::ButtonDown(ConsolePanel pressed) {
  for (const ConsolePanel panel : PANELS) {
    const host::Object list = scene["cheater_" + PanelName(panel) + "_list"];
    const bool open = panel == pressed && !list.Visible();
    list.SetVisible(open).SetInput(open);
    scene["spr_cheater_" + PanelName(panel) + "_back"].Set(Property::Blue, open ? 0 : 1);
    // The close area and the filling depend on the pressed panel alone. Without this line, a panel
    // later in the array would switch the close area off again.
    if (panel != pressed) continue;
    // The close area takes input only while a list is open; otherwise it would go on catching
    // presses with nothing to close.
    scene[CLOSE_AREA].SetInput(open);
    if (!open) continue;
    switch (panel) {
      case ConsolePanel::Room: ShowRoomsList(); break;
      case ConsolePanel::Progress: ShowProgress(); break;
      case ConsolePanel::Music: ShowMusicList(); break;
      case ConsolePanel::Execute: break;
    }
  }
}

void Cheater::Close() {
  for (const ConsolePanel panel : PANELS) {
    // ButtonDown toggles, so it may be called only for a panel whose list shows; for a hidden one
    // it would open the list. The first match is enough, as no two lists are open together.
    if (scene["cheater_" + PanelName(panel) + "_list"].Visible()) return ButtonDown(panel);
  }
}

void Cheater::ApplyHeight() {
  // At normal height h is 10, which puts the panel backs at y 10, the lists at 20, the lower
  // controls at -20 and the button group at 0. Tall gives 30, 40, -40 and 20. The x scale is read
  // back each time, so widths do not change.
  const double h = is_ipad_ ? TALL_HEIGHT : NORMAL_HEIGHT;
  for (const ConsolePanel panel : PANELS) {
    const std::string name = PanelName(panel);
    const host::Object back = scene["spr_cheater_" + name + "_back"];
    back.SetScale({back.Scale().x, h});
    scene["cheater_" + name + "_back"].SetY(h);
    scene["cheater_" + name + "_list"].SetY(h + NORMAL_HEIGHT);
  }
  for (const std::string name : {"progress_check", "console_clear", "console_keyboard"}) {
    const host::Object sprite = scene["spr_cheater_" + name];
    sprite.SetScale({sprite.Scale().x, h});
    scene["cheater_" + name].SetY(-h - NORMAL_HEIGHT);
  }
  const host::Object button = scene[BUTTON];
  button.SetScale({button.Scale().x, h}).SetY(h);
  scene["cheater_buttons"].SetY(h - NORMAL_HEIGHT);
}

void Cheater::ChangeMode() {
  is_ipad_ = !is_ipad_;
  ApplyHeight();
}

void Cheater::ControlButtons(double mode, double skip, double sound) {
  for (const auto& [name, value] :
       {std::pair{MODE_BUTTON, mode}, std::pair{SKIP_BUTTON, skip}, std::pair{SOUND_BUTTON, sound}}) {
    // Maps 0 to 1 onto 0.5 to 1: a control given 0 is drawn in half grey, and one given 1, as Init
    // does, in its full colours.
    const double grey = value / 2 + 0.5;
    scene[name].SetColor({grey, grey, grey});
  }
}

void Cheater::SoundOnOff() {
  sound_on_ = !sound_on_;
  for (const host::Channel channel :
       {host::Channel::Sfx, host::Channel::Env, host::Channel::Soundtrack, host::Channel::Voice}) {
    // Switching the sound on sets all four channels to SOUND_VOLUME, whatever volumes they had
    // before it was switched off.
    cmn.engine.sound.SetVolume(channel, sound_on_ ? SOUND_VOLUME : 0);
  }
}

void Cheater::SkipVideo() {
  // Straight to the dialog's skip, past its label: the player's count of skipped videos does not grow.
  if (auto* video = cmn.interface.Find<VideoDialog>()) video->SkipClick();
}

bool Cheater::ReviewModeOn() const { return review_->Enabled(); }

// The list layout.

std::string Cheater::ListName(ConsoleList list) const {
  switch (list) {
    case ConsoleList::Room: return "room";
    case ConsoleList::Progress: return "progress";
    case ConsoleList::Music: return "music";
  }
  return {};
}

int Cheater::ColumnOffset(ConsoleList list) const {
  switch (list) {
    case ConsoleList::Room: return column_room_;
    case ConsoleList::Progress: return column_progress_;
    case ConsoleList::Music: return column_music_;
  }
  return 0;
}

// Finds or makes the group of a column, counted from 1, and attaches it to the list's names group
// on every call, because FreshShow and MoveList detach columns. Column 3 lies at twice
// RECORD_WIDTH whatever the scroll; it is the names group that moves.
host::Object Cheater::Column(ConsoleList list, int column) {
  const std::string name = "cheater_" + ListName(list) + "_column_" + std::to_string(column);
  host::Object group = scene[name];
  if (!group.Exists()) group = scene.Create(host::Kind::Group, name).SetActive(false);
  return group.SetX(RECORD_WIDTH * (column - 1)).AttachTo("cheater_" + ListName(list) + "_names");
}

// `number` counts from 1 through the whole list, not within the column. Records are found by that
// number and used again by later fills, so a handler or colour that the entry leaves unset stays
// as an earlier fill left it.
void Cheater::ShowRecord(ConsoleList list, int number, int column, const Entry& entry) {
  const std::string stem = ListName(list) + "_" + std::to_string(number);
  const double half_width = list == ConsoleList::Music ? MUSIC_HALF_WIDTH : RECORD_HALF_WIDTH;
  host::Object sprite = scene["spr_cheater_" + stem];
  host::Object text = scene["txt_cheater_" + stem];
  // A handle to a missing object still knows its name, which the copy of the template then takes.
  if (!sprite.Exists()) {
    sprite = scene[RECORD_SPRITE].CopyAs(sprite.Name()).SetScale({half_width, RECORD_HALF_HEIGHT});
    sprite.SetAlpha(1).SetVisible(true).SetActive(false).SetInput(true);
  }
  if (!text.Exists()) {
    text = scene[RECORD_TEXT].CopyAs(text.Name()).SetX(-half_width);
    text.SetVisible(true).SetActive(false).SetInput(false);
  }
  // The line within the column: the entry numbered LINE_MAX_COUNT + 1 in column 2 gets 0, the top
  // line.
  const double y = ((number - 1) - (column - 1) * LINE_MAX_COUNT) * LINE_HEIGHT;
  sprite.SetY(y);
  text.SetY(y).SetText(entry.text);
  if (entry.press) sprite.OnPress(entry.press);
  if (entry.enter || entry.leave) sprite.OnHover(entry.enter, entry.leave);
  if (entry.red) sprite.Set(Property::Red, *entry.red);
  if (entry.green) sprite.Set(Property::Green, *entry.green);
  if (entry.blue) sprite.Set(Property::Blue, *entry.blue);
  const std::string column_name = Column(list, column).Name();
  sprite.AttachTo(column_name);
  text.AttachTo(column_name);
}

// Takes a list back to its first column, for an opening without a shift. The offset, the left
// arrow and the position of the names group have to be reset together, or the next scroll would
// start from a mismatch.
void Cheater::FreshShow(ConsoleList list) {
  const std::string name = ListName(list);
  (list == ConsoleList::Room ? column_room_ : list == ConsoleList::Progress ? column_progress_ : column_music_) = 0;
  scene["obj_cheater_" + name + "_arrow_left"].SetVisible(false).SetInput(false);
  scene["cheater_" + name + "_names"].SetX(0);
  // Detaches the groups from COLUMN_MAX_COUNT on, up to the first number that has none. The fill
  // that follows attaches again those it needs.
  for (int column = COLUMN_MAX_COUNT;; ++column) {
    const host::Object group = scene["cheater_" + name + "_column_" + std::to_string(column)];
    if (!group.Exists()) break;
    group.Detach();
  }
}

// `shift` is the number of columns scrolled out to the left, and `count` the column being filled.
// With a shift of 1 the loop starts at entry LINE_MAX_COUNT + 1, which is past the end of column
// 1, so `count` becomes 2 before the first record is drawn.
void Cheater::FillEntries(ConsoleList list, int shift, const std::vector<Entry>& entries) {
  const int last = static_cast<int>(entries.size());
  int count = shift;
  bool stopped = false;
  for (int i = shift * LINE_MAX_COUNT + 1; i <= last; ++i) {
    if (i > count * LINE_MAX_COUNT) {
      // The fill ends when COLUMN_MAX_COUNT columns are full and more than one entry is still to
      // come; the right arrow is then offered.
      if (count == shift + COLUMN_MAX_COUNT && i < last) {
        stopped = true;
        break;
      }
      ++count;
    }
    ShowRecord(list, i, count, entries[i - 1]);
  }
  scene["obj_cheater_" + ListName(list) + "_arrow_right"].SetVisible(stopped).SetInput(stopped);
}

void Cheater::ShowRoomsList(std::optional<int> shift) {
  // No shift means a fresh opening. MoveList passes its offset, even 0, and so keeps the scroll
  // that it manages itself.
  if (!shift) FreshShow(ConsoleList::Room);
  std::vector<Entry> entries;
  for (const ModuleRow& row : cmn.game.rooms) {
    Entry entry{.text = row.name};
    // The prefix decides which channel stays full: green for "ho", blue for "mg", neither for
    // "rm". Other rooms leave the colours unset.
    const std::string prefix = PrefixOf(row.name);
    if (prefix == "ho") {
      entry.blue = 0.95;
      entry.green = 1.0;
    } else if (prefix == "mg") {
      entry.blue = 1.0;
      entry.green = 0.95;
    } else if (prefix == "rm") {
      entry.blue = 0.95;
      entry.green = 0.95;
    }
    // The room's name is copied into the handler, which runs long after this loop. The list is
    // open when one of its records is pressed, so ButtonDown closes it.
    entry.press = [this, room = row.name] {
      cmn.room.GotoRoom(room);
      ButtonDown(ConsolePanel::Room);
    };
    const int number = static_cast<int>(entries.size()) + 1;
    // This must equal the name that ShowRecord builds from the same number, because the hover
    // handlers look the sprite up by it later.
    const std::string sprite = "spr_cheater_room_" + std::to_string(number);
    entry.enter = [this, sprite] {
      cmn.cursors.SetCursor(CURSOR_HAND);
      scene[sprite].Set(Property::Red, 0);
    };
    entry.leave = [this, sprite] {
      cmn.cursors.SetCursor(CURSOR_DEFAULT);
      scene[sprite].Set(Property::Red, 1);
    };
    entries.push_back(std::move(entry));
  }
  FillEntries(ConsoleList::Room, shift.value_or(0), entries);
}

void Cheater::ShowMusicList(std::optional<int> shift) {
  if (!shift) FreshShow(ConsoleList::Music);
  // The first column is built anew from the sounds of the moment.
  const host::Object first = scene["cheater_music_column_1"];
  if (first.Exists()) first.Delete();
  std::vector<Entry> entries;
  for (const Channel channel : {Channel::Sfx, Channel::Env, Channel::MusEnv}) {
    // The channels run on in one numbering, so a column can hold sounds of several channels. These
    // entries have a text and no handlers.
    for (const std::string& path : cmn.audio.GetAudio(channel)) entries.push_back({.text = path});
  }
  FillEntries(ConsoleList::Music, shift.value_or(0), entries);
}

void Cheater::MoveList(ConsoleList list, int direction) {
  // A reference to the stored offset, so the change is there for the fill below and for
  // ProgressMouseOver, which reads it later.
  int& offset = list == ConsoleList::Room       ? column_room_
                : list == ConsoleList::Progress ? column_progress_
                                                : column_music_;
  offset += direction;
  switch (list) {
    case ConsoleList::Room: ShowRoomsList(offset); break;
    case ConsoleList::Progress: ShowProgress(offset); break;
    case ConsoleList::Music: ShowMusicList(offset); break;
  }
  const std::string name = ListName(list);
  // The names group slides left by one RECORD_WIDTH for each scrolled column, which brings column
  // offset + 1 to the left edge.
  scene["cheater_" + name + "_names"].SetX(-RECORD_WIDTH * offset);
  // The column that has just left the view. Going right from 0 to 1 it is column 1; going left
  // from 1 to 0 it is COLUMN_MAX_COUNT + 1, which was the last one showing.
  const int gone = direction > 0 ? offset : offset + COLUMN_MAX_COUNT + 1;
  const host::Object column = scene["cheater_" + name + "_column_" + std::to_string(gone)];
  if (column.Exists()) column.Detach();
  scene["obj_cheater_" + name + "_arrow_left"].SetVisible(offset != 0).SetInput(offset != 0);
}

// The progress panel.

bool Cheater::HasLevelDescription() const { return !cmn.game.progress_names_room.empty(); }

// Gives the index of the first undone event, or of the last event when all are done, so a caller
// who needs to tell these apart must look at the record too. A level without events gives 0, which
// is no valid index; check HasLevelDescription before using it.
std::size_t Cheater::ProgressFind() const {
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!cmn.progress.Record(events[i].event).done) return i;
  }
  return events.empty() ? 0 : events.size() - 1;
}

std::string Cheater::ProgressFindName() const {
  return HasLevelDescription() ? cmn.game.progress_names_room[ProgressFind()].event : std::string();
}

// Marks the undone events from `first` to `last`, both included. With no `first`, or one beyond
// `last`, nothing is marked, but the room's handlers still run.
void Cheater::ProgressExecute(std::optional<std::size_t> first, std::size_t last) {
  if (!HasLevelDescription()) return;
  // Lives to the end of the method, so the flag is also up while the room's handlers run below.
  const Marking marking(cmn, is_progress_executing_now);
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  if (first && *first <= last) {
    for (std::size_t j = *first; j < events.size() && j <= last; ++j) {
      ProgressRecord& record = cmn.progress.Record(events[j].event);
      // Events already done are passed over, so their subscribers are not queued a second time.
      if (record.done) continue;
      record.done = true;
      cmn.events.AddSubscribersToQueue(events[j].event);
    }
  }
  if (currentroom_.empty()) currentroom_ = cmn.room.GetCurrentRoom();
  // Called once, after the loop, so the handlers find the whole range marked and not just a part
  // of it.
  cmn.events.CallRoomEventHandlers(currentroom_);
}

void Cheater::ProgressStep() {
  if (!HasLevelDescription()) return;
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  const std::size_t first = ProgressFind();
  // ProgressFind gives the last index both when that event is undone and when nothing is, so the
  // record decides. With everything done, the empty `first` makes ProgressExecute do no more than
  // run the room's handlers.
  const bool all_done = cmn.progress.Record(events[first].event).done;
  ProgressExecute(all_done ? std::nullopt : std::optional(first), first);
}

void Cheater::PressRecord(std::size_t event_index) {
  // Marks everything from the first undone event up to the pressed one: if the third is the first
  // undone, pressing the fifth marks three, four and five. Pressing a done event that lies before
  // the first undone one marks nothing.
  ProgressExecute(ProgressFind(), event_index);
  ButtonDown(ConsolePanel::Progress);
}

// Three numbers run side by side: i is the event's place in the level, r is i less the done events
// skipped in this fill, and n is the record's number on screen. With events 1 and 2 done and
// hidden, event 3 has r = 1 and is drawn as record 1.
void Cheater::ShowProgress(std::optional<int> shift) {
  const int s = shift.value_or(0);
  if (!shift) FreshShow(ConsoleList::Progress);
  const std::vector<ProgressRow>& events = cmn.game.progress_names_room;
  const int length = static_cast<int>(events.size());
  int count = s;
  int start = s * LINE_MAX_COUNT + 1;
  int base = 0;
  // A scrolled fill starts further on by the number of hidden events. With 2 of them and s = 1, it
  // starts at event LINE_MAX_COUNT + 3, whose record number is LINE_MAX_COUNT + 1, the top of
  // column 2.
  if (!is_show_done_ && s > 0) {
    base = done_amount_;
    start += base;
  }
  int skipped = 0;
  bool stopped = false;
  bool reached_end = true;
  for (int i = start; i <= length; ++i) {
    const int r = i - skipped;
    if (r - base > count * LINE_MAX_COUNT) {
      if (count == s + COLUMN_MAX_COUNT) {
        stopped = true;
        reached_end = false;
        break;
      }
      ++count;
    }
    const std::string& event = events[i - 1].event;
    const bool done = cmn.progress.Record(event).done;
    if (done && !is_show_done_) {
      ++skipped;
      continue;
    }
    const int n = r - base;
    const host::Color tint = ProgressTint(event, done);
    // The press handler keeps the event's index, from 0, while the hover handlers keep the
    // record's number. The two drift apart as soon as done events are hidden, so they must not be
    // swapped.
    ShowRecord(ConsoleList::Progress, n, count,
               {.text = event,
                .press = [this, i] { PressRecord(static_cast<std::size_t>(i - 1)); },
                .enter = [this, n] { ProgressMouseOver(n, 0); },
                .leave = [this, n] { ProgressMouseOver(n, 1); },
                .red = tint.r,
                .green = tint.g,
                .blue = tint.b});
  }
  // A fill that skips nothing leaves the earlier count standing, since the next scrolled fill
  // needs it to find its start.
  if (skipped != 0) done_amount_ = skipped;
  if (!is_show_done_ && done_amount_ != 0 && reached_end) {
    // Records left over from a fill that listed the done events too.
    for (int n = length - done_amount_ + 1; n <= length; ++n) {
      for (const char* kind : {"spr", "txt"}) {
        const host::Object record = scene[std::string(kind) + "_cheater_progress_" + std::to_string(n)];
        if (record.Exists()) record.Detach();
      }
    }
  }
  scene["obj_cheater_progress_arrow_right"].SetVisible(stopped).SetInput(stopped);
}

void Cheater::ProgressCheckDown() {
  is_show_done_ = !is_show_done_;
  scene[CHECK_LABEL].SetText(is_show_done_ ? "hide done" : "show done");
  // Called without a shift, because hiding or listing done events renumbers the records and the
  // old scroll position no longer fits.
  ShowProgress();
}

// Tints every record from the top of the first visible column down to the one under the pointer,
// which previews what a press would mark. Entering multiplies by 0.75 and leaving by 1 / 0.75, so
// 0.8 goes to 0.6 and back; each enter needs a leave over the same range to restore the colours.
void Cheater::ProgressMouseOver(int name_number, int color_value) {
  cmn.cursors.SetCursor(color_value == 0 ? CURSOR_HAND : CURSOR_DEFAULT);
  const double factor = color_value == 0 ? HOVER_DARKEN : 1 / HOVER_DARKEN;
  for (int n = LINE_MAX_COUNT * column_progress_ + 1; n <= name_number; ++n) {
    const host::Object sprite = scene["spr_cheater_progress_" + std::to_string(n)];
    if (!sprite.Exists()) continue;
    const host::Color color = sprite.GetColor();
    sprite.SetColor({color.r * factor, color.g * factor, color.b * factor});
  }
  // The left arrow changes with them, as a press also marks undone events in the columns scrolled
  // out to the left.
  scene[PROGRESS_LEFT_ARROW_PICTURE].Set(Property::Red, color_value == 0 ? 0 : 1);
}

void ReloadConsole(Hub& cmn) {
  // The old console is taken down in every build, before the check below. Destroy comes before the
  // release because handlers in the scene still capture the console.
  if (Cheater* old = cmn.cheater()) old->Destroy();
  cmn.ReplaceConsole(nullptr);
  if (!cmn.engine.platform.IsCheatBuild()) return;
  cmn.scene.Load(CONSOLE_PATH);
  // The scene has to be loaded by now, since Init looks up its objects. The console is installed
  // before Init runs, so cmn.cheater() already gives the new one during it.
  cmn.ReplaceConsole(std::make_unique<Cheater>(cmn));
  cmn.cheater()->Init();
}

}  // namespace casebook
