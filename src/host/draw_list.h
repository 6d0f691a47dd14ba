// One frame as the host hands it to whoever draws: a flat list, bottom first, in stage coordinates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/geometry.h"

namespace host {

// What is drawn for a resource path that has no picture file: a shape, an emoji on it, a caption.
struct StandIn {
  enum class Shape { None, Rect, Round, Ellipse, Ring, Glow, Card };

  Shape shape = Shape::None;
  Color color;
  double opacity = 1;  // Of the shape.
  std::optional<Color> border;
  std::string emoji;
  std::string caption;

  bool operator==(const StandIn&) const = default;
};

// What a resource path resolves to. It lives as long as the engine.
struct Picture {
  std::string path;
  std::string file;  // A PNG or an SVG; empty for a stand-in.
  StandIn stand_in;
  Vec2 size;
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  double size = 20;
  bool bold = false;
  bool serif = false;
  bool shadow = false;
  Align align = Align::Centre;
  double wrap_width = 0;  // 0 breaks only at line feeds.
};

// Implemented by whoever has the fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Vec2 Measure(const std::string& utf8, const TextStyle& style) = 0;
};

struct DrawPicture {
  const Picture* picture;
  Rect source;                  // The part to draw, in the units of the picture's size.
  std::array<Vec2, 4> corners;  // Top left, top right, bottom left, bottom right, in the object's space.
};

struct DrawFrame {
  const Picture* picture;
  Vec2 corner;  // The size of the picture's corners, which are not stretched.
  std::array<Vec2, 16> vertices;
};

struct DrawText {
  std::string text;
  TextStyle style;
  Rect box;  // As large as the measurer said.
};

// The look is the drawer's, chosen by the resource path.
struct DrawParticles {
  std::string res;
  Rect area;
  double age;
  unsigned seed;
};

struct DrawItem {
  std::variant<DrawPicture, DrawFrame, DrawText, DrawParticles> what;
  Transform to_stage;
  Color color;
  double alpha = 1;
  bool additive = false;
  std::optional<Rect> clip;  // On the stage.
  // Items of the same layer, which follow one another, are composed among themselves and then faded together by the
  // layer's alpha, which `alpha` already holds. None is 0.
  unsigned layer = 0;
  double layer_alpha = 1;
  // Of an object that a loop turns to and fro for as long as it is shown, the least and the most by which the loop
  // turns it from where it is now, in radians as its angle: a drawer may turn its picture into all those poses at once.
  std::optional<std::pair<double, double>> turning;
};

struct DrawList {
  double stage_width = STAGE_WIDTH;  // Centred on x 512.
  std::vector<DrawItem> items;
  // What is shown but wholly transparent, as it will look when it fades in: a window may paint it ahead.
  std::vector<DrawItem> waiting;
};

}  // namespace host
