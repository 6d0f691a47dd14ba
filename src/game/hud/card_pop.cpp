#include "game/hud/card_pop.h"

#include <utility>

namespace casebook {
namespace {

constexpr double POP_TIME = 0.6;

// The card is unseen for the half of the way in which it is small.
void Pop(const host::Object& widget, const host::Object& card, double from, double to, host::Curve curve,
         host::Callback on_end) {
  widget.Animate(host::Property::Alpha, {{0, curve, from}, {POP_TIME / 2, curve, 0}, {POP_TIME, curve, to}});
  card.Animate(host::Pair::Scale, {{0, curve, {from, from}}, {POP_TIME, curve, {to, to}}}, std::move(on_end));
}

}  // namespace

void PopCardIn(const host::Object& widget, const host::Object& card, host::Callback on_end) {
  Pop(widget, card, 0, 1, host::Curve::EaseOut, std::move(on_end));
}

void PopCardOut(const host::Object& widget, const host::Object& card, host::Callback on_end) {
  Pop(widget, card, 1, 0, host::Curve::EaseIn, std::move(on_end));
}

}  // namespace casebook
