/*
 * Runs lists of steps in order, where a holding step receives the rest of its list as a callback
 * and resumes it when it ends. Bodies and lists are shared and never changed once built, so
 * handlers and timers can keep copies cheaply. Conditions are asked when their step comes up, not
 * when the list is made. A holding action has to call `go_on` exactly once: without the call the
 * rest never runs, and with two it runs twice.
 */
#include "game/kit/steps.h"

#include <algorithm>
#include <string>

#include "game/framework/names.h"
#include "game/rules/collectibles.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {

struct Step::Body {
  // The factories fill either `at_once` or `holding`, and `RunFrom` looks at `holding` first to
  // tell which.
  Action at_once;
  HoldingAction holding;
  bool tells = false;
};

Step::Step(std::shared_ptr<const Body> body) : body_(std::move(body)) {}
Step::Step(const Step&) = default;
Step& Step::operator=(const Step&) = default;
Step::~Step() = default;

Step Step::AtOnce(Action action) { return Step(std::make_shared<const Body>(Body{std::move(action), {}})); }
Step Step::Holding(HoldingAction action) { return Step(std::make_shared<const Body>(Body{{}, std::move(action)})); }
Step Step::Telling(Action action) { return Step(std::make_shared<const Body>(Body{std::move(action), {}, true})); }
Step Step::Tells(bool tells) const {
  // The body may be shared with other steps, so the mark is changed on a copy.
  Body body = *body_;
  body.tells = tells;
  return Step(std::make_shared<const Body>(std::move(body)));
}
Step Step::Calling(host::Callback callback) {
  return AtOnce([callback = std::move(callback)](Hub&) { callback(); });
}

Steps::Steps() = default;
Steps::Steps(std::initializer_list<Step> steps) {
  // An empty list stays null, because that is what `Empty()` tests.
  if (steps.size() > 0) list_ = std::make_shared<const std::vector<Step>>(steps);
}
Steps::Steps(const Steps&) = default;
Steps& Steps::operator=(const Steps&) = default;
Steps::~Steps() = default;

Steps operator+(const Steps& first, const Steps& second) {
  if (first.Empty()) return second;
  if (second.Empty()) return first;
  // Builds a new vector, as either operand's list may be shared with handlers that already hold
  // it.
  auto list = std::make_shared<std::vector<Step>>(*first.list_);
  list->insert(list->end(), second.list_->begin(), second.list_->end());
  Steps both;
  both.list_ = std::move(list);
  return both;
}

bool Steps::OnlyTell() const {
  // False for an empty list, so callers that accept one ask `Empty()` as well.
  return list_ && std::ranges::all_of(*list_, [](const Step& step) { return step.body_->tells; });
}

std::pair<Steps, Steps> Steps::SplitTold() const {
  if (!list_) return {};
  // A list of line, sound, deletion, line splits into line, sound and deletion, line: what tells
  // after the first act stays behind it.
  const auto first_act = std::ranges::find_if(*list_, [](const Step& step) { return !step.body_->tells; });
  std::pair<Steps, Steps> split;
  if (first_act != list_->begin()) split.first.list_ = std::make_shared<std::vector<Step>>(list_->begin(), first_act);
  if (first_act != list_->end()) split.second.list_ = std::make_shared<std::vector<Step>>(first_act, list_->end());
  return split;
}

host::Callback Steps::Bound(Hub& cmn) const {
  // The handler owns a copy of the list but only refers to the hub, which must outlive it.
  return [steps = *this, &cmn] { steps.Run(cmn); };
}

void Steps::RunFrom(std::size_t index, Hub& cmn, host::Callback on_end) const {
  const Steps steps = *this;  // A step may delete the object whose handler holds this list.
  for (; steps.list_ && index < steps.list_->size(); ++index) {
    const Step::Body& step = *(*steps.list_)[index].body_;
    if (step.holding) {
      // When the step at index 2 holds, the loop is left here and its `go_on` starts a new run at
      // index 3. `on_end` travels along, so it runs once the last step is through.
      step.holding(cmn, [steps, index, &cmn, on_end] { steps.RunFrom(index + 1, cmn, on_end); });
      return;
    }
    step.at_once(cmn);
  }
  if (on_end) on_end();
}

