/*
 * Runs a hunt for hidden pieces, one task after another in the order of `SECRET_TASKS`.
 * `MorphingSecretLoad` clears away what is taken and picks the current task, and `StartMorhpTask`
 * shows its card or sets the room's pieces turning between disguise and piece. A press leads
 * through the pick-up effect to `CheckSecretMorphStage`, which gives a new hint, moves to the next
 * task or ends the hunt. The saved record holds the task, the taken flags and the times, while
 * `pressed_` keeps a piece that is being picked up out of the cycle.
 */
#include "game/rules/secret_hunt.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "game/rules/tutorial_control.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook {
namespace {

using host::Curve;
constexpr host::Property ALPHA = host::Property::Alpha;
constexpr double CROSS_FADE_TIME = 0.5;
// Several steps treat this task differently, so the order of `SECRET_TASKS` matters.
const std::string LAST_TASK = SECRET_TASKS.back().name;
const std::string FIRST_PIECE_PAGE = "tutorial_page_5_secret";
const std::string FIRST_TASK_DONE_PAGE = "tutorial_page_6_secret";
const std::string COUNTER_TEXT = "txt_int_morph_secret_counter";

// From 1.5 to 3 seconds, in tenths.
double DrawPhaseTime(host::Random& random) { return random.Between(15, 30) / 10.0; }

// In each cross-fade the piece leads: it comes in quickly and the disguise goes out quickly, and it goes out slowly
// while the disguise comes in slowly. The two have different outlines, and at an even cross-fade the disguise's rim
// shows half through round the piece.
constexpr Curve PIECE_IN = Curve::EaseOut;
constexpr Curve PIECE_OUT = Curve::EaseIn;

// Stays at `from` for a time, and then cross-fades to the opposite along `curve`.
std::vector<host::Key> HoldAndTurn(double from, double hold_time, Curve curve) {
  // From 0 with a hold of 2 s, the value stays 0 until 2 s and reaches 1 at 2.5 s. `1 - from` is
  // the opposite only for a `from` of 0 or 1.
  return {{0, Curve::Linear, from}, {hold_time, Curve::Linear, from}, {hold_time + CROSS_FADE_TIME, curve, 1 - from}};
}

// The parts get no leading zeros.
std::string FormatTime(double seconds) {
  const ClockTime time = SplitTime(seconds);
  return std::to_string(time.hours) + ":" + std::to_string(time.minutes) + ":" + std::to_string(time.seconds);
}

}  // namespace

struct SecretHunt::Piece {
  std::string room;
  std::string task;
  int number;  // From 1.

  // Room "rm_x", task "t" and number 2 give "x_t_2", so the sprite is "spr_x_t_2" and its disguise
  // "spr_x_t_2_morph". The scene's objects have to follow this pattern.
  std::string Stem() const { return GetObjectName(room) + "_" + task + "_" + std::to_string(number); }
  std::string Sprite() const { return "spr_" + Stem(); }
  std::string Disguise() const { return Sprite() + "_morph"; }
};

void SecretHunt::ResetSecretroom() {
  SecretRecord& hunt = cmn.ox_global.secret;
  // Fields that are not named here go back to their defaults, and so would a field added later.
  // The new value is complete before the old one is overwritten.
  hunt = {.game = hunt.game, .best_time = hunt.best_time, .achiev = hunt.achiev};
}

// Only prepares the pieces: they stay invisible and deaf to presses until `Reveal` turns their
// input on. The handlers hold copies of the piece, since the loop's own is gone by then.
void SecretHunt::SecretroomhAddObj(const std::string& room, const std::string& task, int pieces) {
  for (int number = 1; number <= pieces; ++number) {
    const Piece piece{room, task, number};
    scene[piece.Sprite()]
        .SetAlpha(0)
        .SetInput(false)
        .OnPress([this, piece] { GetSecretMorph(piece); })
        .OnHover([this] { cmn.cursors.SetCursor(CURSOR_GET); }, [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); });
  }
}

// Makes the first task that is not done the current one. The deletion comes before the check, so
// the pieces already taken of that unfinished task disappear as well.
void SecretHunt::MorphingSecretLoad() {
  for (const SecretTask& task : SECRET_TASKS) {
    DeleteMorphSecretDone(task.name);
    if (!cmn.progress.IsEventDone(SecretEvent(task.name))) {
      cmn.ox_global.secret.curren_task = task.name;
      return;
    }
  }
}

void SecretHunt::StartMorhpTask() {
  SecretRecord& hunt = cmn.ox_global.secret;
  if (hunt.curren_task.empty()) return;  // Every task is done.
  if (!cmn.progress.IsEventStart(SecretEvent(hunt.curren_task))) {
    cmn.interface.SecretCardShow(hunt.curren_task);
    return;
  }
  // Done at every call, so that each room's pieces start to turn; what follows the next line is
  // for the start of the hunt only.
  SrartMorphItemSecret();
  // Sets the flag and reads its old value in one go, so the timer and the counter are started
  // once. `ResetSecretroom` keeps this flag.
  if (std::exchange(hunt.game, true)) return;
  cmn.interface.SecretStartTimer();
  cmn.interface.SecretCounterShow();
  cmn.interface.UpdateProgressPanel();
}

