// The base of every widget of the heads-up display.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/framework/service.h"
#include "game/hud/widget_id.h"
#include "host/bus.h"
#include "host/engine.h"

namespace casebook {

// Every widget root hangs under the interface hub.
inline const std::string& ORIGIN_HUB = host::INTERFACE_LAYER;
// The top layer: what must draw above the heads-up display, or keep running while its widget is hidden.
inline const std::string TOP_LAYER = "int_top";

enum class Edge { Left = -1, Right = 1 };

// The manager makes the widget, loads its scene file and calls `Init`. Each class names its id as `ID`.
class Widget : public Service {
 public:
  using Service::Service;
  virtual ~Widget() = default;

  virtual void Init(double depth) = 0;
  // At the level switch, while the scene is still there.
  virtual void Destroy() { subscriptions_.clear(); }

  // The object that bears the module's name. Not yet known in the constructor.
  host::Object Root() const { return scene[module_]; }

 protected:
  // For as long as the widget lives.
  template <class Message, class Handler>
  void Subscribe(Handler handler) {
    subscriptions_.push_back(cmn.engine.bus.Subscribe<Message>(std::move(handler)));
  }

  // Hangs the root under the interface hub, or on a place-holder inside another widget.
  void Hang(double depth, const std::string& parent = ORIGIN_HUB) const;
  // Replaces "<module>_impl" under the root by the one in another scene file of "assets/interface".
  void LoadImplementation(const std::string& file) const;

  // Runs `place` now, and again after every change of the screen mode.
  void FollowScreen(host::Callback place);
  // Keeps an object as far from that edge of the screen as `x` is on the 1024-wide stage.
  void AnchorToEdge(const std::string& object, Edge edge, double x);
  // Keeps an object at one x while the wide-screen setting is off and at another while it is on.
  void AnchorByMode(const std::string& object, double narrow_x, double wide_x);
  double WideOffset() const;  // Half the width beyond 1024.
  bool IsWideScreen() const;

 private:
  friend class WidgetManager;

  std::string module_;
  std::vector<host::Subscription> subscriptions_;
};

}  // namespace casebook
