#include "desktop/artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "desktop/fonts.h"
#include "desktop/sdl.h"
#include "desktop/stand_in_painter.h"

namespace desktop {
namespace {

using host::Vec2;

void Append(std::string& key, const std::string& text) { (key += text) += '|'; }
// Fine enough for colours, and coarse enough to hide the rounding errors in sizes.
void Append(std::string& key, double number) { Append(key, std::to_string(std::lround(number * 256))); }
void Append(std::string& key, Vec2 size) { Append(key, size.x), Append(key, size.y); }
void Append(std::string& key, host::Color color) { Append(key, color.r), Append(key, color.g), Append(key, color.b); }

std::string Key(const auto&... fields) {
  std::string key;
  (Append(key, fields), ...);
  return key;
}

// The finer of the two scales: the other direction is then squeezed.
double ScaleFor(Size pixels, Vec2 size) { return std::max(pixels.width / size.x, pixels.height / size.y); }

Image Fitted(Image image, Size pixels) { return image.size() == pixels ? std::move(image) : image.Resized(pixels); }

Image PaintPicture(const host::Picture& picture, Vec2 size, Size pixels, Fonts& fonts) {
  host::StandIn stand_in = picture.stand_in;
  if (!picture.file.empty()) {
    try {
      return Image::Load(picture.file, pixels);
    } catch (const std::runtime_error& error) {
      // A card keeps the game playable.
      std::cerr << error.what() << '\n';
      stand_in = {.shape = host::StandIn::Shape::Card, .caption = picture.path.substr(picture.path.rfind('/') + 1)};
    }
  }
  return Fitted(PaintStandIn(stand_in, size, ScaleFor(pixels, size), fonts), pixels);
}

// The edges of the three slices across a length.
std::array<int, 4> Slices(int length, double first, double last) {
  const int start = std::clamp(Round(first), 0, length);
  return {0, start, std::clamp(length - Round(last), start, length), length};
}

// `near` and `far` are the sizes of the top left and the bottom right corner as drawn.
Image PaintFrame(const host::DrawFrame& frame, Vec2 size, Vec2 near, Vec2 far, Size pixels, Fonts& fonts) {
  const double scale = ScaleFor(pixels, size);
  const Image whole = PaintPicture(*frame.picture, frame.picture->size, Size::Of(frame.picture->size * scale), fonts);
  const Vec2 corner = frame.corner * scale;
  const Vec2 unit{pixels.width / size.x, pixels.height / size.y};
  const auto from_x = Slices(whole.size().width, corner.x, corner.x);
  const auto from_y = Slices(whole.size().height, corner.y, corner.y);
  const auto to_x = Slices(pixels.width, near.x * unit.x, far.x * unit.x);
  const auto to_y = Slices(pixels.height, near.y * unit.y, far.y * unit.y);

  Image image(pixels);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Size to{to_x[column + 1] - to_x[column], to_y[row + 1] - to_y[row]};
      if (to.width == 0 || to.height == 0) continue;
      const PixelRect from{from_x[column], from_y[row], std::max(1, from_x[column + 1] - from_x[column]),
                           std::max(1, from_y[row + 1] - from_y[row])};
      image.Paste(whole.Cropped(from).Resized(to), to_x[column], to_y[row]);
    }
  }
  return image;
}

Image PaintText(const host::DrawText& text, Vec2 size, Size pixels, Fonts& fonts) {
  // Letters are blurred by the least resizing, so it is left to texts that really are stretched.
  constexpr double STRETCHED = 1.08;
  const Vec2 unit{pixels.width / size.x, pixels.height / size.y};
  const bool stretched = std::max(unit.x / unit.y, unit.y / unit.x) > STRETCHED;
  const double scale = stretched ? ScaleFor(pixels, size) : size.x > size.y ? unit.x : unit.y;

  const Image letters = fonts.PaintText(text.text, text.style, scale);
  Image image(stretched ? Size::Of(size * scale) : pixels);
  const int x = (image.size().width - letters.size().width) / 2;
  const int y = (image.size().height - letters.size().height) / 2;
  if (text.style.shadow) {
    const int drop = std::max(1, Round(scale));
    image.Draw(letters, x + drop, y + drop, {0, 0, 0}, 0.85);
    image.Draw(letters, x + drop, y + 2 * drop, {0, 0, 0}, 0.35);
  }
  image.Draw(letters, x, y);
  return Fitted(std::move(image), pixels);
}

// A glow whose alpha changes by less than a couple of levels from one pixel to the next, at a scale of a pixel a unit.
// Its steepest slope is 1.54 times its opacity over half its short side.
bool IsSoft(const host::Picture& picture, Vec2 size) {
  constexpr double MOST_LEVELS_PER_PIXEL = 2;
  const host::StandIn& look = picture.stand_in;
  const bool bare_glow = picture.file.empty() && look.shape == host::StandIn::Shape::Glow && !look.border &&
                         look.emoji.empty() && look.caption.empty();
  return bare_glow && 1.54 * look.opacity * 255 / (std::min(size.x, size.y) / 2) < MOST_LEVELS_PER_PIXEL;
}

}  // namespace

Artwork PictureArtwork(const host::Picture& picture, Vec2 size, Fonts& fonts, double pixels_per_unit) {
  const host::StandIn& look = picture.stand_in;
  // A glow shown larger is softer, pixel by pixel. Its sprites are kept apart from those that it has where it is not.
  const bool soft = IsSoft(picture, size * pixels_per_unit);
  return {picture.file.empty() ? Key("stand-in", size, static_cast<int>(look.shape), look.color, look.opacity,
                                     look.border.value_or(host::Color{-1}), look.emoji, look.caption, soft ? 1 : 0)
                               : Key("file", picture.file, picture.path),
          size, [&picture, size, &fonts](Size pixels) { return PaintPicture(picture, size, pixels, fonts); },
          picture.file.ends_with(".svg") ? picture.file : std::string_view(), soft};
}

Artwork FrameArtwork(const host::DrawFrame& frame, Fonts& fonts) {
  const auto between = [&frame](int from, int to) {
    const Vec2 span = frame.vertices[to] - frame.vertices[from];
    return Vec2{std::abs(span.x), std::abs(span.y)};
  };
  const Vec2 size = between(0, 15);
  // A stand-in has no corners to spare: it is painted afresh at any size.
  if (frame.picture->file.empty()) return PictureArtwork(*frame.picture, size, fonts);

  const Vec2 near = between(0, 5);
  const Vec2 far = between(10, 15);
  return {Key("frame", frame.picture->file, frame.corner, size, near, far), size,
          [=, &frame, &fonts](Size pixels) { return PaintFrame(frame, size, near, far, pixels, fonts); }};
}

Artwork TextArtwork(const host::DrawText& text, Fonts& fonts) {
  const host::TextStyle& style = text.style;
  const Vec2 size{text.box.width + 2 * TEXT_MARGIN, text.box.height + 2 * TEXT_MARGIN};
  return {Key("text", size, style.size, style.bold, style.serif, style.shadow, static_cast<int>(style.align),
              style.wrap_width, text.text),
          size, [&text, size, &fonts](Size pixels) { return PaintText(text, size, pixels, fonts); }};
}

}  // namespace desktop