void SecretHunt::SrartMorphItemSecret() {
  const std::string room = cmn.room.GetCurrentRoom();
  const std::string task = cmn.ox_global.secret.curren_task;
  MakeSecretHint(room, task);
  cmn.interface.SecretCounterUpdate(task);
  for (const Piece& piece : Pieces(room, task, /*taken=*/false)) MorphItemMorphingSecret(piece);
}

void SecretHunt::ChangeStage() {
  const bool page_is_due = IsPageDue(FIRST_TASK_DONE_PAGE);
  if (page_is_due && cmn.ox_global.IsOn(Help::Tutorial)) {
    cmn.tutorial.TutorialShow(FIRST_TASK_DONE_PAGE);  // Its closing changes the stage.
    return;
  }
  // Has to come first, as it moves `curren_task` on, which the check for the last task then reads.
  MorphingSecretLoad();
  // So a player who has the tutorial switched off must find all eight cubes.
  if (!page_is_due) {
    const bool last = cmn.ox_global.secret.curren_task == LAST_TASK;
    scene[COUNTER_TEXT].SetAlpha(last ? 0 : 1);
    if (last) StartLastStage();
  }
  StartMorhpTask();
}

std::vector<SecretHunt::Piece> SecretHunt::Pieces(const std::string& room, const std::string& task, bool taken) const {
  std::vector<Piece> pieces;
  // Rooms outside the hunt have no pieces, and leave before the saved record is asked about them.
  if (std::ranges::count(SECRET_ROOMS, room) == 0) return pieces;
  int number = 0;
  for (const bool flag : cmn.ox_global.secret.Pieces(room, task)) {
    // Counts the flags that are passed over too, so a number always matches the flag's position.
    ++number;
    if (flag == taken) pieces.push_back({room, task, number});
  }
  return pieces;
}

// True only while the tutorial is unfinished and has this page, not yet shown. Without a saved
// tutorial state no page is due.
bool SecretHunt::IsPageDue(const std::string& page) const {
  const TutorialState* tutorial = cmn.ox_global.FindTutorial(ProgressType::Secret);
  if (!tutorial || cmn.progress.IsEventDone(TutorialEvent(ProgressType::Secret))) return false;
  const auto found = tutorial->pages.find(page);
  return found != tutorial->pages.end() && !found->second.shown;
}

void SecretHunt::MakeSecretHint(const std::string& room, const std::string& task) {
  std::vector<Piece> left = Pieces(room, task, /*taken=*/false);
  for (const char* other : SECRET_ROOMS) {
    // The given room has priority; after it the first room in the list with a piece left is used,
    // and the remaining rounds do nothing. With no piece left anywhere, the hint names no object
    // and stays in the given room.
    if (left.empty()) left = Pieces(other, task, /*taken=*/false);
  }
  cmn.hints.Set(SecretEvent(task), {.type = HintType::GetSecret,
                                    .get_obj = left.empty() ? "" : left.front().Sprite(),
                                    .room = left.empty() ? room : left.front().room});
}

// Starts one round of the cycle: the disguise holds for 1.5 to 3 s and cross-fades to the piece in
// 0.5 s, `Reveal` holds the piece for a newly drawn time, and `TurnBack` fades back and calls this
// again.
void SecretHunt::MorphItemMorphingSecret(const Piece& piece) {
  // A piece is marked as taken only when its pick-up effect ends. Until then `Pieces` still lists
  // it, and without the second check a restart of the room's cycle would disturb the effect.
  if (!scene[piece.Sprite()].Exists() || pressed_.contains(piece.Sprite())) return;
  const double time = DrawPhaseTime(cmn.engine.random);
  scene[piece.Sprite()].SetAlpha(0).SetInput(false).Animate(ALPHA, HoldAndTurn(0, time, PIECE_IN));
  // Only the disguise's animation carries the callback, so the next phase starts once and not
  // twice.
  scene[piece.Disguise()].SetAlpha(1).Animate(ALPHA, HoldAndTurn(1, time, PIECE_IN), [this, piece] { Reveal(piece); });
}

void SecretHunt::Reveal(const Piece& piece) {
  const double time = DrawPhaseTime(cmn.engine.random);
  // From 1 to 1 nothing visible changes: here and on the disguise the animation only measures the
  // time. The piece can be pressed from now until `TurnBack`.
  scene[piece.Sprite()].SetAlpha(1).SetInput(true).AnimateTo(ALPHA, 1, time);
  scene[piece.Disguise()].SetAlpha(0).AnimateTo(ALPHA, 0, time, Curve::Linear, [this, piece] { TurnBack(piece); });
}

