// The game's fonts, which measure and draw text. They need no window.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "desktop/image.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts : public host::TextMeasurer {
 public:
  // They are read on another thread: the first use waits for them, and throws when a font is not installed.
  Fonts();
  ~Fonts() override;

  void Wait();  // Until they are read.

  // As wide as the widest line.
  host::Vec2 Measure(const std::string& utf8, const host::TextStyle& style) override;

  // White letters, in the lines that `Measure` found, at `scale` times that size.
  Image PaintText(const std::string& utf8, const host::TextStyle& style, double scale);
  // At the font's own size, without a margin.
  Image PaintEmoji(const std::string& utf8);

 private:
  struct State;
  struct Everyone;
  State& Ready();

  std::shared_future<std::unique_ptr<State>> reading_;
  State* state_ = nullptr;  // Once read.
};

}  // namespace desktop
