/*
 * Hangs a widget's root in the scene and keeps its objects placed as the screen width changes.
 * Each anchor hands FollowScreen a placing step, which runs at once and again on
 * host::TexturesUpdated, until Destroy drops the subscriptions.
 */
#include "game/hud/widget.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/display.h"
#include "host/messages.h"

namespace casebook {

void Widget::Hang(double depth, const std::string& parent) const { Root().AttachTo(parent).SetDepth(depth); }

void Widget::LoadImplementation(const std::string& file) const {
  const host::Object implementation = scene[module_ + "_impl"];
  // The old object goes before the load, because the new file brings one of the same name.
  implementation.Delete();
  scene.Load("assets/interface/" + file);
  implementation.AttachTo(module_);
}

void Widget::FollowScreen(host::Callback place) {
  place();
  Subscribe<host::TexturesUpdated>(std::move(place));
}

void Widget::AnchorToEdge(const std::string& object, Edge edge, double x) {
  // At a stage width of 1366 the offset is 171, so x = 100 becomes -71 for the left edge and 271
  // for the right.
  FollowScreen([=, this] { scene[object].SetX(x + static_cast<int>(edge) * WideOffset()); });
}

void Widget::AnchorByMode(const std::string& object, double narrow_x, double wide_x) {
  FollowScreen([=, this] {
    // In a window that is only a little wider than 4:3, the wide place would lie beyond the edge.
    const double shift = std::clamp(wide_x - narrow_x, -WideOffset(), WideOffset());
    scene[object].SetX(narrow_x + shift);
  });
}

double Widget::WideOffset() const { return (cmn.engine.display.StageWidth() - host::STAGE_WIDTH) / 2; }

bool Widget::IsWideScreen() const { return WideOffset() > 0; }

}  // namespace casebook
