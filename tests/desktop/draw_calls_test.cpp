#include "desktop/draw_calls.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace desktop {
namespace {

constexpr int WIDTH = 640, HEIGHT = 480;
constexpr SDL_Rect WHOLE{0, 0, WIDTH, HEIGHT};
constexpr SDL_Color WHITE{255, 255, 255, 255};

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Target = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Two canvases, so that the same calls can be drawn with and without what is covered.
class DrawCallsTest : public testing::Test {
 protected:
  struct Canvas {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_XRGB8888)};
    Target target{SDL_CreateSoftwareRenderer(surface.get())};
  };

  // A gradient with a soft alpha, or opaque, so that no blit can take a short cut for plain colours. Its alpha repeats
  // across it, or it is a soft disc, which has no sharp edges within it.
  Texture Make(SDL_Renderer* target, int width, int height, bool opaque, bool disc = false) {
    Texture texture(SDL_CreateTexture(target, opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height));
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const double across = 2 * (x + 0.5) / width - 1, down = 2 * (y + 0.5) / height - 1;
        const double soft = std::clamp(1.5 - 1.5 * std::sqrt(across * across + down * down), 0.0, 1.0);
        const auto alpha = static_cast<Uint32>(opaque ? 255 : disc ? 255 * soft : (x * 7 + y * 3) % 256);
        pixels[static_cast<std::size_t>(y) * width + x] =
            alpha << 24 | static_cast<Uint32>(x % 256) << 16 | static_cast<Uint32>(y % 256) << 8 | 0x40;
      }
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    return texture;
  }

  // The textures of each canvas, in the same order.
  std::vector<Texture> MakeAll(SDL_Renderer* target) {
    std::vector<Texture> textures;
    textures.push_back(Make(target, WIDTH, HEIGHT, false));  // A glow over all of it.
    textures.push_back(Make(target, 300, 200, false));       // Turned.
    textures.push_back(Make(target, 100, 80, false));        // Under the cover.
    textures.push_back(Make(target, 50, 40, false));         // Scaled up, partly under it.
    textures.push_back(Make(target, 320, 240, true));        // The cover.
    textures.push_back(Make(target, 60, 60, false));         // Above the cover.
    return textures;
  }

  // A turned copy is drawn on a surface in memory by our own code, which does not set SDL's very pixels.
  static DrawCalls CallsWith(const std::vector<Texture>& t, bool turned = true) {
    DrawCalls calls;
    calls.Add(DrawCalls::Clear{});
    calls.Add(DrawCalls::Clip{SDL_Rect{0, 0, WIDTH, HEIGHT}});
    calls.Add(DrawCalls::Copy{t[0].get(), WHITE, SDL_BLENDMODE_ADD, {}, WHOLE});
    if (turned)
      calls.Add(DrawCalls::Copy{t[1].get(),
                                WHITE,
                                SDL_BLENDMODE_BLEND,
                                SDL_Rect{0, 0, 300, 200},
                                {170, 140, 300, 200},
                                12.5,
                                SDL_FLIP_NONE,
                                true});
    calls.Add(DrawCalls::Clip{SDL_Rect{20, 20, 600, 440}});
    calls.Add(DrawCalls::Fill{WHOLE, {10, 20, 30, 204}, SDL_BLENDMODE_BLEND});
    calls.Add(DrawCalls::Copy{t[2].get(), {200, 220, 240, 128}, SDL_BLENDMODE_BLEND, {}, {250, 200, 100, 80}});
    calls.Add(DrawCalls::Copy{t[3].get(), WHITE, SDL_BLENDMODE_BLEND, {}, {120, 100, 150, 120}});
    calls.Add(DrawCalls::Copy{t[4].get(), WHITE, SDL_BLENDMODE_NONE, {}, {160, 120, 320, 240}});
    calls.Add(DrawCalls::Copy{t[5].get(), WHITE, SDL_BLENDMODE_ADD, {}, {300, 260, 60, 60}});
    calls.Add(DrawCalls::Clip{});
    return calls;
  }

  static std::vector<Uint32> Pixels(const Canvas& canvas, const DrawCalls& calls) {
    calls.Replay(canvas.target.get());
    const auto* begin = static_cast<const Uint32*>(canvas.surface->pixels);
    return {begin, begin + WIDTH * HEIGHT};
  }

  static long Copies(const DrawCalls& calls, SDL_Texture* texture) {
    return std::ranges::count_if(calls.calls(), [&](const DrawCalls::Call& call) {
      const auto* copy = std::get_if<DrawCalls::Copy>(&call);
      return copy && copy->texture == texture;
    });
  }

  Canvas all, culled;
  std::vector<Texture> all_textures = MakeAll(all.target.get());
  std::vector<Texture> culled_textures = MakeAll(culled.target.get());
};

