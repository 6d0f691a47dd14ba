// What one frame costs in the busiest moment of each place, while the game goes on and the pointer sweeps over the
// stage; and what the same frame costs SDL alone, and a plain frame that SDL draws in software.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"
#include "desktop/canvas.h"
#include "desktop/draw_calls.h"
#include "desktop/fonts.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace bench {
namespace {

constexpr desktop::Size WINDOW{1366, 768};
constexpr int WARM_UP_FRAMES = 45;  // A close-up has opened by then, and its pictures are painted.
constexpr int FRAMES = 60;
constexpr int FLOOR_PICTURES = 60;
constexpr int FLOOR_PICTURE_SIDE = 64;

// Of this thread.
double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

void AdvanceFrame(host::Engine& engine) {
  const double time = engine.Now();
  engine.pointer.Move(host::STAGE_CENTRE + host::Vec2{500 * std::sin(3 * time), 370 * std::sin(5 * time)});
  engine.Advance(playtest::FRAME_TIME);
}

// The walkthrough is played once, forwards: the places are measured in the order in which it reaches them.
Playthrough& SharedPlaythrough() {
  static Playthrough play;
  return play;
}

// The measuring moves the pointer and lets time pass, which the rest of the walkthrough must not see: it happens in a
// copy of the process.
template <class Result>
Result InCopy(const std::function<Result()>& work) {
  static_assert(std::is_trivially_copyable_v<Result>);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t copy = fork();
  if (copy < 0) throw std::runtime_error("cannot fork");
  if (copy == 0) {
    close(ends[0]);
    int status = 1;
    try {
      const Result result = work();
      status = write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1;
    } catch (...) {
    }
    _exit(status);
  }
  close(ends[1]);
  Result result{};
  const ssize_t got = read(ends[0], &result, sizeof result);
  close(ends[0]);
  int status = 0;
  waitpid(copy, &status, 0);
  if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the measurement failed");
  }
  return result;
}

struct Figures {
  double frame_ms = 0;  // Without drawing.
  double draw_ms = 0;   // The draw list, and the software renderer drawing it.
  double replay_ms = 0;
  double floor_ms = 0;
  double items = 0;
  double calls = 0;
};

// What a bare SDL program draws for a picture like the game's, by SDL's software renderer: a backdrop over the whole
// window, with no clear beneath it, and a number of small pictures, each turned once and kept so, copied without
// scaling and blended by their alpha, as the game's sprites are.
class Floor {
 public:
  Floor()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, WINDOW.width, WINDOW.height, 32, SDL_PIXELFORMAT_XRGB8888)),
        target_(desktop::Require(SDL_CreateSoftwareRenderer(surface_.get()), "cannot draw in memory")),
        backdrop_(Texture(SDL_PIXELFORMAT_XRGB8888, WINDOW, 0)) {
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    for (int i = 0; i < FLOOR_PICTURES; ++i) {
      const double turn = (7.0 + 6 * i) * std::numbers::pi / 180;
      const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
      const int side = static_cast<int>(std::ceil(FLOOR_PICTURE_SIDE * (c + s)));
      pictures_.push_back(Texture(SDL_PIXELFORMAT_ARGB8888, {side, side}, turn));
      SDL_SetTextureBlendMode(pictures_.back().get(), SDL_BLENDMODE_BLEND);
    }
  }

  void Draw() {
    SDL_RenderCopy(target_.get(), backdrop_.get(), nullptr, nullptr);
    for (int i = 0; i < FLOOR_PICTURES; ++i) {
      int width = 0, height = 0;
      SDL_QueryTexture(pictures_[i].get(), nullptr, nullptr, &width, &height);
      const SDL_Rect to{40 + i % 12 * 105 + (FLOOR_PICTURE_SIDE - width) / 2,
                        60 + i / 12 * 130 + (FLOOR_PICTURE_SIDE - height) / 2, width, height};
      SDL_RenderCopy(target_.get(), pictures_[i].get(), nullptr, &to);
    }
    SDL_RenderFlush(target_.get());
  }

 private:
  using Texture_ = desktop::Owned<SDL_Texture, SDL_DestroyTexture>;

  // A soft disc on a gradient, so that no blit can take a short cut for plain colours; turned about its centre within
  // a texture of that size.
  Texture_ Texture(Uint32 format, desktop::Size size, double turn) {
    Texture_ texture(
        desktop::Require(SDL_CreateTexture(target_.get(), format, SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
                         "cannot make a texture"));
    const desktop::Size unturned = turn == 0 ? size : desktop::Size{FLOOR_PICTURE_SIDE, FLOOR_PICTURE_SIDE};
    std::vector<Uint32> pixels(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const double across = x + 0.5 - size.width / 2.0, down = y + 0.5 - size.height / 2.0;
        const double u = (across * std::cos(turn) - down * std::sin(turn)) / unturned.width + 0.5;
        const double v = (across * std::sin(turn) + down * std::cos(turn)) / unturned.height + 0.5;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        const double dx = 2 * u - 1, dy = 2 * v - 1;
        const auto alpha = static_cast<Uint32>(255 * std::clamp(1.5 - 1.5 * std::hypot(dx, dy), 0.0, 1.0));
        pixels[static_cast<std::size_t>(y) * size.width + x] =
            alpha << 24 | static_cast<Uint32>(u * 255) << 16 | static_cast<Uint32>(v * 255) << 8 | 0x60;
      }
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size.width * 4);
    return texture;
  }

  desktop::Owned<SDL_Surface, SDL_FreeSurface> surface_;
  desktop::Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  Texture_ backdrop_;
  std::vector<Texture_> pictures_;
};

}  // namespace

