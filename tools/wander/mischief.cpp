/*
 * Plays one random act at a time: a weighted draw picks a habit, and the habit picks a target from
 * those the player has at that moment, or a bare point. Habits that find nothing to act on mostly
 * fall back to a broader one or to a pause. All chance comes from the one shared generator, so
 * adding, dropping or reordering a draw changes everything that a seed plays afterwards.
 */
#include "wander/mischief.h"

#include <algorithm>
#include <array>

#include "host/display.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace wander {
namespace {

// In seconds, and scaled by two random fractions: two halves give 0.3.
constexpr double LONGEST_PAUSE = 1.2;

// The finisher needs the helps of the casual mode, and a window that keeps its size.
constexpr std::array OFF_LIMITS{"dialog_options_button_gamemode", "dialog_options_fullscreen_check",
                                "dialog_options_widescreen_check"};

}  // namespace

void Mischief::DoSomething() {
  struct Habit {
    int weight;
    void (Mischief::*act)();
  };
  // The weights are percentages and must add up to 100, or some rolls would do nothing or the last
  // habits lose their share. A roll of 40 goes to 15, then 3, then -2, which picks ClickAnywhere.
  static constexpr Habit HABITS[] = {{25, &Mischief::ClickInScene}, {12, &Mischief::ClickAnything},
                                     {5, &Mischief::ClickAnywhere}, {10, &Mischief::ClickAgain},
                                     {12, &Mischief::DragAnything}, {10, &Mischief::PressAButton},
                                     {6, &Mischief::PressAnItem},   {20, &Mischief::Pause}};
  int roll = random_.Between(0, 99);
  for (const Habit& habit : HABITS) {
    if ((roll -= habit.weight) < 0) return (this->*habit.act)();
  }
}

// Answers nothing where no target passes the filter, and then makes no draw, as there would be no
// valid range to draw from.
template <class Filter>
std::optional<Mischief::Target> Mischief::Pick(Filter wanted) {
  std::vector<Target> targets = hand_.recorder().player().Targets();
  std::erase_if(targets, [&](const Target& target) { return !wanted(target); });
  if (targets.empty()) return std::nullopt;
  return targets[random_.Between(0, static_cast<int>(targets.size()) - 1)];
}

void Mischief::ClickInScene() {
  const auto in_scene = [](const Target& target) {
    return target.has_handler && target.name.find("int_") == std::string::npos && !target.name.starts_with("inv_");
  };
  if (const auto target = Pick(in_scene)) return Click(target->point);
  ClickAnything();
}

void Mischief::ClickAnything() {
  if (const auto target = Pick([](const Target& any) { return any.has_handler; })) return Click(target->point);
  Pause();
}

void Mischief::ClickAnywhere() { Click(AnyPoint()); }
// Wherever the last act left the pointer, which may by now lie over something else.
void Mischief::ClickAgain() { Click(hand_.recorder().player().engine().pointer.Position()); }

void Mischief::DragAnything() {
  const std::optional<Target> thing = Pick([](const Target& target) { return target.draggable; });
  if (!thing) return Pause();
  // Three times in four the drag ends on such a place, otherwise at any point. Without a place the
  // second draw is skipped.
  const std::optional<Target> place = Pick([](const Target& target) { return !target.draggable; });
  hand_.recorder().Drag(thing->point, place && random_.Between(0, 3) > 0 ? place->point : AnyPoint(), thing->name);
}

void Mischief::PressAButton() {
  // The hint stands twice, so it gets two presses in five.
  const std::array buttons{HINT_BUTTON, HINT_BUTTON, SKIP_BUTTON, MAP_BUTTON, MENU_BUTTON};
  hand_.Press(buttons.at(random_.Between(0, buttons.size() - 1)));
}

void Mischief::PressAnItem() {
  if (const auto item = Pick([](const Target& target) { return target.name.starts_with("inv_"); })) Click(item->point);
}

// Mostly short, to land inside the fades.
void Mischief::Pause() { hand_.recorder().Wait(LONGEST_PAUSE * random_.Fraction() * random_.Fraction()); }

host::Vec2 Mischief::AnyPoint() {
  const double width = hand_.recorder().player().engine().display.StageWidth();
  return {host::STAGE_CENTRE.x + width * (random_.Fraction() - 0.5), host::STAGE_HEIGHT * random_.Fraction()};
}

// As often as not, the button goes down and up within one frame, as a quick click or a touchpad's tap may.
void Mischief::Click(host::Vec2 point) {
  // The click is dropped, not moved elsewhere.
  if (IsOffLimits(point)) return;
  const std::string remark = "at random: " + sight_.ObjectAt(point);
  random_.Between(0, 1) == 0 ? hand_.recorder().Click(point, remark) : hand_.recorder().Tap(point, remark);
}

bool Mischief::IsOffLimits(host::Vec2 point) const {
  return std::ranges::count(OFF_LIMITS, sight_.ObjectAt(point)) > 0;
}

}  // namespace wander