TEST_F(DrawCallsTest, WhatIsCoveredIsLeftOutAndTheFrameStaysTheSame) {
  const DrawCalls every = CallsWith(all_textures);
  DrawCalls kept = CallsWith(culled_textures);
  kept.LeaveOutCovered(WHOLE);

  EXPECT_EQ(Pixels(culled, kept), Pixels(all, every));
  EXPECT_EQ(Copies(kept, culled_textures[2].get()), 0) << "wholly covered";
  EXPECT_EQ(Copies(kept, culled_textures[0].get()), 4) << "cut around the cover";
  EXPECT_EQ(Copies(kept, culled_textures[1].get()), 1) << "turned, so drawn whole";
  EXPECT_EQ(Copies(kept, culled_textures[3].get()), 1) << "scaled, so drawn whole";
  EXPECT_EQ(Copies(kept, culled_textures[5].get()), 1);
}

TEST_F(DrawCallsTest, ABackdropOverEverythingTakesThePlaceOfTheClear) {
  const Texture& backdrop = culled_textures[4];
  DrawCalls calls;
  calls.Add(DrawCalls::Clear{});
  calls.Add(DrawCalls::Copy{backdrop.get(), WHITE, SDL_BLENDMODE_NONE, {}, {0, 0, 320, 240}});
  calls.Add(DrawCalls::Copy{backdrop.get(), WHITE, SDL_BLENDMODE_NONE, {}, {0, 0, 320, 240}});
  calls.LeaveOutCovered({0, 0, 320, 240});
  EXPECT_EQ(Copies(calls, backdrop.get()), 1) << "drawn twice";
  EXPECT_FALSE(std::ranges::any_of(calls.calls(), [](const auto& call) {
    return std::holds_alternative<DrawCalls::Clear>(call) || std::holds_alternative<DrawCalls::Fill>(call);
  }));
}

// Blended by our own code on the surface in memory, translucent fills set the very pixels that SDL's would: over the
// gradients, through clips, at any alpha, reaching past the edges, and between SDL's own calls.
TEST_F(DrawCallsTest, TranslucentFillsBlendedOnTheSurfaceSetWhatSdlWould) {
  const struct {
    SDL_Rect clip;
    SDL_Rect rect;
    SDL_Color color;
  } fills[] = {
      {WHOLE, WHOLE, {0, 0, 0, 204}},
      {{13, 7, 301, 199}, {-20, -5, 333, 100}, {255, 255, 255, 1}},
      {WHOLE, {WIDTH - 3, HEIGHT - 7, 50, 50}, {250, 3, 128, 127}},
      {{100, 100, 3, 3}, WHOLE, {17, 200, 90, 254}},
      {WHOLE, {5, 300, 7, 9}, {255, 255, 255, 255}},
      {WHOLE, {40, 40, 200, 200}, {90, 90, 90, 0}},
  };
  const auto with_fills = [&](const std::vector<Texture>& textures) {
    DrawCalls calls = CallsWith(textures, false);
    for (const auto& [clip, rect, color] : fills) {
      calls.Add(DrawCalls::Clip{clip});
      calls.Add(DrawCalls::Fill{rect, color, SDL_BLENDMODE_BLEND});
      calls.Add(DrawCalls::Copy{textures[5].get(), WHITE, SDL_BLENDMODE_BLEND, {}, {rect.x + 3, rect.y + 2, 60, 60}});
    }
    calls.Add(DrawCalls::Clip{});
    return calls;
  };
  const DrawCalls by_sdl = with_fills(all_textures);
  by_sdl.Replay(all.target.get());
  with_fills(culled_textures).Replay(culled.target.get(), culled.surface.get());
  const auto* sdl = static_cast<const Uint32*>(all.surface->pixels);
  const auto* ours = static_cast<const Uint32*>(culled.surface->pixels);
  EXPECT_EQ(std::vector(ours, ours + WIDTH * HEIGHT), std::vector(sdl, sdl + WIDTH * HEIGHT));
}