Condition::Condition() = default;
Condition::Condition(std::function<bool(Hub&)> test) : test_(std::move(test)) {}
Condition::Condition(const Condition&) = default;
Condition& Condition::operator=(const Condition&) = default;
Condition::~Condition() = default;

Condition operator!(const Condition& condition) {
  return Condition([=](Hub& cmn) { return !condition.Holds(cmn); });
}

Condition operator&&(const Condition& first, const Condition& second) {
  return Condition([=](Hub& cmn) { return first.Holds(cmn) && second.Holds(cmn); });
}

Condition operator||(const Condition& first, const Condition& second) {
  return Condition([=](Hub& cmn) { return first.Holds(cmn) || second.Holds(cmn); });
}

Condition Never() { return !Condition(); }

bool IsDone(Hub& cmn, const std::string& event) {
  // Album pieces are looked up by their prefix in the collectibles; other events go to the
  // progress.
  return event.starts_with("get_collect2_") ? cmn.collectibles.IsGetCollect2(event) : cmn.progress.IsEventDone(event);
}

Condition Done(Names events) {
  // The names are views into the caller's strings, so they are copied for the time when the test
  // runs.
  return Condition([events = std::vector<std::string>(events.begin(), events.end())](Hub& cmn) {
    return std::ranges::all_of(events, [&](const std::string& event) { return IsDone(cmn, event); });
  });
}

Condition Started(NameView event) {
  return Condition([event = std::string(event)](Hub& cmn) { return cmn.progress.IsEventStart(event); });
}

Condition Exists(NameView object) {
  return Condition([object = std::string(object)](Hub& cmn) { return cmn.scene[object].Exists(); });
}

Condition CollectorsEdition() {
  return Condition([](Hub& cmn) { return cmn.engine.platform.IsCollectorsEdition(); });
}

Step Sequence(const Steps& steps) { return If({}, steps); }

Step If(const Condition& condition, const Steps& then, const Steps& otherwise) {
  Step step = Step::Holding(
      [=](Hub& cmn, host::Callback go_on) { (condition.Holds(cmn) ? then : otherwise).Run(cmn, std::move(go_on)); });
  // Which branch will run is not known yet, so both must be empty or only tell.
  return step.Tells((then.Empty() || then.OnlyTell()) && (otherwise.Empty() || otherwise.OnlyTell()));
}

Step Locked(const Steps& steps) {
  return Step::Holding([=](Hub& cmn, host::Callback go_on) {
           cmn.items.Lock(true);
           steps.Run(cmn, [&cmn, go_on = std::move(go_on)] {
             // The lock is lifted before `go_on`, so the steps after this one start without it.
             cmn.items.Lock(false);
             go_on();
           });
         })
      .Tells(steps.Empty() || steps.OnlyTell());
}

Step Meanwhile(const Steps& steps) {
  return Step::AtOnce([=](Hub& cmn) { steps.Run(cmn); });
}

Step Wait(double time) {
  return Step::Holding([=](Hub& cmn, host::Callback go_on) {
    // Waits can overlap and each needs a free name: while "tmr_wait" and "tmr_wait_" exist, the
    // next is "tmr_wait__".
    std::string name = "tmr_wait";
    while (cmn.scene[name].Exists()) name += '_';
    const host::Object timer = cmn.scene.Create(host::Kind::Timer, name, TIMER_HOLDER);
    timer.StartTimer(time, [timer, go_on = std::move(go_on)] {
      timer.Delete();
      go_on();
    });
  });
}

Step AfterItemView() {
  return Step::Holding([](Hub& cmn, host::Callback go_on) { cmn.deploy.WhenItemViewClosed(std::move(go_on)); });
}

Step Nothing() {
  // Marked as telling, so that a placeholder in a list does not keep `OnlyTell()` from holding.
  return Step::Telling([](Hub&) {});
}

}  // namespace casebook
