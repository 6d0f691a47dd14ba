// What one frame costs in the busiest moment of each place, while the game goes on and the pointer sweeps over the
// stage; what issuing the same frame's calls again costs by themselves, through SDL and our own blitters; and the
// floor, one fixed picture for every place that a bare SDL program draws in software.
#include <cmath>
#include <ctime>
#include <functional>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/in_copy.h"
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
constexpr int ROUNDS = 5;           // Each figure is the median of so many, each of so many frames.
constexpr int FRAMES = 24;
constexpr int SETTLING_FRAMES = 30;  // For what the pointer has roused to calm down.
constexpr double HITCH_MS = 50;
constexpr int FLOOR_PICTURES = 60;
constexpr int FLOOR_PICTURE_SIDE = 64;

// The time of this thread, on which the frames are drawn, and the time that has passed meanwhile.
struct Clocks {
  double thread_ms = 0;
  double wall_ms = 0;

  static Clocks Now() {
    timespec thread{}, wall{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    clock_gettime(CLOCK_MONOTONIC, &wall);
    const auto ms = [](const timespec& t) {
      return 1e3 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
    };
    return {ms(thread), ms(wall)};
  }
  Clocks operator-(const Clocks& other) const { return {thread_ms - other.thread_ms, wall_ms - other.wall_ms}; }
  Clocks& operator+=(const Clocks& other) {
    thread_ms += other.thread_ms, wall_ms += other.wall_ms;
    return *this;
  }
  Clocks operator/(double count) const { return {thread_ms / count, wall_ms / count}; }
};

void AdvanceFrame(host::Engine& engine, bool sweeping) {
  const double time = engine.Now();
  if (sweeping) {
    engine.pointer.Move(host::STAGE_CENTRE + host::Vec2{500 * std::sin(3 * time), 370 * std::sin(5 * time)});
  }
  engine.Advance(playtest::FRAME_TIME);
}

// The walkthrough is played once, forwards: the places are measured in the order in which it reaches them.
Playthrough& SharedPlaythrough() {
  static Playthrough play;
  return play;
}

// The means of one round of frames, each by the thread's clock and by the wall clock.
struct Round {
  Clocks frame;  // Without drawing.
  // The draw list made and drawn as the window draws it, only where it changed: of the frames that draw anything. Not
  // the presenting, nor the painting ahead, nor what other threads paint meanwhile.
  Clocks played;
  // All that the thread does for those same frames: the game's frame, the draw list, the drawing and the painting
  // ahead, but for handing the parts that changed to a window system, which the canvas has none of. By the wall clock
  // it holds any wait for the other threads, though not their work.
  Clocks shown;
  double drawn = 0;  // The share of the frames that draw anything.
  Clocks whole;      // The same frames, each drawn whole.
  // The calls of the whole frame before, issued again by themselves: by SDL, and by our own blitters where the
  // renderer uses them.
  Clocks replay;
  Clocks floor;     // The same picture in every place.
  int hitches = 0;  // Frames that take longer than `HITCH_MS` by the wall clock, without the figures beside them.
};

struct Figures {
  std::array<Round, ROUNDS> sweeping;  // While the pointer sweeps over the stage.
  std::array<Round, ROUNDS> still;     // With the pointer at rest, where nothing is drawn whole.
  double items = 0;
  double calls = 0;
};

// What a bare SDL program draws for a picture like the game's, by SDL's software renderer: a backdrop over the whole
// window, with no clear beneath it, and a number of small pictures, each turned once and kept so, copied without
// scaling and blended by their alpha, as the game's sprites are. It is one fixed picture, the same for every place,
// however much or little the place itself draws.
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

// The mean of the frames that drew anything, or of all when none did.
struct Mean {
  Clocks all;
  Clocks drawing;
  int frames = 0;
  int drawn = 0;

  void Add(const Clocks& clocks, bool drew) {
    all += clocks, ++frames;
    if (drew) drawing += clocks, ++drawn;
  }
  Clocks Of() const { return drawn > 0 ? drawing / drawn : all / std::max(frames, 1); }
  double Share() const { return static_cast<double>(drawn) / std::max(frames, 1); }
};

// Of the same frames as the mean of the drawing.
struct Means {
  Mean played;
  Mean shown;
};

double Median(std::array<double, ROUNDS> values) {
  std::ranges::sort(values);
  return values[ROUNDS / 2];
}

// As `<name>`, the median of the rounds, and as `<name>_least` and `<name>_most` the least and the greatest.
void Count(benchmark::State& state, const std::string& name, const std::array<Round, ROUNDS>& rounds,
           const std::function<double(const Round&)>& figure) {
  std::array<double, ROUNDS> values;
  std::ranges::transform(rounds, values.begin(), figure);
  state.counters[name] = Median(values);
  state.counters[name + "_least"] = std::ranges::min(values);
  state.counters[name + "_most"] = std::ranges::max(values);
}

}  // namespace

void DrawFloor(benchmark::State& state) {
  Floor floor;
  for (auto _ : state) floor.Draw();
}