// So do copies blended by their alpha at their own size: whole, in part, in bands, past the edges and through clips,
// among copies that are inked or scaled, which SDL draws; so do copies added at their own size, inked or not, with
// alpha or without; and opaque copies, which set the pixels as they are.
TEST_F(DrawCallsTest, CopiesBlendedOrOpaqueOnTheSurfaceSetWhatSdlWould) {
  const std::vector<SDL_Rect> bands{{0, 0, 300, 10}, {7, 10, 50, 33}, {290, 43, 10, 157}};
  const auto copies = [&](const std::vector<Texture>& t) {
    DrawCalls calls = CallsWith(t, false);
    calls.Add(DrawCalls::Clip{WHOLE});
    calls.Add(DrawCalls::Copy{t[1].get(), WHITE, SDL_BLENDMODE_BLEND, {}, {13, 17, 300, 200}});
    calls.Add(DrawCalls::Copy{t[0].get(), WHITE, SDL_BLENDMODE_BLEND, SDL_Rect{5, 3, 101, 77}, {-20, -10, 101, 77}});
    calls.Add(DrawCalls::Copy{t[0].get(), WHITE, SDL_BLENDMODE_BLEND, SDL_Rect{600, 400, 80, 90}, {30, 300, 80, 90}});
    calls.Add(DrawCalls::Clip{SDL_Rect{0, 0, 630, 470}});
    calls.Add(DrawCalls::Copy{t[2].get(), WHITE, SDL_BLENDMODE_BLEND, {}, {600, 450, 100, 80}});
    calls.Add(DrawCalls::Copy{t[2].get(), {200, 100, 50, 160}, SDL_BLENDMODE_BLEND, {}, {590, 300, 100, 80}});
    calls.Add(DrawCalls::Clip{SDL_Rect{210, 190, 253, 97}});
    calls.Add(DrawCalls::Copy{.texture = t[1].get(),
                              .color = WHITE,
                              .blend = SDL_BLENDMODE_BLEND,
                              .to = {200, 200, 300, 200},
                              .bands = bands});
    calls.Add(DrawCalls::Copy{t[3].get(), WHITE, SDL_BLENDMODE_BLEND, {}, {300, 250, 75, 61}});
    calls.Add(DrawCalls::Copy{t[2].get(), {250, 120, 30, 140}, SDL_BLENDMODE_ADD, {}, {260, 210, 100, 80}});
    calls.Add(DrawCalls::Copy{
        t[4].get(), {90, 200, 255, 77}, SDL_BLENDMODE_ADD, SDL_Rect{10, 5, 200, 90}, {180, 150, 200, 90}});
    calls.Add(DrawCalls::Clip{WHOLE});
    calls.Add(DrawCalls::Copy{t[4].get(), WHITE, SDL_BLENDMODE_ADD, {}, {500, 400, 320, 240}});
    calls.Add(DrawCalls::Copy{.texture = t[1].get(),
                              .color = {255, 255, 255, 200},
                              .blend = SDL_BLENDMODE_ADD,
                              .to = {-40, 250, 300, 200},
                              .bands = bands});
    // Opaque, as they are, through a clip, whole, in part and past the edge.
    calls.Add(DrawCalls::Clip{SDL_Rect{100, 50, 400, 300}});
    calls.Add(DrawCalls::Copy{t[4].get(), WHITE, SDL_BLENDMODE_NONE, {}, {60, 40, 320, 240}});
    calls.Add(DrawCalls::Copy{t[4].get(), WHITE, SDL_BLENDMODE_NONE, SDL_Rect{30, 20, 120, 90}, {420, 290, 120, 90}});
    calls.Add(DrawCalls::Clip{WHOLE});
    calls.Add(DrawCalls::Copy{t[4].get(), WHITE, SDL_BLENDMODE_NONE, SDL_Rect{3, 7, 50, 60}, {610, -20, 50, 60}});
    calls.Add(DrawCalls::Clip{});
    return calls;
  };
  copies(all_textures).Replay(all.target.get());
  copies(culled_textures).Replay(culled.target.get(), culled.surface.get());
  const auto* sdl = static_cast<const Uint32*>(all.surface->pixels);
  const auto* ours = static_cast<const Uint32*>(culled.surface->pixels);
  EXPECT_EQ(std::vector(ours, ours + WIDTH * HEIGHT), std::vector(sdl, sdl + WIDTH * HEIGHT));
}

