/*
 * Walks the object tree depth first from the stage and appends draw items, an object before its
 * children and siblings bottom first, so the list's order is the order of painting. Each child's
 * Brush is worked out from its parent's, and Add copies it into the item that the method for the
 * object's kind has built. An object without alpha goes, with its subtree, to a second Painter
 * that writes to the waiting list.
 */
#include "host/graph/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/graph/graph.h"

namespace host {
namespace {

constexpr Vec2 PARTICLES_SIZE{40, 40};
const std::string CARET = "|";

// What composes down the tree.
struct Brush {
  Transform to_stage;
  Color color;
  // The whole product down the tree. Inside a layer it still includes the layer's own share, which
  // `layer_alpha` repeats.
  double alpha = 1;
  std::optional<Rect> clip;
  // 0 stands for no layer.
  unsigned layer = 0;
  double layer_alpha = 1;
};

// The objects of a room lie apart in memory, and the painter is often the first to read them in a frame: it has those
// a few children ahead fetched while it paints one, all that it reads of them: their flags and pose, their size and
// crop, their alpha, colour and picture, their children, and what they play.
constexpr std::size_t FETCHED_AHEAD = 4;
void Fetch(const Node& node) {
  __builtin_prefetch(&node.visible);
  __builtin_prefetch(&node.offset);
  __builtin_prefetch(&node.crop);
  __builtin_prefetch(&node.alpha);
  __builtin_prefetch(&node.res);
  __builtin_prefetch(&node.children);
  __builtin_prefetch(&node.stacking);
  __builtin_prefetch(&node.playback);
}

// Gives a four by four grid around the origin, row by row from the least y. Corners keep their
// size until they no longer fit: a size of 100 by 60 with corners of 20 by 40 has columns at -50,
// -30, 30 and 50, but rows at -30, 0, 0 and 30, since the inner ones are held at the middle rather
// than crossing over.
std::array<Vec2, 16> SliceInNine(Vec2 size, Vec2 corner) {
  const Vec2 outer = size * 0.5;
  const Vec2 inner{std::max(0.0, outer.x - corner.x), std::max(0.0, outer.y - corner.y)};
  std::array<Vec2, 16> vertices;
  auto vertex = vertices.begin();
  for (const double y : {-outer.y, -inner.y, inner.y, outer.y}) {
    for (const double x : {-outer.x, -inner.x, inner.x, outer.x}) *vertex++ = {x, y};
  }
  return vertices;
}

class Painter {
 public:
  // With `only`, one of the stage's layers is painted and the others are passed over; `left_out` is passed over
  // wherever it is.
  Painter(const Scene::Graph& graph, std::vector<DrawItem>& items, std::vector<DrawItem>* waiting,
          const Node* only = nullptr, const Node* left_out = nullptr)
      : graph_(graph), layout_(graph.layout), items_(items), waiting_(waiting), only_(only), left_out_(left_out) {}

