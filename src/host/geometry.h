// Points, rectangles, colours and transforms on the stage. y points down.
#pragma once

namespace host {

inline constexpr double STAGE_WIDTH = 1024;
inline constexpr double STAGE_HEIGHT = 768;
// A wide window shows more to both sides of the stage: x then runs from -171 to 1195.
inline constexpr double WIDE_STAGE_WIDTH = 1366;

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 STAGE_CENTRE{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};

// (x, y) is the top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect Centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  double r = 1;
  double g = 1;
  double b = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// An affine map, given by the images of the two axes and of the origin.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  constexpr Vec2 Apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
};

}  // namespace host