// Turned by our own code on the surface in memory, a copy looks as SDL's smooth turn does: turned the same way about
// the same middle, mirrored, scaled, inked, blended or added; but for its edges, which ours soften. Each pixel is its
// own, so that drawn piece by piece through smaller clips, the turn paints the very pixels that it paints whole.
TEST_F(DrawCallsTest, TurnedCopiesOnTheSurfaceLookAsSdlsAndAreTheSameThroughAnyClip) {
  const struct {
    int width, height;
    bool opaque;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_Rect from, to;
    double degrees;
    SDL_RendererFlip flip;
    // Far enlarged, SDL stretches the texture before it turns it, which puts its texels elsewhere than ours.
    bool like_sdl = true;
  } turns[] = {
      {300, 200, false, WHITE, SDL_BLENDMODE_BLEND, {0, 0, 300, 200}, {170, 140, 300, 200}, 12.5, SDL_FLIP_NONE},
      {220, 220, false, WHITE, SDL_BLENDMODE_BLEND, {0, 0, 220, 220}, {10, 250, 220, 220}, 38.3, SDL_FLIP_NONE},
      {300,
       200,
       false,
       {200, 220, 240, 128},
       SDL_BLENDMODE_BLEND,
       {20, 10, 150, 100},
       {380, 20, 240, 160},
       -70,
       SDL_FLIP_HORIZONTAL},
      {100, 80, false, WHITE, SDL_BLENDMODE_ADD, {0, 0, 100, 80}, {520, 360, 100, 80}, 135, SDL_FLIP_VERTICAL},
      {320, 240, true, WHITE, SDL_BLENDMODE_BLEND, {0, 0, 320, 240}, {-60, -50, 160, 120}, 200, SDL_FLIP_NONE},
      {30, 20, true, WHITE, SDL_BLENDMODE_BLEND, {0, 0, 30, 20}, {300, 300, 300, 200}, 30, SDL_FLIP_NONE, false},
  };
  const auto draw = [&](Canvas& canvas, const std::vector<SDL_Rect>& clips, bool ours, std::size_t only = -1) {
    std::vector<Texture> textures;
    textures.push_back(Make(canvas.target.get(), WIDTH, HEIGHT, true));
    DrawCalls calls;
    calls.Add(DrawCalls::Clip{WHOLE});
    calls.Add(DrawCalls::Copy{textures[0].get(), WHITE, SDL_BLENDMODE_NONE, {}, WHOLE});
    for (const SDL_Rect& clip : clips) {
      calls.Add(DrawCalls::Clip{clip});
      for (std::size_t i = 0; i < std::size(turns); ++i) {
        const auto& turn = turns[i];
        if (only != static_cast<std::size_t>(-1) && i != only) continue;
        textures.push_back(Make(canvas.target.get(), turn.width, turn.height, turn.opaque, true));
        SDL_SetTextureScaleMode(textures.back().get(), SDL_ScaleModeLinear);
        calls.Add(DrawCalls::Copy{textures.back().get(), turn.color, turn.blend, turn.from, turn.to, turn.degrees,
                                  turn.flip, true});
      }
    }
    calls.Add(DrawCalls::Clip{});
    calls.Replay(canvas.target.get(), ours ? canvas.surface.get() : nullptr);
    const auto* pixels = static_cast<const Uint32*>(canvas.surface->pixels);
    return std::vector(pixels, pixels + WIDTH * HEIGHT);
  };
  const std::vector<Uint32> backdrop = draw(culled, {WHOLE}, true, std::size(turns));
  for (std::size_t i = 0; i < std::size(turns); ++i) {
    const std::vector<Uint32> sdl = draw(all, {WHOLE}, false, i), ours = draw(culled, {WHOLE}, true, i);
    DrawCalls alone;
    alone.Add(DrawCalls::Copy{nullptr, turns[i].color, turns[i].blend, turns[i].from, turns[i].to, turns[i].degrees,
                              turns[i].flip, true});
    const SDL_Rect reach = alone.Reaches(WHOLE)[0].area;
    long unlike = 0, beyond = 0;
    for (std::size_t p = 0; p < sdl.size(); ++p) {
      const SDL_Point at{static_cast<int>(p % WIDTH), static_cast<int>(p / WIDTH)};
      if (ours[p] != backdrop[p] && !SDL_PointInRect(&at, &reach)) ++beyond;
      for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>(sdl[p] >> shift & 0xff) - static_cast<int>(ours[p] >> shift & 0xff)) > 8) {
          ++unlike;
          break;
        }
      }
    }
    // A band three pixels wide along the edges of the turned rectangle.
    if (turns[i].like_sdl) {
      EXPECT_LT(unlike, 6 * (turns[i].to.w + turns[i].to.h)) << "turn " << i;
    }
    EXPECT_EQ(beyond, 0) << "turn " << i << " paints beyond its reach";
  }

  std::vector<SDL_Rect> pieces;
  for (int y = 0; y < HEIGHT; y += 97) {
    for (int x = 0; x < WIDTH; x += 131) pieces.push_back({x, y, std::min(131, WIDTH - x), std::min(97, HEIGHT - y)});
  }
  EXPECT_EQ(draw(culled, pieces, true), draw(all, {WHOLE}, true));
}