  void PaintChildren(const Node& parent, const Brush& around) {
    std::optional<Pose> parent_pose;
    const std::vector<Node*>& children = parent.ChildrenBottomFirst();
    for (std::size_t i = 0; i < std::min(FETCHED_AHEAD, children.size()); ++i) Fetch(*children[i]);
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i + FETCHED_AHEAD < children.size()) Fetch(*children[i + FETCHED_AHEAD]);
      const Node* node = children[i];
      // Holds only among the stage's direct children; below the chosen layer nothing is filtered
      // by it.
      if (only_ && &parent == &graph_.Stage() && node != only_) continue;
      if (node == left_out_) continue;
      if (!node->visible || node->scale.x == 0 || node->scale.y == 0) continue;
      const bool transparent = node->alpha <= 0;
      // Without a waiting list this Painter is already filling it, so a transparent object nested
      // in a waiting one is dropped with its subtree.
      if (transparent && !waiting_) continue;
      const Transform to_stage = layout_.ToStage(*node, around.to_stage, parent_pose);
      const Color color{around.color.r * node->color.r, around.color.g * node->color.g, around.color.b * node->color.b};
      // An alpha above 1 counts as 1, so a child is never more opaque than its parent: 0.5 around,
      // 1.2 of its own and a fade of 0.5 give 0.25.
      const double alpha = transparent ? 1 : around.alpha * std::min(node->alpha, 1.0) * layout_.PoseOf(*node).fade;
      Brush brush{to_stage, color, alpha, Layout::Clip(*node, to_stage, around.clip), around.layer, around.layer_alpha};
      // A baked object that fades is one layer; what fades within it fades within the layer.
      if (node->baked && !transparent && brush.layer == 0 && alpha < 1) {
        // Counting up first keeps 0 free. Since `alpha` is the composed one, a baked object of
        // full alpha under a faded parent opens a layer too, while one already inside a layer
        // stays in that layer.
        brush.layer = ++layers_;
        brush.layer_alpha = alpha;
      }
      if (transparent) {
        // The null waiting list marks the nested walk. It needs no `only`, as that choice was made
        // above, but must still pass over `left_out_`.
        Painter(graph_, *waiting_, nullptr, nullptr, left_out_).PaintTree(*node, brush);
      } else {
        PaintTree(*node, brush);
      }
    }
  }

 private:
  void PaintTree(const Node& node, const Brush& brush) {
    PaintSelf(node, brush);
    PaintChildren(node, brush);
  }

  void PaintSelf(const Node& node, const Brush& brush) {
    switch (node.kind) {
      case Kind::Picture:
      case Kind::Animation:
      case Kind::Video: return PaintPicture(node, brush);
      case Kind::Frame: return PaintFrame(node, brush);
      case Kind::Text:
      case Kind::Edit: return PaintText(node, brush);
      case Kind::Particles: return PaintParticles(node, brush);
      // These draw nothing themselves; PaintTree still goes on to their children.
      case Kind::Group:
      case Kind::Area:
      case Kind::Timer: return;
    }
  }

  void PaintPicture(const Node& node, const Brush& brush) {
    const Picture* picture = layout_.PictureOf(node);
    if (!picture) return;
    if (node.mesh.size() == 4) {
      const std::vector<Vec2>& mesh = node.mesh;
      // Four mesh points replace the drawn rectangle and take the whole picture, so the crop plays
      // no part.
      return Add(DrawPicture{picture, {0, 0, picture->size.x, picture->size.y}, {mesh[0], mesh[1], mesh[2], mesh[3]}},
                 node, brush);
    }
    const Rect part = layout_.DrawnRect(node);
    if (IsEmpty(part)) return;
    const Vec2 size = layout_.DrawnSize(node);
    // Picture units for each drawn unit. The part is measured from the object's centre and the
    // source from the picture's corner, hence the added half size: for a picture 200 wide drawn
    // 100 wide, a part from -50 to 0 reads from 0 to 100.
    const Vec2 zoom{picture->size.x / size.x, picture->size.y / size.y};
    const Rect source{(part.x + size.x / 2) * zoom.x, (part.y + size.y / 2) * zoom.y, part.width * zoom.x,
                      part.height * zoom.y};
    const Quad outline = Outline(part, {});
    // The outline's last two corners trade places to suit the order of the draw item's vertices,
    // which a mesh of four is taken to have already.
    Add(DrawPicture{picture, source, {outline[0], outline[1], outline[3], outline[2]}}, node, brush);
  }

  void PaintFrame(const Node& node, const Brush& brush) {
    const Picture* picture = layout_.PictureOf(node);
    if (!picture) return;
    DrawFrame frame{picture, node.corner, SliceInNine(layout_.DrawnSize(node), node.corner)};
    if (node.mesh.size() == frame.vertices.size()) std::ranges::copy(node.mesh, frame.vertices.begin());
    Add(frame, node, brush);
  }

