// Adds the level's widgets and finds them again. Defined beside the widgets, in game/interface, which it makes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/framework/names.h"
#include "game/framework/service.h"
#include "game/hud/widget_id.h"

namespace casebook {

class Widget;
struct WidgetModule;  // game/interface/mod_interface_impl.h

// One row of a level's list of widgets (see level_widgets.h).
struct WidgetEntry {
  InterfaceWidget id;
  std::optional<double> depth;
  bool collectors_edition_only = false;
};

class WidgetManager : public Service {
 public:
  explicit WidgetManager(Hub& hub);
  ~WidgetManager();

  void Init();     // Makes the top layer.
  void Destroy();  // At the level switch: runs every widget's `Destroy`.

  void WidgetAdd(InterfaceWidget id, std::optional<double> depth = {});
  // Adds a module that need not be in the table. Its class is, or derives from, the one that names its id.
  void CustomWidgetAdd(const WidgetModule& module, double depth = 0);
  void WidgetsAdd(std::span<const WidgetEntry> entries);
  void WidgetRemove(InterfaceWidget id);

  // Null while the level lacks the widget.
  template <class W>
  W* Find() const {
    return static_cast<W*>(Find(W::ID));
  }
  Widget* Find(InterfaceWidget id) const;
  bool HasWidget(InterfaceWidget id) const { return Find(id) != nullptr; }

  void WidgetSetInput(InterfaceWidget id, bool input);
  // A fade always takes 0.6 s.
  void WidgetSetVisible(InterfaceWidget id, bool visible, bool fade = false);
  // Hides it and takes its input, but leaves its alpha at 1.
  void WidgetPutAway(InterfaceWidget id);

  // The whole heads-up display. The pause overlay keeps its input.
  void InterfaceSetVisible(bool visible, bool fade = false);
  void InterfaceSetInput(bool input);

  double GetGlobalVector(const std::string& from, const std::string& to) const;  // Their distance on the stage.

 private:
  struct Added {
    std::optional<InterfaceWidget> id;  // Nothing once it has been removed.
    std::unique_ptr<Widget> widget;
  };

  std::vector<Added> widgets_;
  int widget_count_ = 0;
};

}  // namespace casebook
