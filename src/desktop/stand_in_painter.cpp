/*
 * Paints a picture out of a shape, a caption and an emoji. PaintStandIn has ShapeWriter describe
 * the shape as SVG and rasterises it, then lays the text and the glyph over the result. The
 * caption goes first, because the height it took is subtracted from the room and the emoji is
 * fitted into what remains. The layout is reckoned in stage units, while the SVG and the drawing
 * on the image are in pixels, which are stage units times `scale`.
 */
#include "desktop/stand_in_painter.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "desktop/fonts.h"
#include "desktop/sdl.h"

namespace desktop {
namespace {

using host::Color;
using host::Rect;
using host::StandIn;
using host::Vec2;
using Shape = StandIn::Shape;

constexpr Color BLACK{0, 0, 0};
constexpr Color WHITE{1, 1, 1};
constexpr Color INK{0.165, 0.129, 0.094};
constexpr Color PAPER{0.937, 0.890, 0.776};
constexpr Color LIGHT_TEXT{0.953, 0.918, 0.827};
constexpr double BORDER_WIDTH = 2;
constexpr double CORNER_RADIUS = 12;
constexpr double CARD_RADIUS = 5;
constexpr double SMALLEST_CAPTION = 9;
constexpr double LARGEST_CAPTION = 28;
constexpr std::size_t SYMBOL_LENGTH = 3;  // A caption as short as this is a digit or a sign, and fills its shape.

Color Mix(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

std::ostream& operator<<(std::ostream& out, Color color) {
  return out << "rgb(" << +ToByte(color.r) << ',' << +ToByte(color.g) << ',' << +ToByte(color.b) << ')';
}

// A pure white card turns to paper; the comparison is exact, so a nearly white one keeps its
// colour. IsLight asks here too, so that letters are chosen against the colour actually painted.
Color FillOf(const StandIn& stand_in) {
  return stand_in.shape == Shape::Card && stand_in.color == WHITE ? PAPER : stand_in.color;
}

// A shape as SVG markup, whose rasteriser gives it smooth edges.
class ShapeWriter {
 public:
  ShapeWriter(const StandIn& stand_in, Vec2 size, double scale)
      : stand_in_(stand_in), fill_(FillOf(stand_in)), pixels_(Size::Of(size * scale)), scale_(scale) {}

  // Appends to one stream, so it may be called only once for each writer.
  std::string Markup() {
    svg_ << "<svg width='" << pixels_.width << "' height='" << pixels_.height << "'>";
    switch (stand_in_.shape) {
      case Shape::None: break;
      case Shape::Rect:
      case Shape::Ellipse: Plate(0); break;
      // At most half the short side: at scale 1, a plate 16 pixels high gets a radius of 8 instead
      // of 12, and so round ends.
      case Shape::Round: Plate(std::min(CORNER_RADIUS * scale_, ShortSide() / 2)); break;
      case Shape::Card:
        Plate(CARD_RADIUS * scale_);
        Line(Mix(fill_, INK, 0.6), 0.5, scale_, 5 * scale_, 2 * scale_);
        break;
      case Shape::Ring: Ring(); break;
      case Shape::Glow: Glow(); break;
    }
    svg_ << "</svg>";
    return svg_.str();
  }

 private:
  double ShortSide() const { return std::min(pixels_.width, pixels_.height); }

  // Opens the element of the shape's outline, drawn `inset` pixels inside the picture.
  void Outline(double inset, double radius) {
    const Vec2 size{pixels_.width - 2 * inset, pixels_.height - 2 * inset};
    if (stand_in_.shape == Shape::Ellipse || stand_in_.shape == Shape::Ring) {
      svg_ << "<ellipse cx='" << pixels_.width / 2.0 << "' cy='" << pixels_.height / 2.0 << "' rx='" << size.x / 2
           << "' ry='" << size.y / 2 << "'";
    } else {
      // Borders and bevels subtract from the radius, which starts at 0 for a square plate and
      // would go negative.
      svg_ << "<rect x='" << inset << "' y='" << inset << "' width='" << size.x << "' height='" << size.y << "' rx='"
           << std::max(0.0, radius) << "'";
    }
  }

  void Line(Color color, double opacity, double width, double inset, double radius) {
    Outline(inset + width / 2, radius - width / 2);
    svg_ << " fill='none' stroke='" << color << "' stroke-opacity='" << opacity << "' stroke-width='" << width << "'/>";
  }

  void Stop(double offset, Color color, double opacity) {
    svg_ << "<stop offset='" << offset << "' stop-color='" << color << "' stop-opacity='" << opacity << "'/>";
  }

  // Lit from above, with a bevel inside its border.
  void Plate(double radius) {
    const double relief = IsFlat(stand_in_) ? 0 : 1;
    svg_ << "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='" << pixels_.height << "'>";
    Stop(0, Mix(fill_, WHITE, 0.07 * relief), stand_in_.opacity);
    Stop(0.45, fill_, stand_in_.opacity);
    Stop(1, Mix(fill_, BLACK, 0.16 * relief), stand_in_.opacity);
    svg_ << "</linearGradient>";
    Outline(0, radius);
    svg_ << " fill='url(#g)'/>";
    if (!stand_in_.border) return;
    const double border = std::min(BORDER_WIDTH * scale_, ShortSide() / 4);
    Line(BLACK, 0.25 * stand_in_.opacity, scale_, border, radius - border);
    Line(*stand_in_.border, 1, border, 0, radius);
  }

  void Ring() {
    const double width = std::clamp(ShortSide() / 12, 2 * scale_, 10 * scale_);
    Line(fill_, stand_in_.opacity, width, 0, 0);
    if (!stand_in_.border) return;
    Line(*stand_in_.border, 1, scale_, 0, 0);
    // Flush with the ring's inner edge. The ring is at least 2 stage units wide, so these two
    // lines of one unit never overlap.
    Line(*stand_in_.border, 1, scale_, width - scale_, 0);
  }

  void Glow() {
    // The gradient is a circle in a square of 100, which the transform below stretches over the
    // picture: 200 by 50 pixels scale it by 2 and 0.5, into an ellipse.
    svg_ << "<radialGradient id='g' gradientUnits='userSpaceOnUse' cx='50' cy='50' r='50'>";
    for (const double offset : {0.0, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0}) {
      // Squared again below, this falls to nothing at the edge without a visible rim. At offset
      // 0.6 it is 0.64, which leaves 0.41 of the opacity.
      const double fade = 1 - offset * offset;
      Stop(offset, fill_, stand_in_.opacity * fade * fade);
    }
    svg_ << "</radialGradient><rect width='100' height='100' fill='url(#g)' transform='scale(" << pixels_.width / 100.0
         << ' ' << pixels_.height / 100.0 << ")'/>";
  }

  const StandIn& stand_in_;
  const Color fill_;
  const Size pixels_;
  const double scale_;
  std::ostringstream svg_;
};

// The part of the shape that its emoji and caption may take.
Rect Inside(const StandIn& stand_in, Vec2 size) {
  const double short_side = std::min(size.x, size.y);
  Vec2 margin = Vec2{1, 1} * std::min(short_side * 0.1, 24.0);
  if (stand_in.emoji.empty()) margin.x = std::min(size.x * 0.08, 24.0);
  if (stand_in.shape == Shape::None) margin = {};
  if (stand_in.shape == Shape::Ellipse || stand_in.shape == Shape::Ring || stand_in.shape == Shape::Glow) {
    // Leaves 68% of each side, whose corners still lie within the ellipse: 0.68 squared, taken
    // twice, is 0.92, less than 1.
    margin = size * 0.16;
  }
  return {margin.x, margin.y, size.x - 2 * margin.x, size.y - 2 * margin.y};
}

// The largest style in which the caption fits its room without a word being broken.
host::TextStyle FitCaption(const std::string& caption, Vec2 room, double largest, Fonts& fonts) {
  std::string word_to_a_line = caption;
  std::ranges::replace(word_to_a_line, ' ', '\n');
  host::TextStyle style{.size = std::max(SMALLEST_CAPTION, std::floor(largest)), .bold = true, .serif = true};
  // Tries 28, 25, 23, 21 and so on. Rounding down makes each step at least one smaller, and the
  // loop ends on reaching 9, which is left to the plainer face below.
  for (; style.size > SMALLEST_CAPTION; style.size = std::max(SMALLEST_CAPTION, std::floor(style.size * 0.92))) {
    style.wrap_width = 0;
    if (fonts.Measure(word_to_a_line, style).x > room.x) continue;
    style.wrap_width = room.x;
    if (fonts.Measure(caption, style).y <= room.y) return style;
  }
  // The narrower face, and a line that is squeezed rather than broken within a word.
  style.serif = style.bold = false;
  style.wrap_width = 0;
  // This may exceed the room: a room of 40 and a word of 55 give 55. PaintCaption then narrows the
  // painted text if it is wider than the picture.
  style.wrap_width = std::max(room.x, fonts.Measure(word_to_a_line, style).x);
  return style;
}

bool IsLight(const StandIn& stand_in) {
  const Color fill = FillOf(stand_in);
  const bool filled = stand_in.shape != Shape::None && stand_in.shape != Shape::Ring && stand_in.shape != Shape::Glow;
  // Weighted by how bright each primary looks: paper comes to 0.79 and takes dark letters, pure
  // red to 0.3 and does not. At an opacity of 0.6 or less, what lies behind shows through too much
  // to count on the fill.
  return filled && stand_in.opacity > 0.6 && 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b > 0.55;
}

// Gives the height that it took: at the foot of the room under an emoji, else in its middle.
double PaintCaption(Image& image, const StandIn& stand_in, Rect room, double scale, Fonts& fonts) {
  const bool alone = stand_in.emoji.empty();
  double largest = std::clamp(room.height * 0.17, 13.0, LARGEST_CAPTION);
  // Only the size to start from, which FitCaption lowers until the width fits too. In a room 100
  // high, a lone digit starts at 80.
  if (alone) largest = stand_in.caption.size() <= SYMBOL_LENGTH ? room.height * 0.8 : LARGEST_CAPTION;
  const Vec2 limit{room.width, alone ? room.height : room.height * 0.4};
  Image text = fonts.PaintText(stand_in.caption, FitCaption(stand_in.caption, limit, largest, fonts), scale);
  const Size most = image.size();
  text = text.Resized({std::min(text.size().width, most.width), std::min(text.size().height, most.height)});

  const double height = text.size().height / scale;
  const int x = (most.width - text.size().width) / 2;
  const int y = Round((room.y + (room.height - height) * (alone ? 0.5 : 1)) * scale);
  if (IsLight(stand_in)) {
    image.Draw(text, x, y, INK);
    return height;
  }
  // A dark outline keeps light letters legible on whatever lies behind.
  const int reach = std::max(1, Round(scale));
  // The copies are half transparent and darken where they overlap, so the light text has to come
  // last, on top.
  for (const int dy : {-reach, 0, reach}) {
    for (const int dx : {-reach, 0, reach}) image.Draw(text, x + dx, y + dy, BLACK, 0.5);
  }
  image.Draw(text, x, y, LIGHT_TEXT);
  return height;
}

// As large as fits, over a soft shadow that sets it into the scene.
void PaintEmoji(Image& image, const std::string& emoji, Rect room, double scale, Fonts& fonts) {
  constexpr double SHADOW_SHARE = 0.03;
  const Image glyph = fonts.PaintEmoji(emoji);
  const Vec2 natural{static_cast<double>(glyph.size().width), static_cast<double>(glyph.size().height)};
  // From glyph pixels to picture pixels, by the tighter side, with 6% kept back for the shadow. A
  // glyph of 100 by 100 in a room of 50 by 80 at scale 2 comes out 94 pixels wide.
  const double fit = std::min(room.width / natural.x, room.height / natural.y) * scale * (1 - 2 * SHADOW_SHARE);
  const Size size = Size::Of(natural * fit);
  const Vec2 corner = room.Centre() * scale - natural * (fit / 2);
  const double drop = std::min(size.width, size.height) * SHADOW_SHARE;

  const int blur = std::max(1, Round(drop));
  const Image face = glyph.Resized(size);
  const Image padded = face.Cropped({-blur, -blur, size.width + 2 * blur, size.height + 2 * blur});
  // Shrinking and enlarging again is what blurs. A `blur` of 3 takes 100 pixels to 33 and back;
  // the padding keeps the small size at 2 or more.
  const Image shadow = padded.Resized({padded.size().width / blur, padded.size().height / blur}).Resized(padded.size());
  image.Draw(shadow, Round(corner.x + drop / 3) - blur, Round(corner.y + drop / 2) - blur, BLACK, 0.45);
  image.Draw(face, Round(corner.x), Round(corner.y - drop / 3));
}

}  // namespace

Image PaintStandIn(const StandIn& stand_in, Vec2 size, double scale, Fonts& fonts) {
  Image image = stand_in.shape == Shape::None ? Image(Size::Of(size * scale))
                                              : Image::FromSvg(ShapeWriter(stand_in, size, scale).Markup());
  Rect room = Inside(stand_in, size);
  if (!stand_in.caption.empty()) room.height -= PaintCaption(image, stand_in, room, scale, fonts);
  if (!stand_in.emoji.empty()) PaintEmoji(image, stand_in.emoji, room, scale, fonts);
  return image;
}

// Plate goes by this too, and then leaves out its shading. Opacity does not count: a translucent
// rectangle can be flat as well.
bool IsFlat(const StandIn& stand_in) {
  return stand_in.shape == Shape::Rect && !stand_in.border && stand_in.emoji.empty() && stand_in.caption.empty();
}

}  // namespace desktop