// Scaled from the nearest texels by our own code in one pass, a copy sets the very pixels that SDL sets for the texels
// scaled and inked beforehand, then copied at their own size: blended or added, inked or not, with alpha or without,
// enlarged or shrunk, in bands or whole, past the edges; and drawn piece by piece through smaller clips, the same.
TEST_F(DrawCallsTest, CopiesScaledFromTheNearestTexelsSetWhatSdlSetsForThemScaledBeforehand) {
  const struct {
    int width, height;
    bool opaque;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_Rect to;
  } copies[] = {
      {300, 200, false, WHITE, SDL_BLENDMODE_BLEND, {40, 30, 341, 219}},
      {300, 200, false, WHITE, SDL_BLENDMODE_ADD, {300, 20, 317, 230}},
      {300, 200, false, {200, 220, 240, 128}, SDL_BLENDMODE_BLEND, {-30, 200, 250, 170}},
      {300, 200, false, {255, 128, 40, 77}, SDL_BLENDMODE_ADD, {200, 260, 480, 240}},
      {120, 90, true, WHITE, SDL_BLENDMODE_ADD, {100, 300, 173, 111}},
      {120, 90, true, {90, 250, 10, 200}, SDL_BLENDMODE_BLEND, {420, 100, 97, 77}},
      // At their own size.
      {300, 200, false, {230, 160, 70, 150}, SDL_BLENDMODE_BLEND, {610, 330, 300, 200}},
      {300, 200, false, {120, 255, 200, 90}, SDL_BLENDMODE_ADD, {-60, 420, 300, 200}},
      {120, 90, true, {250, 100, 180, 140}, SDL_BLENDMODE_ADD, {530, 20, 120, 90}},
  };
  // The rows of a soft disc that show, as bands of up to 13 rows without their transparent ends.
  const auto bands_of = [](int width, int height) {
    std::vector<SDL_Rect> bands;
    for (int top = 0; top < height; top += 13) {
      const int rows = std::min(13, height - top);
      double widest = 0;
      for (int y = top; y < top + rows; ++y) {
        const double down = std::abs(2 * (y + 0.5) / height - 1);
        widest = std::max(widest, down < 1 ? std::sqrt(1 - down * down) : 0);
      }
      const int half = std::min(width / 2, static_cast<int>(std::ceil(widest * width / 2)) + 1);
      bands.push_back({width / 2 - half, top, 2 * half, rows});
    }
    return bands;
  };
  std::vector<std::vector<SDL_Rect>> bands;
  for (const auto& copy : copies) {
    bands.push_back(copy.opaque ? std::vector<SDL_Rect>{} : bands_of(copy.width, copy.height));
  }

  // The texels of each, scaled to the size shown and inked as SDL inks, copied at their own size.
  const auto beforehand = [&](Canvas& canvas) {
    std::vector<Texture> textures;
    textures.push_back(Make(canvas.target.get(), WIDTH, HEIGHT, true));
    DrawCalls calls;
    calls.Add(DrawCalls::Copy{textures[0].get(), WHITE, SDL_BLENDMODE_NONE, {}, WHOLE});
    for (const auto& [width, height, opaque, c, blend, to] : copies) {
      const Texture texture = Make(canvas.target.get(), width, height, opaque, true);
      void* pixels = nullptr;
      int pitch = 0;
      SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch);
      const bool add = blend == SDL_BLENDMODE_ADD;
      std::vector<Uint32> scaled(static_cast<std::size_t>(to.w) * to.h);
      for (int y = 0; y < to.h; ++y) {
        const int row = std::min(height - 1, (2 * y + 1) * height / (2 * to.h));
        for (int x = 0; x < to.w; ++x) {
          const int column = std::min(width - 1, (2 * x + 1) * width / (2 * to.w));
          const Uint32 p = static_cast<const Uint32*>(pixels)[row * pitch / 4 + column] | (opaque ? 0xff000000 : 0);
          const Uint32 a = (p >> 24) * c.a / 255;
          const Uint32 r = (p >> 16 & 0xff) * c.r / 255, g = (p >> 8 & 0xff) * c.g / 255, b = (p & 0xff) * c.b / 255;
          scaled[static_cast<std::size_t>(y) * to.w + x] =
              add ? 0xff000000 | (r * a / 255) << 16 | (g * a / 255) << 8 | b * a / 255
                  : a << 24 | r << 16 | g << 8 | b;
        }
      }
      SDL_UnlockTexture(texture.get());
      textures.push_back(
          Texture(SDL_CreateTexture(canvas.target.get(), add ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, to.w, to.h)));
      SDL_UpdateTexture(textures.back().get(), nullptr, scaled.data(), to.w * 4);
      calls.Add(DrawCalls::Copy{textures.back().get(), WHITE, blend, {}, to});
    }
    calls.Replay(canvas.target.get());
    const auto* pixels = static_cast<const Uint32*>(canvas.surface->pixels);
    return std::vector(pixels, pixels + WIDTH * HEIGHT);
  };
  const auto in_one_pass = [&](Canvas& canvas, const std::vector<SDL_Rect>& clips, bool in_bands) {
    std::vector<Texture> textures;
    textures.push_back(Make(canvas.target.get(), WIDTH, HEIGHT, true));
    for (const auto& copy : copies)
      textures.push_back(Make(canvas.target.get(), copy.width, copy.height, copy.opaque, true));
    DrawCalls calls;
    calls.Add(DrawCalls::Copy{textures[0].get(), WHITE, SDL_BLENDMODE_NONE, {}, WHOLE});
    for (const SDL_Rect& clip : clips) {
      calls.Add(DrawCalls::Clip{clip});
      for (std::size_t i = 0; i < std::size(copies); ++i) {
        const auto& [width, height, opaque, color, blend, to] = copies[i];
        calls.Add(DrawCalls::Copy{.texture = textures[i + 1].get(),
                                  .color = color,
                                  .blend = blend,
                                  .from = SDL_Rect{0, 0, width, height},
                                  .to = to,
                                  .bands = in_bands ? std::span(bands[i]) : std::span<const SDL_Rect>(),
                                  .nearest = true});
      }
    }
    calls.Add(DrawCalls::Clip{});
    calls.Replay(canvas.target.get(), canvas.surface.get());
    const auto* pixels = static_cast<const Uint32*>(canvas.surface->pixels);
    return std::vector(pixels, pixels + WIDTH * HEIGHT);
  };
  const std::vector<Uint32> sdl = beforehand(all);
  EXPECT_EQ(in_one_pass(culled, {WHOLE}, false), sdl);
  // Where the bands leave out a texel that adds nothing, SDL would clear the unused byte, which nothing shows.
  const auto shown = [](std::vector<Uint32> pixels) {
    for (Uint32& pixel : pixels) pixel &= 0x00ffffff;
    return pixels;
  };
  EXPECT_EQ(shown(in_one_pass(culled, {WHOLE}, true)), shown(sdl)) << "in bands";
  std::vector<SDL_Rect> pieces;
  for (int y = 0; y < HEIGHT; y += 97) {
    for (int x = 0; x < WIDTH; x += 131) pieces.push_back({x, y, std::min(131, WIDTH - x), std::min(97, HEIGHT - y)});
  }
  EXPECT_EQ(shown(in_one_pass(culled, pieces, true)), shown(sdl)) << "piece by piece";
}

}  // namespace
}  // namespace desktop