void DrawFloor(benchmark::State& state) {
  Floor floor;
  for (auto _ : state) floor.Draw();
}

// Each frame the game draws is followed by the SDL calls of the frame before, issued again by themselves, and by a
// frame of the floor: whatever else the machine does at that moment weighs on all three alike.
void Place(benchmark::State& state, std::size_t line) {
  Playthrough& play = SharedPlaythrough();
  play.PlayTo(line);
  const Figures figures = InCopy<Figures>([&] {
    host::Engine& engine = play.player().engine();
    desktop::Fonts fonts;
    desktop::Canvas canvas(WINDOW, fonts, desktop::Renderer::Use::Film);
    Floor floor;
    host::DrawList list;
    std::array<desktop::DrawCalls, 2> calls;
    Figures sum;
    for (int frame = 0; frame < WARM_UP_FRAMES + FRAMES; ++frame) {
      const bool counted = frame >= WARM_UP_FRAMES;
      desktop::DrawCalls& drawn = calls[frame % 2];
      const desktop::DrawCalls& before = calls[(frame + 1) % 2];
      const double start = ProcessorMilliseconds();
      AdvanceFrame(engine);
      const double advanced = ProcessorMilliseconds();
      canvas.Replay(before);
      const double replayed = ProcessorMilliseconds();
      canvas.Record(&drawn);
      engine.Draw(list);
      canvas.Draw(list);
      const double drawn_at = ProcessorMilliseconds();
      floor.Draw();
      const double floored = ProcessorMilliseconds();
      if (!counted) continue;
      sum.frame_ms += advanced - start;
      sum.replay_ms += replayed - advanced;
      sum.draw_ms += drawn_at - replayed;
      sum.floor_ms += floored - drawn_at;
      sum.items = static_cast<double>(list.items.size());
      sum.calls = static_cast<double>(drawn.size());
    }
    sum.frame_ms /= FRAMES;
    sum.replay_ms /= FRAMES;
    sum.draw_ms /= FRAMES;
    sum.floor_ms /= FRAMES;
    return sum;
  });
  for (auto _ : state) {
  }
  state.counters["frame_ms"] = figures.frame_ms;
  state.counters["draw_ms"] = figures.draw_ms;
  state.counters["replay_ms"] = figures.replay_ms;
  state.counters["floor_ms"] = figures.floor_ms;
  state.counters["items"] = figures.items;
  state.counters["calls"] = figures.calls;
}

}  // namespace bench
