// The game's fonts, which measure and draw text. They need no window.
#pragma once

#include <memory>
#include <string>

#include "desktop/image.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts : public host::TextMeasurer {
 public:
  Fonts();  // Throws when a font is not installed.
  ~Fonts() override;

  // As wide as the widest line.
  host::Vec2 Measure(const std::string& utf8, const host::TextStyle& style) override;

  // White letters, in the lines that `Measure` found, at `scale` times that size.
  Image PaintText(const std::string& utf8, const host::TextStyle& style, double scale);
  // At the font's own size, without a margin.
  Image PaintEmoji(const std::string& utf8);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
