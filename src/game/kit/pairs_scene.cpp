/*
 * Lets the player open covers in pairs, keeps the matching ones open and closes the others, then
 * offers a prize. The cover methods turn a way of moving into three step lists (open, close, lie
 * open), which AddCover files under the cover's object name. PressCover plays the opening and then
 * begins, completes or breaks a couple, depending on the half-open one in the saved state. The
 * panel is told of each change, while Draw rebuilds the covers and the panel from that state on
 * entry.
 */
#include "game/kit/pairs_scene.h"

#include <vector>

#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

using host::Curve;

constexpr double SLIDE_TIME = 0.4;
// From the press, however long a cover's own animation is.
constexpr double OPEN_TIME = 0.5;

}  // namespace

// In the order in which they were begun. Only the last can be half open.
struct PairsScene::Couples {
  // The two lists run in parallel, one entry for each couple, and must be pushed and popped
  // together. With kinds {{"cup", "cup"}, {"key"}}, OpenKind gives "key" and Complete gives 2 - 1
  // = 1.
  std::vector<std::vector<std::string>> kinds;
  std::vector<std::vector<std::string>> covers;

  std::string OpenKind() const { return !kinds.empty() && kinds.back().size() == 1 ? kinds.back().front() : ""; }
  int Complete() const { return static_cast<int>(kinds.size()) - (OpenKind().empty() ? 0 : 1); }

  template <class A>
  void Fields(A& a) {
    a("couples", kinds);
    a("name_task_objects", covers);
  }
};

PairsScene::PairsScene(HoFrame& frame) : HoScene(frame), panel_(cmn, frame.Key()) {
  music = {.starts_on_leaving = false, .stops_all = false};
}

void PairsScene::SlidingCover(NameView kind, int number, host::Vec2 closed, host::Vec2 open) {
  const std::string cover = CoverOf(kind, number);
  AddCover(kind, number,
           {.kind = std::string(kind),
            .open = {OpeningSound(/*cut=*/true), Glide(cover, closed, open, SLIDE_TIME, Curve::EaseInOut)},
            .close = {Glide(cover, open, closed, SLIDE_TIME, Curve::EaseInOut)},
            .lie_open = {MoveTo(cover, open)}});
}

void PairsScene::TurningCover(NameView kind, int number, double open) {
  const std::string cover = CoverOf(kind, number);
  AddCover(kind, number,
           {.kind = std::string(kind),
            .open = {OpeningSound(/*cut=*/false), Rotate(cover, 0, open, SLIDE_TIME, Curve::EaseInOut)},
            .close = {Rotate(cover, open, 0, SLIDE_TIME, Curve::EaseInOut)},
            .lie_open = {Set(cover, host::Property::Angle, open)}});
}

// The look is read when the step runs, not when it is made. With `cut`, a sound still playing from
// an earlier cover is stopped before it starts again; an empty name means silence.
Step PairsScene::OpeningSound(bool cut) {
  return [this, cut] {
    if (cover_look.opening_sound.empty()) return;
    if (cut) cmn.audio.StopAudio(Channel::Sfx, cover_look.opening_sound);
    cmn.audio.PlayAudio(Channel::Sfx, cover_look.opening_sound);
  };
}

// At rest a cover is the first frame of one of its two animations: the opening one while closed,
// the closing one while open. Each movement therefore begins by setting the rest look it starts
// from, plays its sequence, and ends by swapping to the other animation, rewound.
void PairsScene::AnimatedCover(NameView kind, int number, NameView opening, NameView closing) {
  const auto rest_as = [](const std::string& shown, const std::string& hidden) {
    return Steps{Rewind(shown), Show(shown), Hide(hidden)};
  };
  const Steps closed = rest_as(Anm(opening), Anm(closing));
  const Steps open = rest_as(Anm(closing), Anm(opening));
  AddCover(kind, number,
           {.kind = std::string(kind),
            .open = closed + Steps{OpeningSound(/*cut=*/false), Play(Anm(opening), opening)} + open,
            .close = open + Steps{Play(Anm(closing), closing)} + closed,
            .lie_open = open});
}

// The panel is drawn on entry through the handler set here, so a scene without this call would
// never draw its state.
void PairsScene::Prize(NameView task) {
  prize_ = task;
  Line({.name = prize_, .hint = {{Spr(prize_)}}});
  OnPress(Spr(prize_), {[this] { TakePrize(); }});
  BindCursor(cmn, Spr(prize_), CURSOR_GET);

  OwnPanel(panel_.Name(), "int_taskpanel_impl");
  OnEnter({[this] { Draw(); }});
}

void PairsScene::AddCover(NameView kind, int number, const Cover& cover) {
  const std::string object = CoverOf(kind, number);
  // The hint for a cover names its partner too, so the numbers within a kind have to be 1 and 2.
  const std::string partner = CoverOf(kind, number == 1 ? 2 : 1);
  covers_[object] = cover;
  // The line's name, such as "cup_1", has to match the one that CompleteCouple passes to Find.
  Line({.name = cover.kind + "_" + std::to_string(number), .hint = {{object, partner}}});
  OnPress(object, {[this, object] { PressCover(object); }});
  BindCursor(cmn, object, CURSOR_HAND);
}

std::string PairsScene::CoverOf(NameView kind, int number) const { return Spr(kind, number) + "_cover"; }

// Six covers make three couples. A half-open couple still counts as left, because Complete leaves
// it out.
int PairsScene::CouplesLeft() { return static_cast<int>(covers_.size()) / 2 - State<Couples>().Complete(); }

