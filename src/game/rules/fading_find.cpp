/*
 * Swaps an item and its replacement by opposite alpha animations, in a loop where `StartCycle`
 * leads to `Hold` and `Hold` back to `StartCycle`. The callbacks capture a copy of the whole
 * object, so the loop outlives the instance that began it, but the hub must outlive them all.
 */
#include "game/rules/fading_find.h"

#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/random.h"

namespace casebook {
namespace {

using host::Curve;
constexpr host::Property ALPHA = host::Property::Alpha;
constexpr int MAX_EXTRA_FADE_TIME = 2;

// Runs from `from` to its opposite and back. From 1 with a fade time of 1.8, alpha reaches 0 at
// 1.8, stays there until 4.8 and is 1 again at 5.6.
std::vector<host::Key> AwayAndBack(double from, double fade_time) {
  const double back = fade_time + COLLECT_VISIBLE_TIME;
  return {{0, Curve::Linear, from},
          {fade_time, Curve::Linear, 1 - from},
          {back, Curve::Linear, 1 - from},
          {back + COLLECT_ANIM_TIME, Curve::EaseInOut, from}};
}

}  // namespace

FadingFind::FadingFind(Hub& hub, Kind kind)
    : FadingFind(hub, kind, GetObjectName(hub.room.GetRecordedRoom()), kind == Kind::Morph ? "_morph_item" : "_item") {}

FadingFind::FadingFind(Hub& hub, Kind kind, const std::string& room, const std::string& stem)
    : cmn_(hub),
      kind_(kind),
      group_(hub.scene, "obj_" + room + (kind == Kind::Morph ? "_morph" : "_collect")),
      item_(hub.scene, "obj_" + room + "_collect" + stem),
      replacement_(hub.scene, "obj_" + room + "_replace" + stem),
      sprite_(hub.scene, "spr_" + room + "_collect" + stem) {}

void FadingFind::StartCycle() const {
  if (!group_.Exists()) return;
  if (!cmn_.engine.platform.IsCollectorsEdition()) {
    group_.SetVisible(false).SetInput(false);
    return;
  }
  // Drawn anew for each round, and never shorter than 0.8 seconds; both pictures share it, which
  // keeps them in step.
  const double fade_time = cmn_.engine.random.Between(0, MAX_EXTRA_FADE_TIME) + COLLECT_ANIM_TIME;
  if (kind_ == Kind::Morph) item_.SetInput(true);
  item_.SetAlpha(1).Animate(ALPHA, AwayAndBack(1, fade_time), [*this] { Hold(); });
  replacement_.SetAlpha(0).Animate(ALPHA, AwayAndBack(0, fade_time));
}

void FadingFind::Freeze() const {
  item_.StopAnimation(ALPHA).SetAlpha(1).SetInput(false);
  replacement_.StopAnimation(ALPHA).SetAlpha(0);
  sprite_.SetInput(false);
}

// The alphas are already at these values, so the animations serve as a three-second rest before
// the next round.
void FadingFind::Hold() const {
  item_.AnimateTo(ALPHA, 1, COLLECT_VISIBLE_TIME, Curve::EaseInOut, [*this] { StartCycle(); });
  replacement_.AnimateTo(ALPHA, 0, COLLECT_VISIBLE_TIME, Curve::EaseInOut);
}

}  // namespace casebook
