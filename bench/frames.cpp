// What one frame costs, while the game goes on and the pointer sweeps over the stage.
#include <cmath>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"
#include "desktop/canvas.h"
#include "desktop/fonts.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace bench {
namespace {

constexpr desktop::Size WINDOW{1366, 768};
constexpr int WARM_UP_FRAMES = 45;  // A close-up has opened by then, and its pictures are painted.

void AdvanceFrame(host::Engine& engine) {
  const double time = engine.Now();
  engine.pointer.Move(host::STAGE_CENTRE + host::Vec2{500 * std::sin(3 * time), 370 * std::sin(5 * time)});
  engine.Advance(playtest::FRAME_TIME);
}

}  // namespace

void Frame(benchmark::State& state, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  for (auto _ : state) AdvanceFrame(play.player().engine());
}

void Draw(benchmark::State& state, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  host::Engine& engine = play.player().engine();
  desktop::Fonts fonts;
  desktop::Canvas canvas(WINDOW, fonts, desktop::Renderer::Use::Film);
  host::DrawList list;
  const auto frame = [&] {
    AdvanceFrame(engine);
    engine.Draw(list);
    canvas.Draw(list);
  };
  for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
  for (auto _ : state) frame();
  state.counters["items"] = static_cast<double>(list.items.size());
}

}  // namespace bench