void PairsScene::PressCover(const std::string& cover) {
  // The lock is one switch, and a tutorial page that ends its fade may have lifted it.
  if (turning_) return;
  // The cover opens before the match is judged, so the player also sees what lies under a wrong
  // one.
  Run(covers_.at(cover).open);
  const std::string open_kind = State<Couples>().OpenKind();
  if (open_kind.empty()) {
    BeginCouple(cover);
  } else if (open_kind == covers_.at(cover).kind) {
    CompleteCouple(cover);
  } else {
    BreakCouple(cover);
  }
  // While a matching couple is still opening, this keeps its kind, since the state is completed
  // only later; `collect` then clears it. After a wrong pair it becomes empty at once.
  Record().choose = State<Couples>().OpenKind();
}

// The flag is raised as the first step and lowered as the last, so PressCover ignores presses for
// the whole run even if the lock itself is lifted early.
Step PairsScene::Turn(const Steps& steps) {
  return Locked(Steps{[this] { turning_ = true; }} + steps + Steps{[this] { turning_ = false; }});
}

void PairsScene::BeginCouple(const std::string& cover) {
  const std::string& kind = covers_.at(cover).kind;
  Couples& couples = State<Couples>();
  couples.kinds.push_back({kind});
  couples.covers.push_back({cover});
  panel_.ShowHalf(kind);
  panel_.ShowTab(PairsPanel::Tab::FindMatch);
  // The first of a couple holds nothing up: the next press may come while it is still opening.
  Run({NoInput(cover)});
}

// The couple stays half open in the record until the cover has opened and both things are found.
void PairsScene::CompleteCouple(const std::string& cover) {
  const std::string& kind = covers_.at(cover).kind;
  // Fetches the state anew, as it runs half a second after the press. The second Find is silent so
  // that the couple makes one sound.
  const Step collect = [this, cover, kind] {
    Couples& couples = State<Couples>();
    couples.kinds.back().push_back(kind);
    couples.covers.back().push_back(cover);
    Record().choose.clear();
    Find(Spr(kind, 1), kind + "_1");
    Find(Spr(kind, 2), kind + "_2", {.no_sound = true});
  };
  // The couple being completed is still half open here and counts as left, so 1 means that it is
  // the last.
  if (CouplesLeft() == 1) Offer(Spr(prize_));
  panel_.ShowTab(PairsPanel::Tab::None);
  // The couple is collected at 0.5 s and the shadows meet at 0.7 s, so the callback below already
  // counts it as complete. In the 0.2 s between, the player may open another cover or take the
  // prize, which is why the callback checks for both.
  Run({NoInput(cover), Turn({Wait(OPEN_TIME), collect})});
  panel_.JoinHalves(kind, [this] {
    // The lock has lifted before they meet, so the player may be a move ahead by now.
    if (Record().choose.empty()) panel_.ShowCounter(CouplesLeft());
    if (CouplesLeft() == 0 && !IsFound(prize_)) {
      panel_.ShowPrize(prize_, true);
      panel_.ShowTab(PairsPanel::Tab::TakePrize);
    }
  });
}

void PairsScene::BreakCouple(const std::string& cover) {
  Couples& couples = State<Couples>();
  // Copied, because the pop below destroys the string in the list. The second cover was never put
  // into the state, so only the first has to be taken out.
  const std::string first = couples.covers.back().front();
  couples.kinds.pop_back();
  couples.covers.pop_back();
  panel_.DropHalf(covers_.at(first).kind);
  panel_.ShowCounter(CouplesLeft());
  panel_.ShowTab(couples.Complete() > 0 ? PairsPanel::Tab::None : PairsPanel::Tab::Rules);
  // Only the first cover had lost its input, so only it gets it back. After the pause both close
  // side by side, and the last wait of 0.4 s keeps the presses out while they do.
  Run({Input(first), Turn({Wait(cover_look.wrong_pair_shown), Sound("aud_clk_wrong"),
                           Meanwhile(covers_.at(first).close), Meanwhile(covers_.at(cover).close), Wait(SLIDE_TIME)})});
}

void PairsScene::TakePrize() {
  Find(Spr(prize_), prize_);
  panel_.ShowPrize(prize_, false);
  panel_.ShowTab(PairsPanel::Tab::None);
}

void PairsScene::Draw() {
  const Couples couples = State<Couples>();
  // Puts the opened covers in their open look without sound or movement, including the single
  // cover of a half-open couple.
  for (const auto& opened : couples.covers) {
    for (const std::string& cover : opened) Run(Steps{NoInput(cover)} + covers_.at(cover).lie_open);
  }
  if (CouplesLeft() == 0) Offer(Spr(prize_));
  panel_.Draw(CouplesLeft(), couples.OpenKind(), prize_);
  panel_.ShowTab(TabNow(), /*at_once=*/true);
}

PairsPanel::Tab PairsScene::TabNow() {
  const Couples& couples = State<Couples>();
  // This test has to come first: with one cover open and no couple found, Complete is 0 and the
  // next line would choose the rules.
  if (!couples.OpenKind().empty()) return PairsPanel::Tab::FindMatch;
  if (couples.Complete() == 0) return PairsPanel::Tab::Rules;
  if (CouplesLeft() == 0 && !IsFound(prize_)) return PairsPanel::Tab::TakePrize;
  return PairsPanel::Tab::None;
}

}  // namespace casebook