void SecretHunt::TurnBack(const Piece& piece) {
  scene[piece.Sprite()].SetInput(false).AnimateTo(ALPHA, 0, CROSS_FADE_TIME, PIECE_OUT);
  scene[piece.Disguise()].AnimateTo(ALPHA, 1, CROSS_FADE_TIME, PIECE_OUT,
                                    [this, piece] { MorphItemMorphingSecret(piece); });
}

void SecretHunt::GetSecretMorph(const Piece& piece) {
  pressed_.insert(piece.Sprite());
  cmn.interface.BBTHide();  // What the bar said, of a badge perhaps, is stale once the next piece is found.
  cmn.tutorial.TutorialShow(FIRST_PIECE_PAGE);
  // Both fades have to stop, or the cycle would go on changing alpha against the pick-up effect's
  // own fade.
  scene[piece.Sprite()].StopAnimation(ALPHA);
  scene[piece.Disguise()].StopAnimation(ALPHA);
  // The pick-up effect sounds as the piece is taken.
  cmn.effects.PlayEffectHO(piece.Sprite(), [this, piece] {
    // Comes before the counter, the panel and the stage check, so that they count this piece.
    SetDoneSecretMorph(piece);
    cmn.interface.SecretCounterUpdate(piece.task);
    cmn.interface.UpdateProgressPanel();
    CheckSecretMorphStage(piece);
  });
}

void SecretHunt::CheckSecretMorphStage(const Piece& piece) {
  // The count covers the whole task and not just this room, so the last piece may be found
  // anywhere.
  if (cmn.ox_global.secret.CountTaken(piece.task) < SecretRecord::CountAll(piece.task)) {
    MakeSecretHint(piece.room, piece.task);
    return;
  }
  // Marked before `ChangeStage`, which looks for the first task that is not done and would
  // otherwise choose this one again.
  cmn.progress.SetEventDone(SecretEvent(piece.task));
  cmn.interface.UpdateProgressPanel();
  if (piece.task == LAST_TASK) {
    WinSecretRoom();
  } else {
    ChangeStage();
  }
}

void SecretHunt::SetDoneSecretMorph(const Piece& piece) {
  // Numbers start at 1 and flags at 0. `at` throws for a number outside the range instead of
  // writing past the end.
  cmn.ox_global.secret.Pieces(piece.room, piece.task).at(piece.number - 1) = true;
  if (piece.task == LAST_TASK) return;  // The cubes that are out of play stay in their disguise.
  for (const std::string& object : {"obj_" + piece.Stem(), piece.Sprite(), piece.Disguise()}) scene[object].Delete();
}

void SecretHunt::DeleteMorphSecretDone(const std::string& task) {
  for (const char* room : SECRET_ROOMS) {
    // The flags are set already; the call is made to delete the objects, which a freshly loaded
    // scene has again. `Pieces` returns a copy, so the loop does not walk over the flags being
    // written.
    for (const Piece& piece : Pieces(room, task, /*taken=*/true)) SetDoneSecretMorph(piece);
  }
}

// Keeps one cube in play, drawn from all rooms, and marks the rest as taken. The task is then one
// short of its full count, so finding that cube completes it through the usual check.
void SecretHunt::StartLastStage() {
  // Both ends of the range can be drawn, hence the size less one.
  const std::string kept_room = SECRET_ROOMS.at(cmn.engine.random.Between(0, SECRET_ROOMS.size() - 1));
  const int kept_number = cmn.engine.random.Between(1, SECRET_TASKS.back().pieces);
  for (const char* room : SECRET_ROOMS) {
    for (const Piece& piece : Pieces(room, LAST_TASK, /*taken=*/false)) {
      if (piece.room != kept_room || piece.number != kept_number) SetDoneSecretMorph(piece);
    }
  }
}

void SecretHunt::WinSecretRoom() {
  SecretRecord& hunt = cmn.ox_global.secret;
  // Adds this hunt's badges to those of earlier hunts; none that was earned before is lost.
  for (const SecretBadge& badge : SECRET_BADGES) hunt.achiev.*badge.flag |= hunt.achiev_temp.*badge.flag;
  // 0 stands for no time yet, so a first win always sets the record. After a best of 300, a hunt
  // of 250 replaces it and one of 320 does not.
  if (hunt.best_time == 0 || hunt.curr_time < hunt.best_time) hunt.best_time = hunt.curr_time;
  // Built after the record is updated, so a new best appears in both fields.
  const Event_SecretRoom_Won won{.time = FormatTime(hunt.curr_time), .best_time = FormatTime(hunt.best_time)};

  cmn.interface.SecretPauseTimer();
  cmn.interface.SecretCounterHide();
  cmn.achievements.CheckGiveCustomAchiev("getsecretroom");
  CommonRecord& common = cmn.ox_global.progress[ProgressType::Secret].common;
  common.gamewin = true;
  common.gamestart = false;
  // Sent last, so whoever receives it finds the badges, the times and the flags settled.
  cmn.engine.bus.Send(won);
}

}  // namespace casebook
