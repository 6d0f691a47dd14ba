/*
 * Plays a bubble's fade, slide and scaling side by side over half a second, outward when its view
 * has opened and back as the view closes. Both hooks are passed over once `until` is done.
 */
#include "game/kit/inset.h"

#include <string>

#include "game/kit/scene_steps.h"

namespace casebook {
namespace {

using host::Curve;
using host::Pair;

constexpr double INSET_TIME = 0.5;
constexpr host::Vec2 INSET_OVERSHOOT{1.1, 1.1};

Step ShowZZ(const std::string& inset, const InsetRow& row) {
  return Locked({
      Input(inset),
      Meanwhile({Fade(inset, 0, 1, INSET_TIME, Curve::EaseIn)}),
      Meanwhile({Animate(inset, Pair::Position, {{0, {}, row.folded}, {INSET_TIME, Curve::EaseIn, row.open}})}),
      Meanwhile(
          {Animate(inset, Pair::Scale,
                   {{0, {}, {}}, {0.4, Curve::EaseInOut, INSET_OVERSHOOT}, {INSET_TIME, Curve::EaseInOut, {1, 1}}})}),
      Wait(INSET_TIME),
  });
}

// Input goes first, so nothing in the bubble answers while it shrinks. The closing wait is what
// makes the step hold, as the animations run beside it.
Step HideZZ(const std::string& inset, const InsetRow& row) {
  return Sequence({
      NoInput(inset),
      Meanwhile({Fade(inset, 1, 0, INSET_TIME)}),
      Meanwhile({Animate(inset, Pair::Position, {{0, {}, row.open}, {INSET_TIME, {}, row.folded}})}),
      Meanwhile(
          {Animate(inset, Pair::Scale,
                   {{0, {}, {1, 1}}, {0.1, Curve::EaseInOut, INSET_OVERSHOOT}, {INSET_TIME, Curve::EaseInOut, {}}})}),
      Wait(INSET_TIME),
  });
}

}  // namespace

Step Inset(View& view, const InsetRow& row) {
  const std::string inset = row.object.empty() ? "obj_" + view.stem + "_zz" : std::string(row.object);
  const Step fold = HideZZ(inset, row);
  view.OnOpen({Unless(row.until, ShowZZ(inset, row))});
  view.OnPreClose({Unless(row.until, fold)});
  // Not guarded by `until`, so it still folds when that event is already done.
  return fold;
}

}  // namespace casebook