// Each frame the game draws, as the window draws it and whole, is followed by the SDL calls of the whole frame before,
// issued again by themselves, and by a frame of the floor: whatever else the machine does at that moment weighs on all
// alike. Then the pointer rests, and the frames are drawn only as the window draws them.
void Place(benchmark::State& state, std::size_t line) {
  Playthrough& play = SharedPlaythrough();
  play.PlayTo(line);
  const Figures figures = InCopy<Figures>([&] {
    host::Engine& engine = play.player().engine();
    desktop::Fonts fonts;
    desktop::Canvas played(WINDOW, fonts, desktop::Renderer::Use::Film);
    desktop::Canvas whole(WINDOW, fonts, desktop::Renderer::Use::Film, desktop::Renderer::Redraw::Whole);
    Floor floor;
    host::DrawList list;
    std::array<desktop::DrawCalls, 2> calls;
    Figures figures;
    // Lets a frame pass and draws it as the window would, counting both in the round, if there is one.
    const auto advance_and_play = [&](bool sweeping, Round* round, Means* means) {
      const Clocks start = Clocks::Now();
      AdvanceFrame(engine, sweeping);
      const Clocks advanced = Clocks::Now();
      engine.Draw(list);
      const bool drew = played.Draw(list);
      const Clocks drawn = Clocks::Now();
      played.Prepare(list);
      const Clocks prepared = Clocks::Now();
      if (!round) return;
      round->frame += advanced - start;
      means->played.Add(drawn - advanced, drew);
      means->shown.Add(prepared - start, drew);
      if (prepared.wall_ms - start.wall_ms > HITCH_MS) ++round->hitches;
    };
    const auto draw_whole = [&](int frame, Round* round) {
      desktop::DrawCalls& recorded = calls[frame % 2];
      const Clocks start = Clocks::Now();
      whole.Replay(calls[(frame + 1) % 2]);
      const Clocks replayed = Clocks::Now();
      whole.Record(&recorded);
      whole.Invalidate();
      whole.Draw(list);
      const Clocks drawn = Clocks::Now();
      floor.Draw();
      if (!round) return;
      round->replay += replayed - start;
      round->whole += drawn - replayed;
      round->floor += Clocks::Now() - drawn;
      figures.calls = static_cast<double>(recorded.size());
    };

    int frame = 0;
    for (; frame < WARM_UP_FRAMES; ++frame) {
      advance_and_play(true, nullptr, nullptr);
      draw_whole(frame, nullptr);
    }
    for (Round& round : figures.sweeping) {
      Means means;
      for (int i = 0; i < FRAMES; ++i, ++frame) {
        advance_and_play(true, &round, &means);
        draw_whole(frame, &round);
      }
      round = {round.frame / FRAMES, means.played.Of(),     means.shown.Of(),     means.played.Share(),
               round.whole / FRAMES, round.replay / FRAMES, round.floor / FRAMES, round.hitches};
    }
    figures.items = static_cast<double>(list.items.size());
    for (int i = 0; i < SETTLING_FRAMES; ++i) advance_and_play(false, nullptr, nullptr);
    for (Round& round : figures.still) {
      Means means;
      for (int i = 0; i < FRAMES; ++i) {
        advance_and_play(false, &round, &means);
        const Clocks start = Clocks::Now();
        floor.Draw();
        round.floor += Clocks::Now() - start;
      }
      round = {round.frame / FRAMES, means.played.Of(), means.shown.Of(), means.played.Share(), {}, {},
               round.floor / FRAMES, round.hitches};
    }
    return figures;
  });
  for (auto _ : state) {
  }
  const auto& sweeping = figures.sweeping;
  Count(state, "frame_ms", sweeping, [](const Round& r) { return r.frame.thread_ms; });
  Count(state, "draw_ms", sweeping, [](const Round& r) { return r.played.thread_ms; });
  Count(state, "draw_wall_ms", sweeping, [](const Round& r) { return r.played.wall_ms; });
  Count(state, "frame_wall_ms", sweeping, [](const Round& r) { return r.shown.wall_ms; });
  Count(state, "drawn", sweeping, [](const Round& r) { return r.drawn; });
  Count(state, "whole_ms", sweeping, [](const Round& r) { return r.whole.thread_ms; });
  Count(state, "whole_wall_ms", sweeping, [](const Round& r) { return r.whole.wall_ms; });
  Count(state, "replay_ms", sweeping, [](const Round& r) { return r.replay.thread_ms; });
  Count(state, "floor_ms", sweeping, [](const Round& r) { return r.floor.thread_ms; });
  Count(state, "draw_floor", sweeping, [](const Round& r) { return r.played.thread_ms / r.floor.thread_ms; });
  Count(state, "whole_floor", sweeping, [](const Round& r) { return r.whole.thread_ms / r.floor.thread_ms; });
  Count(state, "whole_replay", sweeping, [](const Round& r) { return r.whole.thread_ms / r.replay.thread_ms; });
  const auto& still = figures.still;
  Count(state, "still_ms", still, [](const Round& r) { return r.played.thread_ms; });
  Count(state, "still_frame_wall_ms", still, [](const Round& r) { return r.shown.wall_ms; });
  Count(state, "still_drawn", still, [](const Round& r) { return r.drawn; });
  Count(state, "still_floor", still, [](const Round& r) { return r.played.thread_ms / r.floor.thread_ms; });
  int hitches = 0;
  for (const Round& round : sweeping) hitches += round.hitches;
  for (const Round& round : figures.still) hitches += round.hitches;
  state.counters["hitches"] = hitches;
  state.counters["items"] = figures.items;
  state.counters["calls"] = figures.calls;
}

}  // namespace bench
