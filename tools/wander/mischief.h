// The random things that a restless player does with the pointer, without waiting for anything.
#pragma once

#include <string>
#include <vector>

#include "host/random.h"
#include "wander/hand.h"

namespace wander {

class Mischief {
 public:
  Mischief(Hand& hand, host::Random& random) : hand_(hand), sight_(hand.sight()), random_(random) {}

  void DoSomething();

 private:
  using Target = host::Inspector::Target;

  void ClickInScene();
  void ClickAnything();
  void ClickAnywhere();
  void ClickAgain();
  void DragAnything();
  void PressAButton();
  void PressAnItem();
  void Pause();

  template <class Filter>
  std::optional<Target> Pick(Filter wanted);
  host::Vec2 AnyPoint();
  void Click(host::Vec2 point);
  bool IsOffLimits(host::Vec2 point) const;

  Hand& hand_;
  const Sight& sight_;
  host::Random& random_;
};

}  // namespace wander