  void PaintText(const Node& node, const Brush& brush) {
    const std::string& text = layout_.TextOf(node);
    const Rect box = layout_.DrawnRect(node);
    if (!text.empty()) Add(DrawText{text, node.label.style, box}, node, brush);

    if (node.label.focus && std::fmod(graph_.scheduler.TimeOf(node), CARET_PERIOD) < CARET_PERIOD / 2) {
      const Vec2 size = layout_.MeasureText(CARET, node.label.style);
      // The caret stands on the bottom line of the text: a box from -30 to 30 and a caret 20 high
      // give 10. In a box lower than itself it starts at the box's top.
      const double top = text.empty() && node.label.vertical_align == Label::VerticalAlign::Centre
                             ? -size.y / 2
                             : std::max(box.y, box.y + box.height - size.y);
      Add(DrawText{CARET, node.label.style, {box.x + box.width, top, size.x, size.y}}, node, brush);
    }
  }

  void PaintParticles(const Node& node, const Brush& brush) {
    // One that has never been active has sent nothing up yet.
    const double age = ParticleAge(graph_.scheduler.TimeOf(node));
    // The test of alpha repeats the one in Add on purpose: the mask below changes `items_.back()`,
    // which is this effect's item only if Add has pushed one.
    if (node.res.IsEmpty() || brush.alpha <= 0 || age <= 0) return;
    Add(DrawParticles{node.res.Path(), Rect::Centred(node.size.value_or(PARTICLES_SIZE)), age,
                      static_cast<unsigned>(node.id)},
        node, brush);
    if (const Node* mask = node.mask.empty() ? nullptr : graph_.Find(node.mask)) {
      const Layout::Placed extent = layout_.Extent(*mask);
      std::get<DrawParticles>(items_.back().what).area = extent.rect;
      // The area is in the mask's own space, so the transform must change along with it.
      items_.back().to_stage = extent.to_stage;
    }
  }

  void Add(decltype(DrawItem::what) what, const Node& node, const Brush& brush) {
    if (brush.alpha <= 0) return;
    items_.push_back({std::move(what), brush.to_stage * layout_.PictureToOwn(node), brush.color, brush.alpha,
                      node.additive, brush.clip, brush.layer, brush.layer_alpha, TurningOf(node)});
  }

  // How far the first looping angle track swings to either side of the present angle: a track from
  // 10 to 50 on an object now at 20 gives -10 and 30.
  static std::optional<std::pair<double, double>> TurningOf(const Node& node) {
    for (const Track& track : node.tracks) {
      if (!track.loop || track.property != Property::Angle) continue;
      const auto [least, most] = track.Span();
      return std::pair(least - node.angle, most - node.angle);
    }
    return std::nullopt;
  }

  const Scene::Graph& graph_;
  const Layout& layout_;
  std::vector<DrawItem>& items_;
  std::vector<DrawItem>* waiting_;  // Null where the objects are waiting already.
  const Node* only_;
  const Node* left_out_;
  unsigned layers_ = 0;
};

}  // namespace

// Rounds down to whole steps, so 0.05 gives 1/30 and 0.02 gives 0, at which nothing is drawn.
// INSTANT keeps a reading just short of a step through rounding from losing that step.
double ParticleAge(double time) { return std::floor(time / PARTICLE_STEP + INSTANT) * PARTICLE_STEP; }

void Paint(const Scene::Graph& graph, std::vector<DrawItem>& items, std::vector<DrawItem>& waiting) {
  Painter(graph, items, &waiting).PaintChildren(graph.Stage(), {});
}

void PaintLayer(const Scene::Graph& graph, const Node& layer, std::vector<DrawItem>& items,
                std::vector<DrawItem>& waiting, const Node* left_out) {
  // The walk starts at the stage even for one layer, so that the layer is placed as in a full
  // painting.
  Painter(graph, items, &waiting, &layer, left_out).PaintChildren(graph.Stage(), {});
}

}  // namespace host
