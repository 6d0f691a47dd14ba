// Steps: what happens in the story, written as plain lists.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/callback.h"

namespace casebook {

class Hub;

// Names are only looked at while a step or a row is being made; it keeps a copy.
using NameView = std::string_view;
using Names = std::initializer_list<NameView>;

// Most steps act at once. A holding step keeps back the rest of its list until it has ended.
class Step {
 public:
  using Action = std::function<void(Hub&)>;
  using HoldingAction = std::function<void(Hub&, host::Callback go_on)>;

  static Step AtOnce(Action action);
  static Step Holding(HoldingAction action);
  // A step that only tells the player something (a line, a sound) and leaves the story as it stands.
  static Step Telling(Action action);
  // The same step, marked as one that only tells or not: for steps made of other steps.
  Step Tells(bool tells) const;

  // Any lambda is a step that acts at once.
  template <class Lambda, class = std::enable_if_t<std::is_invocable_v<Lambda>>>
  Step(Lambda lambda) : Step(Calling(std::move(lambda))) {}

  // Out of line, so that a list of steps compiles to little more than its calls.
  Step(const Step&);
  Step& operator=(const Step&);
  ~Step();

 private:
  friend class Steps;
  struct Body;

  explicit Step(std::shared_ptr<const Body> body);
  static Step Calling(host::Callback callback);

  std::shared_ptr<const Body> body_;
};

class Steps {
 public:
  Steps();
  Steps(std::initializer_list<Step> steps);
  Steps(const Steps&);
  Steps& operator=(const Steps&);
  ~Steps();

  bool Empty() const { return !list_; }
  // Whether every step only tells, so that a press bound to them gets a line and nothing more.
  bool OnlyTell() const;
  // Those up to the first step that does more than tell, and the rest.
  std::pair<Steps, Steps> SplitTold() const;
  friend Steps operator+(const Steps& first, const Steps& second);
  Steps& operator+=(const Steps& more) { return *this = *this + more; }

  void Run(Hub& cmn, host::Callback on_end = {}) const { RunFrom(0, cmn, std::move(on_end)); }
  host::Callback Bound(Hub& cmn) const;  // As a handler.

 private:
  void RunFrom(std::size_t index, Hub& cmn, host::Callback on_end) const;

  std::shared_ptr<const std::vector<Step>> list_;
};

// Something that is asked when its step comes up. One that is left out always holds.
class Condition {
 public:
  Condition();
  explicit Condition(std::function<bool(Hub&)> test);
  Condition(const Condition&);
  Condition& operator=(const Condition&);
  ~Condition();

  bool Holds(Hub& cmn) const { return !test_ || test_(cmn); }

 private:
  std::function<bool(Hub&)> test_;
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& first, const Condition& second);
Condition operator||(const Condition& first, const Condition& second);
Condition Never();

// A puzzle piece ("get_collect2_item_1") is done when the album has it, and always in the standard edition.
bool IsDone(Hub& cmn, const std::string& event);
Condition Done(Names events);  // All of them.
template <class... Event>
Condition Done(Event... events) {
  return Done({NameView(events)...});
}
Condition Started(NameView event);
Condition Exists(NameView object);
Condition CollectorsEdition();

// These hold for as long as the steps in them do.
Step Sequence(const Steps& steps);
Step If(const Condition& condition, const Steps& then, const Steps& otherwise = {});
template <class... Then>
Step IfDone(NameView event, const Then&... then) {
  return If(Done(event), {then...});
}
template <class... Then>
Step Unless(NameView event, const Then&... then) {
  return If(!Done(event), {then...});
}
Step Locked(const Steps& steps);  // Under the input lock.

// Starts the steps and goes on without waiting for them.
Step Meanwhile(const Steps& steps);
// Holds, on a timer of its own.
Step Wait(double time);
// Holds while an item's close-up is on screen, until it has closed, so that what follows is not played under it.
Step AfterItemView();
Step Nothing();

}  // namespace casebook
