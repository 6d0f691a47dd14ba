#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <ranges>
#include <string>
#include <vector>

#include "desktop/artwork.h"
#include "desktop/fonts.h"
#include "desktop/renderer.h"
#include "desktop/screenshot.h"
#include "desktop/sprite_cache.h"

namespace desktop {
namespace {

using host::DrawItem;
using host::Picture;
using host::Rect;
using host::Vec2;
using Shape = host::StandIn::Shape;

constexpr Size STAGE{1024, 768};
constexpr int BLACK = 0x000000, WHITE = 0xffffff, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, YELLOW = 0xffff00;

MATCHER_P(IsColor, rgb, "") {
  const auto near = [](int got, int wanted) { return std::abs(got - (wanted & 0xff)) <= 4; };
  *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
  return near(arg.r, rgb >> 16) && near(arg.g, rgb >> 8) && near(arg.b, rgb);
}

// The largest difference of a channel between the two.
int MostDifference(const Image& a, const Image& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Pixel p = a.pixels()[i], q = b.pixels()[i];
    most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return most;
}

host::DrawPicture Whole(const Picture& picture, Vec2 size) {
  const Vec2 h = size * 0.5;
  return {&picture, {0, 0, picture.size.x, picture.size.y}, {{{-h.x, -h.y}, {h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}}}};
}

host::Transform At(Vec2 place, double angle = 0, double scale = 1) {
  return {Vec2{std::cos(angle), -std::sin(angle)} * scale, Vec2{std::sin(angle), std::cos(angle)} * scale, place};
}

// The pixels that the fills among the calls paint, through their clips: where a flat ground is drawn again. Only those
// of a grey ground's colour, when asked.
long FilledPixels(const DrawCalls& calls, bool only_grey = false) {
  const std::vector<DrawCalls::Reach> reaches = calls.Reaches({0, 0, STAGE.width, STAGE.height});
  long pixels = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto* fill = std::get_if<DrawCalls::Fill>(&calls.calls()[i]);
    if (fill && (!only_grey || (fill->color.r == 128 && fill->color.g == 128 && fill->color.b == 128)))
      pixels += static_cast<long>(reaches[i].area.w) * reaches[i].area.h;
  }
  return pixels;
}

// The copies that have SDL turn their sprite as they draw it.
long TurnedBySdl(const DrawCalls& calls) {
  return std::ranges::count_if(calls.calls(), [](const DrawCalls::Call& call) {
    const auto* copy = std::get_if<DrawCalls::Copy>(&call);
    return copy && copy->turned;
  });
}

class Drawing : public testing::Test {
 protected:
  // As a window in memory does, our own code draws on the canvas too.
  Drawing() { film.DrawOn(canvas.get()); }

  Image Still(std::vector<DrawItem> items) { return TakeScreenshot({.items = std::move(items)}, fonts, STAGE); }

  // Red and green above blue and yellow.
  const Picture quarters{.file = "tests/assets/desktop/quarters.svg", .size = {100, 100}};
  const Picture grey{.stand_in = {.shape = Shape::Rect, .color = {0.5, 0.5, 0.5}}, .size = {10, 10}};
  const host::DrawPicture plain = Whole(quarters, {100, 100});
  Fonts fonts;

  const Owned<SDL_Surface, SDL_FreeSurface> canvas{
      SDL_CreateRGBSurfaceWithFormat(0, STAGE.width, STAGE.height, 32, SDL_PIXELFORMAT_XRGB8888)};
  const Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(canvas.get())};
  Renderer film{target.get(), fonts, Renderer::Use::Film};

  Image FilmFrame(std::vector<DrawItem> items, double gamma = 1) {
    film.Draw({.items = std::move(items)}, gamma);
    SDL_RenderFlush(target.get());
    return Image(SDL_DuplicateSurface(canvas.get()));
  }
};

TEST_F(Drawing, APictureLooksTheSameInMotionAndAtRest) {
  const Vec2 place{200, 200};
  host::DrawPicture right_half = plain;
  right_half.source = {50, 0, 50, 100};
  host::DrawPicture tapered = plain;
  tapered.corners[0].x = 0;
  const struct {
    std::string name;
    DrawItem item;
    std::array<int, 4> around;  // 30 from the centre each way, in reading order.
  } cases[] = {
      {"plain", {plain, At(place)}, {RED, GREEN, BLUE, YELLOW}},
      {"small", {plain, At(place, 0, 0.5)}, {BLACK, BLACK, BLACK, BLACK}},
      {"mirrored", {plain, {{-1, 0}, {0, 1}, place}}, {GREEN, RED, YELLOW, BLUE}},
      {"upside down", {plain, {{1, 0}, {0, -1}, place}}, {BLUE, YELLOW, RED, GREEN}},
      {"a quarter turn", {plain, At(place, std::numbers::pi / 2)}, {GREEN, YELLOW, RED, BLUE}},
      {"turned a little more", {plain, At(place, 1.9)}, {GREEN, YELLOW, RED, BLUE}},
      {"cropped", {right_half, At(place)}, {GREEN, GREEN, YELLOW, YELLOW}},
      {"a quadrangle", {tapered, At(place)}, {BLACK, GREEN, BLUE, YELLOW}},
      {"tinted", {plain, At(place), {1, 0, 1}}, {RED, BLACK, BLUE, RED}},
      {"faint", {plain, At(place), {}, 0.5}, {0x800000, 0x008000, 0x000080, 0x808000}},
      {"clipped", {.what = plain, .to_stage = At(place), .clip = Rect{0, 0, 200, 768}}, {RED, BLACK, BLUE, BLACK}},
  };
  for (const auto& [name, item, around] : cases) {
    for (int frame = 0; frame < 5; ++frame) {
      const Image image = FilmFrame({item});
      for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(image.At(170 + i % 2 * 60, 170 + i / 2 * 60), IsColor(around[i])) << name << ", frame " << frame;
      }
    }
  }
}

TEST_F(Drawing, BlendsAddsAndCorrectsGamma) {
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  EXPECT_THAT(Still({ground, {.what = plain, .additive = true}}).At(25, 25), IsColor(0xffff80));
  EXPECT_THAT(Still({ground, {ground.what, ground.to_stage, {0, 0, 0}, 0.75}}).At(25, 25), IsColor(0x202020));

  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.5, 0.5, 0.5}}, .size = {100, 100}};
  const std::vector<DrawItem> items{ground, {Whole(disc, disc.size), At({200, 205})}};
  FilmFrame(items);
  const Image dark = FilmFrame(items, 0.5);
  EXPECT_THAT(dark.At(25, 25), IsColor(0x404040));
  EXPECT_THAT(dark.At(200, 200), IsColor(0x404040));
}

// Where the renderer draws in memory, a sprite's texture holds its picture in place of a copy of its own: turned and
// brightened from it, and back, it is drawn as a picture painted afresh in each frame is.
TEST_F(Drawing, ASpriteKeptOnlyInItsTextureIsDrawnAsOnePaintedAfresh) {
  const std::vector<DrawItem> items{
      {Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
      {Whole(quarters, {400, 400}), At({300, 300})},
      {Whole(quarters, {60, 60}), At({600, 600}, 0.7)},
  };
  for (int frame = 0; frame < 4; ++frame) FilmFrame(items);  // Past the rough drafts.
  for (const double gamma : {1.0, 0.5, 1.0}) {
    const Image afresh = TakeScreenshot({.items = items}, fonts, STAGE, gamma);
    for (int frame = 0; frame < 8; ++frame) {
      const Image kept = FilmFrame(items, gamma);
      std::size_t wrong = 0;
      for (std::size_t i = 0; i < kept.pixels().size(); ++i) {
        const Pixel a = kept.pixels()[i], b = afresh.pixels()[i];
        wrong += a.r != b.r || a.g != b.g || a.b != b.b;
      }
      EXPECT_EQ(wrong, 0) << "at gamma " << gamma << ", frame " << frame;
    }
  }
}

// And its inks are painted from that picture.
TEST_F(Drawing, ASpriteKeptOnlyInItsTextureIsInkedAndBrightenedFromItsPicture) {
  const Pixel painted{40, 80, 200, 128};
  const Artwork glow{.key = "glow", .size = {400, 400}, .paint = [&](Size size) {
                       Image image(size);
                       for (Pixel& pixel : image.pixels()) pixel = painted;
                       return image;
                     }};
  const Pose pose{{400, 400}};
  const auto middle_of = [](SDL_Texture* texture) {
    void* pixels = nullptr;
    int pitch = 0;
    EXPECT_EQ(SDL_LockTexture(texture, nullptr, &pixels, &pitch), 0);
    const Pixel pixel = static_cast<const Pixel*>(pixels)[200 * pitch / sizeof(Pixel) + 200];
    SDL_UnlockTexture(texture);
    return pixel;
  };
  SpriteCache cache(target.get(), 0);
  const Inked* added = cache.InkedOf(cache.Find(glow, pose, 1), {255, 255, 255, SDL_ALPHA_OPAQUE}, SDL_BLENDMODE_ADD);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(middle_of(added->texture.get()), (Pixel{20, 40, 100, SDL_ALPHA_OPAQUE}));
  cache.EndFrame();
  cache.SetGamma(0.5);
  EXPECT_NE(middle_of(cache.Find(glow, pose, 1).texture.get()), painted);
  cache.EndFrame();
  cache.SetGamma(1);
  EXPECT_EQ(middle_of(cache.Find(glow, pose, 1).texture.get()), painted);
}

TEST_F(Drawing, LetterboxesTheStage) {
  const Image image = TakeScreenshot({.items = {{Whole(quarters, {4000, 4000}), At({512, 384})}}}, fonts, {1000, 384});
  EXPECT_THAT(image.At(243, 10), IsColor(BLACK));
  EXPECT_THAT(image.At(244, 10), IsColor(RED));
  EXPECT_THAT(image.At(755, 383), IsColor(YELLOW));
  EXPECT_THAT(image.At(756, 383), IsColor(BLACK));
}

TEST_F(Drawing, AFrameKeepsTheSizeOfItsCorners) {
  const Picture border{.file = "tests/assets/desktop/border.svg", .size = {30, 30}};
  host::DrawFrame frame{&border, {10, 10}};
  const double columns[] = {0, 10, 390, 400}, rows[] = {0, 10, 190, 200};
  for (int i = 0; i < 16; ++i) frame.vertices[i] = {columns[i % 4], rows[i / 4]};
  const Image image = Still({{frame, At({100, 100})}});
  EXPECT_THAT(image.At(109, 200), IsColor(RED));
  EXPECT_THAT(image.At(110, 110), IsColor(WHITE));
  EXPECT_THAT(image.At(489, 289), IsColor(WHITE));
  EXPECT_THAT(image.At(490, 299), IsColor(RED));
}

TEST_F(Drawing, StandInsShowTheirEmojiAndADamagedFileShowsACard) {
  const Picture apple{.stand_in = {.emoji = "🍎"}, .size = {100, 100}};
  const Picture damaged{.path = "a/b", .file = "tests/desktop/drawing_test.cpp", .size = {100, 100}};
  const Image image =
      Still({{Whole(apple, apple.size), At({100, 100})}, {Whole(damaged, damaged.size), At({300, 100})}});
  EXPECT_GT(image.At(100, 115).r, 2 * image.At(100, 115).g + 50);
  EXPECT_THAT(image.At(52, 52), IsColor(BLACK));
  EXPECT_GT(image.At(265, 100).g, 200);
}

// Nor does the font keep the emoji that it has painted, each a picture in colour at its full size.
TEST_F(Drawing, EmojiAreNotKeptOnceTheyArePainted) {
  constexpr double MEGABYTE = 1e6;
  const auto in_use = [] {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  fonts.PaintEmoji("🍎");
  const double before = in_use();
  for (char32_t code = 0x1F400; code < 0x1F400 + 100; ++code) {
    const std::string emoji{char(0xF0), char(0x80 | (code >> 12 & 0x3F)), char(0x80 | (code >> 6 & 0x3F)),
                            char(0x80 | (code & 0x3F))};
    EXPECT_GT(fonts.PaintEmoji(emoji).size().width, 50);
  }
  EXPECT_LT(in_use() - before, MEGABYTE);
}

TEST_F(Drawing, TextBreaksAtWordsThenAtLetters) {
  const double line = fonts.Measure("x", {}).y;
  const double two_words = fonts.Measure("слово слово", {}).x;
  EXPECT_EQ(fonts.Measure("a\n\nb", {}).y, 3 * line);
  EXPECT_EQ(fonts.Measure("слово слово слово", {.wrap_width = two_words + 5}), (Vec2{two_words, 2 * line}));
  EXPECT_EQ(fonts.Measure("жжж", {.wrap_width = 1}), (Vec2{fonts.Measure("ж", {}).x, 3 * line}));
}

// An underscore lies below the descenders, where a small font reaches past its line.
// Fonts are read on another thread. Several are read side by side, as tools and the benchmarks make them, and a copy
// of the process forked while they are read can still use them.
TEST(Fonts, MeasureAlikeWhenReadTogetherAndInAForkedCopy) {
  const Vec2 wanted = Fonts().Measure("Casebook", {});
  std::vector<std::unique_ptr<Fonts>> together;
  for (int i = 0; i < 4; ++i) together.push_back(std::make_unique<Fonts>());
  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    alarm(20);  // A copy that waited for a reading thread it does not have would fail, not hang.
    bool alike = true;
    for (const auto& fonts : together) alike = alike && fonts->Measure("Casebook", {}) == wanted;
    _exit(alike ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(copy, &status, 0), copy);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy ended with " << status;
  for (const auto& fonts : together) EXPECT_EQ(fonts->Measure("Casebook", {}), wanted);
}

TEST_F(Drawing, SmallTextKeepsItsUnderscores) {
  for (const double size : {10.0, 12.0, 14.0, 20.0}) {
    const host::TextStyle style{.size = size};
    const Vec2 box = fonts.Measure("_", style);
    const Image image = Still({{host::DrawText{"_", style, {100, 100, box.x, box.y}}, {}, {1, 1, 1}}});
    const auto white = std::ranges::count_if(image.pixels(), [](Pixel p) { return p.r > 128; });
    EXPECT_GE(white, Round(box.x / 2)) << "size " << size;
  }
}

TEST_F(Drawing, TextIsAlignedWithinItsMeasuredBox) {
  const std::string text = "██████\n█";
  for (const auto align : {host::TextStyle::Align::Left, host::TextStyle::Align::Right}) {
    const host::TextStyle style{.align = align};
    const Vec2 size = fonts.Measure(text, style);
    const Image image = Still({{host::DrawText{text, style, {100, 100, size.x, size.y}}, {}, {0, 1, 0}}});
    const int second_line = 100 + Round(size.y * 0.75), right = 100 + Round(size.x);
    const bool left = align == host::TextStyle::Align::Left;
    EXPECT_THAT(image.At(105, second_line), IsColor(left ? GREEN : BLACK));
    EXPECT_THAT(image.At(right - 5, second_line), IsColor(left ? BLACK : GREEN));
    EXPECT_THAT(image.At(right + 2, 110), IsColor(BLACK));
  }
}

TEST_F(Drawing, SparklesCanAlwaysBeSeen) {
  for (const double age : {0.0, 0.4, 7.7}) {
    const host::DrawParticles sparkles{"assets/levels/common/fx/sparkle_effect", {200, 200, 60, 60}, age, 3};
    const Image around = Still({{sparkles}}).Cropped({170, 170, 120, 120});
    EXPECT_THAT(around.pixels(), testing::Contains(testing::Field(&Pixel::r, testing::Gt(180)))) << age;
  }
}

TEST_F(Drawing, ALargePictureIsThereAtOnceAndSharpSoonAfter) {
  // It juts out of the stage on all sides, and its quarters meet at (300, 200).
  const DrawItem item{Whole(quarters, {1600, 1600}), At({300, 200})};
  const Image first = FilmFrame({item});
  EXPECT_THAT(first.At(0, 0), IsColor(RED));
  EXPECT_THAT(first.At(305, 195), IsColor(GREEN));
  EXPECT_THAT(first.At(295, 205), IsColor(BLUE));
  EXPECT_THAT(first.At(1023, 767), IsColor(YELLOW));

  const Image still = Still({item});
  const auto is_sharp = [&] { return std::ranges::equal(FilmFrame({item}).pixels(), still.pixels()); };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!is_sharp()) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

// While it waits at alpha 0, its painting has time to end: the frame in which it first shows needs no draft.
TEST_F(Drawing, APictureThatWaitsToFadeInIsSharpInItsFirstFrame) {
  const DrawItem item{Whole(quarters, {1600, 1600}), At({300, 200})};
  const Image still = Still({item});
  const host::DrawList waiting{.waiting = {item}};
  EXPECT_THAT(FilmFrame({}).At(300, 200), IsColor(BLACK));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!film.Prepare(waiting)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  EXPECT_THAT(FilmFrame({}).At(300, 200), IsColor(BLACK));
  EXPECT_TRUE(std::ranges::equal(FilmFrame({item}).pixels(), still.pixels()));
}

// In motion it is turned by the nearest pixel, at rest painted in its pose.
TEST_F(Drawing, ASoftGlowLooksTheSameInMotionAndAtRest) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.9, 0.6}, .opacity = 0.3}, .size = {600, 200}};
  const std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(glow, glow.size), At({500, 380}, 0.12)}};
  const Image moving = FilmFrame(items);
  const Image still = Still(items);
  const int most = MostDifference(moving, still);
  EXPECT_LE(most, 3);
}

// A small picture that swings to and fro, as the skull on the bar does while it calls, turns in steps, and so comes
// back to the same few poses although no two frames fall at the same moment of a swing: once it has swung a few times,
// each pose is a sprite of its own, and no frame has SDL turn it any more. Each looks as the picture does at rest in
// that pose.
TEST_F(Drawing, ASwingingPictureComesToBeCopiedFromItsPoses) {
  constexpr double FRAMES_A_SWING = 54.37;
  constexpr int SWINGS = 10;
  const auto item = [&](int frame) {
    return DrawItem{plain, At({200, 200}, 0.25 * std::sin(2 * std::numbers::pi * frame / FRAMES_A_SWING), 0.6)};
  };
  DrawCalls issued;
  film.Record(&issued);
  const int last_swing = static_cast<int>((SWINGS - 1) * FRAMES_A_SWING);
  long turned_at_first = 0, turned_at_last = 0;
  for (int frame = 0; frame < SWINGS * FRAMES_A_SWING; ++frame) {
    const Image drawn = FilmFrame({item(frame)});
    if (frame < FRAMES_A_SWING) turned_at_first += TurnedBySdl(issued);
    if (frame < last_swing) continue;
    turned_at_last += TurnedBySdl(issued);
    if (frame % 9 != 0) continue;
    const Image at_rest = Still({item(frame)});
    const int most = MostDifference(drawn, at_rest);
    EXPECT_LE(most, 3) << "at frame " << frame;
  }
  EXPECT_GT(turned_at_first, 0);
  EXPECT_EQ(turned_at_last, 0);
}

// A small picture that creeps round in steps, a few frames in each pose, as the hand of a button that recharges does,
// is turned on the way in every frame rather than turned into each pose that it soon leaves; once it rests, it comes to
// be copied from the sprite of its pose, as what rests from the first does, and looks as it does at rest.
TEST_F(Drawing, APictureThatCreepsRoundIsTurnedOnTheWayUntilItRests) {
  constexpr int FRAMES_A_POSE = 5, POSES = 12, MOST_FRAMES_TO_REST = 20;
  constexpr double STEP = 0.02;  // Radians: more than a pose of a picture of this size turns by.
  const auto item = [&](int pose) { return DrawItem{plain, At({200, 200}, 0.3 + STEP * pose, 0.6)}; };
  DrawCalls issued;
  film.Record(&issued);
  for (int frame = 0; frame < FRAMES_A_POSE * POSES; ++frame) {
    FilmFrame({item(frame / FRAMES_A_POSE)});
    // The first pose it rests in from the first. In a pose, it is drawn again only as it comes there.
    if (frame >= FRAMES_A_POSE) {
      EXPECT_EQ(issued.size() > 0, frame % FRAMES_A_POSE == 0) << "at frame " << frame;
      EXPECT_TRUE(issued.size() == 0 || TurnedBySdl(issued) > 0) << "at frame " << frame;
    }
  }
  const DrawItem resting = item(POSES);
  const Image at_rest = Still({resting});
  int frames = 0;
  for (; frames < MOST_FRAMES_TO_REST; ++frames) {
    const Image drawn = FilmFrame({resting});
    if (TurnedBySdl(issued) == 0 && std::ranges::equal(drawn.pixels(), at_rest.pixels())) break;
  }
  EXPECT_LT(frames, MOST_FRAMES_TO_REST);
}

// A small picture that a loop swings between two turns, as the map's needle is, is turned into all its poses as soon
// as it is drawn turned: no frame of its first swing has SDL turn it, and each pose looks as at rest. The loop may
// take it either way from where it is, and only so far.
TEST_F(Drawing, APictureThatALoopSwingsIsCopiedFromItsPosesFromItsFirstSwing) {
  constexpr double FRAMES_A_SWING = 54.37, LEAST = -0.15, MOST = 0.3;
  const auto angle = [&](int frame) {
    return LEAST + (MOST - LEAST) * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * frame / FRAMES_A_SWING + 0.4));
  };
  const auto item = [&](int frame) {
    DrawItem item{plain, At({200, 200}, angle(frame), 0.6)};
    item.turning = std::pair(LEAST - angle(frame), MOST - angle(frame));
    return item;
  };
  DrawCalls issued;
  film.Record(&issued);
  for (int frame = 0; frame < FRAMES_A_SWING; ++frame) {
    const Image drawn = FilmFrame({item(frame)});
    EXPECT_EQ(TurnedBySdl(issued), 0) << "at frame " << frame;
    if (frame % 9 != 0) continue;
    const Image at_rest = Still({item(frame)});
    const int most = MostDifference(drawn, at_rest);
    EXPECT_LE(most, 3) << "at frame " << frame;
  }
}

// A glow that pulses, smaller than those resampled for their size, or one too steep to be soft at its own size that a
// close-up shows enlarged, is resampled rather than scaled by SDL or painted anew at each size that it takes; and it
// still looks as it does at rest.
TEST_F(Drawing, APulsingGlowIsResampledFromOneSprite) {
  const struct {
    const char* name;
    double opacity;
    Vec2 size;
    double scale;
  } cases[] = {{"small", 0.25, {160, 120}, 1}, {"enlarged", 0.63, {200, 170}, 2.3}};
  for (const auto& [name, opacity, size, scale] : cases) {
    const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.9, 0.6}, .opacity = opacity}, .size = size};
    const auto items = [&](int frame) {
      const double pulse = scale * (1 + 0.08 * std::sin(frame / 5.0));
      return std::vector<DrawItem>{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                   {Whole(glow, glow.size), At({512, 384}, 0, pulse), {}, 1, true}};
    };
    DrawCalls issued;
    film.Record(&issued);
    FilmFrame(items(0));
    const std::size_t at_rest = film.CachedBytes();
    for (int frame = 1; frame < 60; ++frame) {
      const Image drawn = FilmFrame(items(frame));
      for (const DrawCalls::Call& call : issued.calls()) {
        if (const auto* copy = std::get_if<DrawCalls::Copy>(&call); copy && copy->from && !copy->nearest) {
          EXPECT_TRUE(copy->from->w == copy->to.w && copy->from->h == copy->to.h) << name << " scaled at " << frame;
        }
      }
      if (frame % 10 != 0) continue;
      const Image still = Still(items(frame));
      const int most = MostDifference(drawn, still);
      EXPECT_LE(most, 6) << name << " at frame " << frame;
    }
    // Its sprite, and no picture of it at each size.
    EXPECT_EQ(film.CachedBytes(), at_rest) << name;
  }
}

// A glow that grows is scaled from the sprite that it had at rest, in bands that leave out its transparent corners.
TEST_F(Drawing, AGrowingGlowLeavesOutItsTransparentCorners) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.9, 0.6}, .opacity = 0.3}, .size = {600, 400}};
  const auto items = [&](double scale) {
    return std::vector<DrawItem>{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                 {Whole(glow, glow.size), At({512, 384}, 0, scale), {}, 1, true}};
  };
  for (int frame = 0; frame < 5; ++frame) FilmFrame(items(1));
  DrawCalls issued;
  film.Record(&issued);
  const Image growing = FilmFrame(items(1.1));
  const SDL_Rect corner{182, 164, 40, 30};
  EXPECT_GT(std::ranges::count_if(issued.calls(),
                                  [](const auto& call) { return std::holds_alternative<DrawCalls::Copy>(call); }),
            1);
  const std::vector<DrawCalls::Reach> reaches = issued.Reaches({0, 0, STAGE.width, STAGE.height});
  for (std::size_t i = 0; i < reaches.size(); ++i) {
    if (std::holds_alternative<DrawCalls::Copy>(issued.calls()[i])) {
      EXPECT_FALSE(SDL_HasIntersection(&reaches[i].area, &corner)) << "drawn where the glow is transparent";
    }
  }
  // Resampled to the size shown, not scaled by SDL.
  for (const DrawCalls::Call& call : issued.calls()) {
    if (const auto* copy = std::get_if<DrawCalls::Copy>(&call); copy && copy->from && !copy->nearest) {
      EXPECT_TRUE(copy->from->w == copy->to.w && copy->from->h == copy->to.h);
    }
  }
  const Image still = Still(items(1.1));
  const int most = MostDifference(growing, still);
  EXPECT_LE(most, 3);
}

// A picture that is not soft, as a translucent pool that swells, is resampled at each size that it takes rather than
// scaled by SDL as it blends; drawn only where it changed, it looks as if drawn whole, and it keeps its shape.
TEST_F(Drawing, ASwellingPictureThatIsNotSoftIsResampledAtEachSize) {
  const Picture pool{.stand_in = {.shape = Shape::Ellipse, .color = {0.2, 0.3, 0.4}, .opacity = 0.57},
                     .size = {560, 260}};
  const auto frame = [&](int i) {
    return host::DrawList{.items = {{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(pool, pool.size), At({512, 384}, 0, 1.05 + 0.01 * i)}}};
  };
  for (int i = 0; i < 5; ++i) film.Draw(frame(0));
  const auto differ = [](Pixel a, Pixel b, int by) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > by;
  };
  DrawCalls issued;
  film.Record(&issued);
  for (int i = 1; i < 12; ++i) {
    EXPECT_TRUE(film.Draw(frame(i))) << i;
    for (const DrawCalls::Call& call : issued.calls()) {
      if (const auto* copy = std::get_if<DrawCalls::Copy>(&call); copy && copy->from && !copy->nearest) {
        EXPECT_TRUE(copy->from->w == copy->to.w && copy->from->h == copy->to.h) << "scaled at " << i;
      }
    }
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    const auto pixels = std::views::iota(std::size_t{0}, whole.pixels().size());
    EXPECT_FALSE(std::ranges::any_of(pixels, [&](std::size_t p) {
      return differ(partly.pixels()[p], whole.pixels()[p], 0);
    })) << i;
    // Painted at that size, it differs only along its edge.
    const Image still = Still(frame(i).items);
    const long off =
        std::ranges::count_if(pixels, [&](std::size_t p) { return differ(partly.pixels()[p], still.pixels()[p], 8); });
    EXPECT_LT(off, 3000) << i;
    EXPECT_THAT(partly.At(512, 384),
                IsColor(still.At(512, 384).r << 16 | still.At(512, 384).g << 8 | still.At(512, 384).b));
  }
}

// A glow added at full strength is added from its colours multiplied by its alpha, only where that is not black, and
// adds what SDL adds for the glow itself.
TEST_F(Drawing, AGlowAddedAtFullStrengthAddsWhatItWouldWhole) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {0.56, 0.64, 0.77}, .opacity = 0.19},
                     .size = {600, 400}};
  const Picture pale{.stand_in = {.shape = Shape::Rect, .color = {0.3, 0.9, 0.5}}, .size = {10, 10}};
  const std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(pale, {1024, 200}), At({512, 500})},
                                    {Whole(glow, glow.size), At({512, 384}), {}, 1, true}};
  DrawCalls issued;
  film.Record(&issued);
  const Image drawn = FilmFrame(items);

  const SDL_Rect corner{212, 184, 40, 30};
  const auto banded = std::ranges::find_if(issued.calls(), [](const auto& call) {
    return std::holds_alternative<DrawCalls::Copy>(call) && !std::get<DrawCalls::Copy>(call).bands.empty();
  });
  ASSERT_NE(banded, issued.calls().end());
  const DrawCalls::Copy& copy = std::get<DrawCalls::Copy>(*banded);
  for (const SDL_Rect& band : copy.bands) {
    const SDL_Rect onto{copy.to.x + band.x, copy.to.y + band.y, band.w, band.h};
    EXPECT_FALSE(SDL_HasIntersection(&onto, &corner)) << "drawn where the glow adds nothing";
  }

  const Image painted = PictureArtwork(glow, glow.size, fonts).paint({600, 400});
  const Owned<SDL_Texture, SDL_DestroyTexture> texture{
      SDL_CreateTexture(target.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 600, 400)};
  SDL_UpdateTexture(texture.get(), nullptr, painted.surface()->pixels, painted.surface()->pitch);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_ADD);
  film.Invalidate();
  FilmFrame({items[0], items[1]});
  const SDL_Rect to{212, 184, 600, 400};
  SDL_RenderCopy(target.get(), texture.get(), nullptr, &to);
  SDL_RenderFlush(target.get());
  const Image added(SDL_DuplicateSurface(canvas.get()));
  long differing = 0;
  for (std::size_t i = 0; i < added.pixels().size(); ++i) differing += added.pixels()[i] != drawn.pixels()[i];
  EXPECT_EQ(differing, 0);
}

// A large picture copied in the same tint and alpha frame after frame is inked on the way by our own code in the
// second frame, and copied with them painted in from the third on, looking the same; and as it did in the first.
TEST_F(Drawing, AStillPictureInAStillInkIsCopiedWithItsInkPaintedIn) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.6, 0.3}}, .size = {600, 400}};
  const std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(disc, disc.size), At({512, 384}), {1, 0.5, 0.8}, 0.8}};
  DrawCalls issued;
  film.Record(&issued);
  const auto inked = [&] {
    return std::ranges::any_of(issued.calls(), [](const auto& call) {
      const auto* copy = std::get_if<DrawCalls::Copy>(&call);
      return copy && copy->color.r == 255 && copy->color.g == 255 && copy->color.a == 255 && !copy->bands.empty();
    });
  };
  const auto on_the_way = [&] {
    return std::ranges::any_of(issued.calls(), [](const auto& call) {
      const auto* copy = std::get_if<DrawCalls::Copy>(&call);
      return copy && copy->nearest && copy->color.a != 255;
    });
  };
  const Image first = FilmFrame(items);
  EXPECT_FALSE(inked());
  EXPECT_FALSE(on_the_way());
  film.Invalidate();
  const Image second = FilmFrame(items);
  EXPECT_FALSE(inked());
  EXPECT_TRUE(on_the_way());
  film.Invalidate();
  const Image third = FilmFrame(items);
  EXPECT_TRUE(inked());
  EXPECT_TRUE(std::ranges::equal(second.pixels(), third.pixels()));
  const int most = MostDifference(first, third);
  EXPECT_LE(most, 1);

  // Another ink takes its place, added at full strength at once, and every frame is drawn as it would be whole.
  for (const double alpha : {0.6, 0.6, 0.6, 1.0, 1.0, 0.4, 0.4, 0.4}) {
    std::vector<DrawItem> faded = items;
    faded[1].alpha = alpha, faded[1].color = {1, 1, 1}, faded[1].additive = true;
    film.Draw({.items = faded});
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    EXPECT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels())) << "at " << alpha;
  }
}

// A small picture that fades in, or is drawn in several inks at once, is copied with its ink painted in, not inked by
// SDL on the way: by our own code on the canvas; and every frame is drawn as it would be whole.
TEST_F(Drawing, ASmallPictureThatFadesIsCopiedWithItsInkPaintedIn) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.6, 0.3}}, .size = {90, 90}};
  DrawCalls issued;
  film.Record(&issued);
  const auto inked_by_sdl = [&] {
    return std::ranges::count_if(issued.calls(), [](const auto& call) {
      const auto* copy = std::get_if<DrawCalls::Copy>(&call);
      return copy && copy->color.a != 255 && !copy->nearest;
    });
  };
  long by_sdl = 0;
  for (int frame = 0; frame < 24; ++frame) {
    const double alpha = 0.1 + 0.035 * frame;
    std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                {Whole(disc, disc.size), At({300, 300}), {1, 0.5, 0.8}, alpha}};
    // Later, the same picture again in other inks.
    for (int twice = 0; frame >= 12 && twice < frame % 4; ++twice) {
      items.push_back({Whole(disc, disc.size), At({400.0 + 40 * twice, 300}), {1, 1, 1}, 0.5 + 0.1 * twice});
    }
    film.Draw({.items = items});
    SDL_RenderFlush(target.get());
    if (frame > 0 && frame < 12) by_sdl += inked_by_sdl();
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    EXPECT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels())) << "at frame " << frame;
    const Image still = Still(items);
    const int most = MostDifference(partly, still);
    EXPECT_LE(most, 2) << "at frame " << frame;
  }
  EXPECT_EQ(by_sdl, 0);
}

// Without a surface in memory, as with a graphics device, a small picture that fades, or is drawn in two inks at once,
// has each ink painted into one of two textures by turns; and there it looks just as our own code draws it on a
// surface, ink by ink, blended or added. Where both textures are in use, SDL inks it on the way, which rounds
// otherwise.
TEST_F(Drawing, WithoutASurfaceASmallPictureInChangingInksLooksAsItDoesOnOne) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.6, 0.3}}, .size = {90, 90}};
  const Owned<SDL_Surface, SDL_FreeSurface> screen{
      SDL_CreateRGBSurfaceWithFormat(0, STAGE.width, STAGE.height, 32, SDL_PIXELFORMAT_XRGB8888)};
  const Owned<SDL_Renderer, SDL_DestroyRenderer> device{SDL_CreateSoftwareRenderer(screen.get())};
  Renderer by_device{device.get(), fonts, Renderer::Use::Film, Renderer::Redraw::Whole};
  DrawCalls issued;
  by_device.Record(&issued);
  long painted = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // Each ink lasts one, two or three frames, in turn.
    const double alpha = 0.15 + 0.03 * (frame - frame / 3);
    std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                {Whole(disc, disc.size), At({300, 300}), {1, 0.5, 0.8}, alpha}};
    // Later, the same picture in a second ink at once, which now and then is that of the first; then added.
    if (frame >= 10) {
      const double other = frame % 4 == 0 ? alpha : 0.9 - 0.02 * frame;
      items.push_back({Whole(disc, disc.size), At({600, 300}), {1, 0.5, 0.8}, other, frame >= 20});
    }
    const Image ours = FilmFrame(items);
    by_device.Draw({.items = items});
    SDL_RenderFlush(device.get());
    const Image theirs(SDL_DuplicateSurface(screen.get()));
    std::vector<SDL_Rect> inked_by_sdl;
    for (const auto& call : issued.calls()) {
      const auto* copy = std::get_if<DrawCalls::Copy>(&call);
      if (!copy || copy->to.w != 90) continue;
      const bool full = (copy->color.r & copy->color.g & copy->color.b & copy->color.a) == 255;
      full ? ++painted : (inked_by_sdl.push_back(copy->to), 0);
    }
    long wrong = 0;
    for (std::size_t i = 0; i < ours.pixels().size(); ++i) {
      const Pixel a = ours.pixels()[i], b = theirs.pixels()[i];
      if (a == b) continue;
      const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      const SDL_Point point{static_cast<int>(i % STAGE.width), static_cast<int>(i / STAGE.width)};
      const bool rounded =
          std::ranges::any_of(inked_by_sdl, [&](const SDL_Rect& r) { return SDL_PointInRect(&point, &r); });
      wrong += off > (rounded ? 2 : 0);
    }
    EXPECT_EQ(wrong, 0) << "at frame " << frame;
  }
  EXPECT_GT(painted, 20) << "drawn with its inks painted in";
}

// Where a darkness has a wide lit hole, nothing of it is drawn; and as it moves, what it lit before and lights still is
// not drawn again.
TEST_F(Drawing, ADarknessLeavesOutItsLitHole) {
  const Picture dark{.file = "tests/assets/desktop/dark_with_wide_hole.svg", .size = {700, 560}};
  const auto frame = [&](Vec2 at) {
    return host::DrawList{.items = {{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {plain, At({300, 300})},
                                    {Whole(dark, dark.size), At(at), {}, 0.8}}};
  };
  DrawCalls issued;
  film.Record(&issued);
  const auto reached = [&](SDL_Point point, bool by_copies) {
    const std::vector<DrawCalls::Reach> reaches = issued.Reaches({0, 0, STAGE.width, STAGE.height});
    for (std::size_t i = 0; i < reaches.size(); ++i) {
      const bool copy = std::holds_alternative<DrawCalls::Copy>(issued.calls()[i]);
      const bool ground = std::holds_alternative<DrawCalls::Fill>(issued.calls()[i]) &&
                          std::get<DrawCalls::Fill>(issued.calls()[i]).color.r == 128;
      if ((by_copies ? copy : ground) && SDL_PointInRect(&point, &reaches[i].area)) return true;
    }
    return false;
  };
  for (int i = 0; i < 5; ++i) film.Draw(frame({500, 400}));
  for (const Vec2 at : {Vec2{510, 405}, Vec2{495, 410}}) {
    ASSERT_TRUE(film.Draw(frame(at)));
    const SDL_Point centre{static_cast<int>(at.x), static_cast<int>(at.y)};
    EXPECT_FALSE(reached(centre, true)) << "the hole is drawn at " << at.x << ", " << at.y;
    EXPECT_FALSE(reached(centre, false)) << "what the hole shows is drawn again at " << at.x << ", " << at.y;
    EXPECT_TRUE(reached({centre.x + 150, centre.y}, false)) << "what darkens is not drawn again";
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    EXPECT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels())) << at.x << ", " << at.y;
  }
  const Image shown = FilmFrame(frame({500, 400}).items);
  EXPECT_THAT(shown.At(500, 400), IsColor(0x808080));
  EXPECT_THAT(shown.At(200, 650), IsColor(0x1a1a1a));
}

// A long soft glow that swings a little is sheared, not turned afresh in every frame, and looks the same: each point of
// it is as bright as the point of the upright glow that a turn would bring there.
TEST_F(Drawing, ASoftGlowTurnedALittleLooksTurned) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {0.8, 0.85, 0.9}, .opacity = 0.25},
                     .size = {800, 160}};
  const Vec2 centre{512, 384};
  const auto frame = [&](double angle) {
    return std::vector<DrawItem>{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                 {Whole(glow, glow.size), At(centre, angle)}};
  };
  const Image upright = Still(frame(0));
  for (const double degrees : {-12.0, 5.0, 12.0}) {
    const double angle = degrees * std::numbers::pi / 180;
    DrawCalls issued;
    film.Record(&issued);
    const Image turned = FilmFrame(frame(angle));
    film.Record(nullptr);
    EXPECT_TRUE(std::ranges::none_of(issued.calls(), [](const auto& call) {
      return std::holds_alternative<DrawCalls::Copy>(call) && std::get<DrawCalls::Copy>(call).turned;
    })) << degrees;
    int most = 0;
    for (int y = 250; y < 520; y += 3) {
      for (int x = 100; x < 924; x += 3) {
        // Where the transform takes the point from, in the upright glow.
        const Vec2 d{x - centre.x, y - centre.y};
        const Vec2 from{centre.x + d.x * std::cos(angle) - d.y * std::sin(angle),
                        centre.y + d.x * std::sin(angle) + d.y * std::cos(angle)};
        const Pixel a = turned.At(x, y), b = upright.At(Round(from.x), Round(from.y));
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(most, 4) << degrees;
  }
}

// A long soft glow that swings is drawn in few columns, and from one frame to the next only those that a step of the
// swing moved are drawn again.
TEST_F(Drawing, ASwingingGlowIsDrawnAgainOnlyWhereItsColumnsMoved) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {0.8, 0.85, 0.9}, .opacity = 0.25},
                     .size = {800, 160}};
  const auto frame = [&](double degrees) {
    return host::DrawList{.items = {{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(glow, glow.size), At({512, 384}, degrees * std::numbers::pi / 180)}}};
  };
  DrawCalls issued;
  film.Record(&issued);
  for (int i = 0; i < 5; ++i) film.Draw(frame(10));
  ASSERT_TRUE(film.Draw(frame(10.1)));
  const auto copies = std::ranges::count_if(
      issued.calls(), [](const DrawCalls::Call& call) { return std::holds_alternative<DrawCalls::Copy>(call); });
  EXPECT_LE(copies, 800 / 16 + 2);
  const long ground = FilledPixels(issued);
  EXPECT_LT(ground, 800 * 160 / 2) << "most of the glow is drawn again";
  SDL_RenderFlush(target.get());
  const Image partly(SDL_DuplicateSurface(canvas.get()));
  film.RedrawWhole();
  SDL_RenderFlush(target.get());
  const Image whole(SDL_DuplicateSurface(canvas.get()));
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  EXPECT_FALSE(std::ranges::any_of(std::views::iota(std::size_t{0}, whole.pixels().size()),
                                   [&](std::size_t i) { return differ(partly.pixels()[i], whole.pixels()[i]); }));
}

// Changes that lie along a slant, as the columns of a sheared glow do, are drawn in parts of their own, not in one
// part that holds all that lies beside the slant.
TEST_F(Drawing, ChangesAlongASlantAreDrawnApart) {
  const Picture column{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.8, 0.3}}, .size = {16, 100}};
  const auto frame = [&](double drop) {
    std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)}};
    for (int i = 0; i < 60; ++i)
      items.push_back({Whole(column, column.size), At({40.0 + 16 * i, 150 + 6.0 * i + drop})});
    return host::DrawList{.items = std::move(items)};
  };
  DrawCalls issued;
  film.Record(&issued);
  for (int i = 0; i < 5; ++i) film.Draw(frame(0));
  ASSERT_TRUE(film.Draw(frame(1)));
  const long ground = FilledPixels(issued);
  // Each column reaches 16 by 101 pixels; their bounds, 960 by 460.
  EXPECT_LT(ground, 60 * 16 * 101 * 2);
  SDL_RenderFlush(target.get());
  const Image partly(SDL_DuplicateSurface(canvas.get()));
  film.RedrawWhole();
  SDL_RenderFlush(target.get());
  const Image whole(SDL_DuplicateSurface(canvas.get()));
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  EXPECT_FALSE(std::ranges::any_of(std::views::iota(std::size_t{0}, whole.pixels().size()),
                                   [&](std::size_t i) { return differ(partly.pixels()[i], whole.pixels()[i]); }));
}

// A darkness with a lit hole that follows the pointer: it is drawn as fills around the hole, and a copy of the hole, so
// that where it moves only the hole and the edges of the fills are drawn again.
TEST_F(Drawing, ADarknessWithALitHoleIsDrawnAgainOnlyAroundTheHole) {
  const Picture dark{.file = "tests/assets/desktop/dark_with_hole.svg", .size = {700, 560}};
  const auto frame = [&](Vec2 at, double alpha) {
    return host::DrawList{.items = {{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {plain, At({300, 300})},
                                    {Whole(dark, dark.size), At(at), {}, alpha}}};
  };
  DrawCalls issued;
  film.Record(&issued);
  for (int i = 0; i < 5; ++i) film.Draw(frame({400, 300}, 0.8));
  const struct {
    std::string name;
    Vec2 at;
    double alpha;
    long most_ground;  // Pixels of the ground drawn again.
  } steps[] = {
      {"moved", {410, 305}, 0.8, 120'000},
      {"moved back", {400, 300}, 0.8, 120'000},
      {"partly off the window", {900, 700}, 0.8, 1024 * 768},
      {"coming back", {880, 690}, 0.8, 120'000},
      {"fading", {880, 690}, 0.5, 1024 * 768},
  };
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  for (const auto& [name, at, alpha, most_ground] : steps) {
    ASSERT_TRUE(film.Draw(frame(at, alpha))) << name;
    EXPECT_LE(FilledPixels(issued, true), most_ground) << name;
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    EXPECT_FALSE(std::ranges::any_of(std::views::iota(std::size_t{0}, whole.pixels().size()), [&](std::size_t i) {
      return differ(partly.pixels()[i], whole.pixels()[i]);
    })) << name;
  }
  // It still darkens what lies under it, and the hole shows it as it is.
  const Image shown = FilmFrame(frame({400, 300}, 0.8).items);
  EXPECT_THAT(shown.At(400, 300), IsColor(0x808080));
  EXPECT_THAT(shown.At(100, 500), IsColor(0x1a1a1a));
}

// A glow that pulses is drawn from its sprite resampled to each size and ink, in steps of a few pixels; and whatever
// changes, a size or an ink alone, is drawn again.
TEST_F(Drawing, APulsingGlowIsDrawnAgainWhenItsSizeOrInkChanges) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.9, 0.6}, .opacity = 0.6}, .size = {600, 400}};
  const auto frame = [&](double scale, double alpha, bool additive) {
    return host::DrawList{.items = {{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                    {Whole(glow, glow.size), At({512, 384}, 0, scale), {}, alpha, additive}}};
  };
  for (int i = 0; i < 5; ++i) film.Draw(frame(1, 1, false));
  const struct {
    std::string name;
    double scale;
    double alpha;
    bool additive;
    bool drawn = true;
  } steps[] = {
      {"grown", 1.1, 1, false},          {"by a pixel more, which does not show", 1.1 + 1.0 / 600, 1, false, false},
      {"grown more", 1.12, 1, false},    {"back", 1.1, 1, false},
      {"fainter", 1.1, 0.5, false},      {"added", 1.1, 0.5, true},
      {"grown, added", 1.12, 0.5, true}, {"fainter still", 1.12, 0.3, true},
  };
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  for (const auto& [name, scale, alpha, additive, drawn] : steps) {
    EXPECT_EQ(film.Draw(frame(scale, alpha, additive)), drawn) << name;
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    EXPECT_FALSE(std::ranges::any_of(std::views::iota(std::size_t{0}, whole.pixels().size()), [&](std::size_t i) {
      return differ(partly.pixels()[i], whole.pixels()[i]);
    })) << name;
    const Image still = Still(frame(scale, alpha, additive).items);
    const int most = MostDifference(partly, still);
    EXPECT_LE(most, 3) << name;
  }
}

// Each frame is drawn where it differs from the one before, and looks as if it had been drawn whole.
TEST_F(Drawing, WhatChangesIsDrawnAsTheWholeFrameWouldBe) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.2, 0.6, 0.9}, .opacity = 0.7},
                     .size = {120, 120}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const DrawItem picture{plain, At({200, 200})};
  const DrawItem round{Whole(disc, disc.size), At({250, 230})};
  const DrawItem turned{plain, At({600, 300}, 0.4)};
  const DrawItem text{host::DrawText{"Casebook", {}, {500, 500, fonts.Measure("Casebook", {}).x, 30}}, {}, {1, 1, 0}};
  const auto moved = [](DrawItem item, Vec2 by, double scale = 1) {
    item.to_stage.origin = item.to_stage.origin + by;
    item.to_stage.x_axis = item.to_stage.x_axis * scale, item.to_stage.y_axis = item.to_stage.y_axis * scale;
    return item;
  };
  const auto tinted = [](DrawItem item, host::Color color, double alpha) {
    item.color = color, item.alpha = alpha;
    return item;
  };
  const struct {
    std::string name;
    std::vector<DrawItem> items;
    bool changed = true;
  } frames[] = {
      {"the first", {ground, picture, round, turned}},
      {"the same", {ground, picture, round, turned}, false},
      {"moved", {ground, moved(picture, {7, 3}), round, turned}},
      {"gone", {ground, moved(picture, {7, 3}), turned}},
      {"back, tinted", {ground, moved(picture, {7, 3}), tinted(round, {1, 0, 0}, 1), turned}},
      {"the other on top", {ground, tinted(round, {1, 0, 0}, 1), moved(picture, {7, 3}), turned}},
      {"growing over another", {ground, tinted(round, {1, 0, 0}, 1), moved(picture, {300, 60}, 1.3), turned}},
      {"turning", {ground, round, moved(picture, {300, 60}, 1.3), moved(turned, {}, 0.9)}},
      {"fading", {ground, round, moved(picture, {300, 60}, 1.3), tinted(turned, {1, 1, 1}, 0.4)}},
      {"with a text", {ground, round, moved(picture, {300, 60}, 1.3), tinted(turned, {1, 1, 1}, 0.4), text}},
      {"the same again", {ground, round, moved(picture, {300, 60}, 1.3), tinted(turned, {1, 1, 1}, 0.4), text}, false},
  };
  for (const auto& [name, items, changed] : frames) {
    const bool drawn = film.Draw({.items = items});
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < whole.pixels().size(); ++i) wrong += differ(partly.pixels()[i], whole.pixels()[i]);
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_TRUE(drawn || !changed) << name;
    EXPECT_TRUE(changed || !drawn) << name << " is drawn again";
  }
}

// Once the bottom of a frame has stayed the same for a while, what changes above it is drawn over a picture of that
// bottom, kept from before, instead of over the calls that drew it; and the frames still look as if drawn whole, with a
// turned picture, a glow at another size than its sprite's and a small picture in two inks among the bottom, which our
// own code draws otherwise than SDL would draw them in that picture; and when the renderer stops drawing on the surface
// itself, the frame after looks as SDL draws it whole.
TEST_F(Drawing, WhatChangesOverAStillBottomIsDrawnOverItsKeptPicture) {
  const Picture veil{.stand_in = {.shape = Shape::Rect, .color = {0.1, 0.2, 0.6}, .opacity = 0.4}, .size = {600, 400}};
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {1, 0.9, 0.5}, .opacity = 0.8}, .size = {40, 40}};
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.8, 0.5}, .opacity = 0.7}, .size = {300, 200}};
  const auto frame = [&](int i) {
    return std::vector<DrawItem>{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)},
                                 {plain, At({300, 300})},
                                 {Whole(veil, veil.size), At({400, 350})},
                                 {Whole(glow, glow.size), At({330, 320}, 0, 1.13), {}, 1, true},
                                 {plain, At({500, 320}, 0.3)},
                                 {Whole(disc, disc.size), At({540, 300}), {1, 0.2, 0.2}},
                                 {Whole(disc, disc.size), At({580, 320}), {0.2, 0.2, 1}},
                                 {Whole(disc, disc.size), At({300 + 3.0 * i, 310}), {}, 1, true}};
  };
  DrawCalls issued;
  film.Record(&issued);
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  // Halfway, the renderer no longer draws on the surface itself, and keeps the picture where SDL copies it from.
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    if (i == 100) film.DrawOn(nullptr);
    film.Draw({.items = frame(i % 100)});
    SDL_RenderFlush(target.get());
    const Image partly(SDL_DuplicateSurface(canvas.get()));
    const std::size_t calls = issued.size();
    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image whole(SDL_DuplicateSurface(canvas.get()));
    std::size_t wrong = 0;
    for (std::size_t j = 0; j < whole.pixels().size(); ++j) wrong += differ(partly.pixels()[j], whole.pixels()[j]);
    ASSERT_EQ(wrong, 0);
    // The flat ground and veil beneath the disc, each a fill, are in the kept picture.
    if (i % 100 >= 70) {
      EXPECT_FALSE(std::ranges::any_of(issued.calls(), [](const DrawCalls::Call& call) {
        return std::holds_alternative<DrawCalls::Fill>(call);
      })) << calls;
    }
  }
}

// Rain behind an opaque close-up: only what shows of it around the close-up is drawn again, and a small change over the
// backdrop clears nothing beneath it.
// Also where the picture is opaque only within its edges, as a card with round corners is.
TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotDrawnAgain) {
  const Picture rain{.stand_in = {.shape = Shape::Glow, .color = {0.6, 0.7, 0.8}, .opacity = 0.3}, .size = {1024, 768}};
  const Picture flat{.stand_in = {.shape = Shape::Rect, .color = {0.3, 0.2, 0.1}}, .size = {600, 400}};
  const Picture rounded{.stand_in = {.shape = Shape::Round, .color = {0.3, 0.2, 0.1}}, .size = {600, 400}};
  const Picture spark{.stand_in = {.shape = Shape::Ellipse, .color = {1, 1, 0}}, .size = {40, 40}};
  const Picture hidden{.stand_in = {.shape = Shape::Ellipse, .color = {0, 1, 1}}, .size = {100, 100}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const SDL_Rect within_the_corners{242, 214, 540, 340};
  for (const Picture* card : {&flat, &rounded}) {
    SCOPED_TRACE(card == &flat ? "flat" : "rounded");
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(canvas.get())};
    Renderer film{target.get(), fonts, Renderer::Use::Film};
    const auto frame = [&](double rain_y, double hidden_x, double spark_x) {
      DrawItem falling{Whole(rain, rain.size), At({512, 384 + rain_y})};
      falling.additive = true;
      return host::DrawList{.items = {ground,
                                      falling,
                                      {Whole(hidden, hidden.size), At({hidden_x, 384})},
                                      {Whole(*card, card->size), At(host::STAGE_CENTRE)},
                                      {Whole(spark, spark.size), At({spark_x, 100})}}};
    };
    DrawCalls issued;
    film.Record(&issued);
    const auto wrong_pixels = [&] {
      SDL_RenderFlush(target.get());
      const Image partly(SDL_DuplicateSurface(canvas.get()));
      film.RedrawWhole();
      SDL_RenderFlush(target.get());
      const Image whole(SDL_DuplicateSurface(canvas.get()));
      const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
      return std::ranges::count_if(std::views::iota(std::size_t{0}, whole.pixels().size()),
                                   [&](std::size_t i) { return differ(partly.pixels()[i], whole.pixels()[i]); });
    };
    for (int i = 0; i < 5; ++i) film.Draw(frame(0, 450, 100));

    EXPECT_FALSE(film.Draw(frame(0, 560, 100))) << "moved where the close-up hides it";
    ASSERT_TRUE(film.Draw(frame(4, 560, 100)));
    const std::vector<DrawCalls::Reach> reaches = issued.Reaches({0, 0, STAGE.width, STAGE.height});
    EXPECT_TRUE(std::ranges::none_of(reaches, [&](const DrawCalls::Reach& reach) {
      return SDL_HasIntersection(&reach.area, &within_the_corners);
    })) << "the rain is drawn again behind the close-up";
    EXPECT_EQ(wrong_pixels(), 0) << "the rain fell";

    ASSERT_TRUE(film.Draw(frame(4, 560, 110)));
    EXPECT_TRUE(std::ranges::none_of(issued.calls(), [](const DrawCalls::Call& call) {
      const auto* fill = std::get_if<DrawCalls::Fill>(&call);
      return std::holds_alternative<DrawCalls::Clear>(call) || (fill && fill->color.r == 0 && fill->color.g == 0);
    })) << "cleared beneath the ground";
    EXPECT_EQ(wrong_pixels(), 0) << "the spark moved";
  }
}

// As for a GPU, whose back buffer keeps nothing from one frame to the next.
TEST_F(Drawing, ForATargetThatForgetsAFrameThatChangedIsDrawnWhole) {
  Renderer forgetting{target.get(), fonts, Renderer::Use::Film, Renderer::Redraw::Whole};
  DrawCalls calls;
  forgetting.Record(&calls);
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const host::DrawList still{.items = {ground, {plain, At({200, 200})}}},
      moved{.items = {ground, {plain, At({210, 200})}}};
  EXPECT_TRUE(forgetting.Draw(still));
  const std::size_t whole = calls.size();
  EXPECT_FALSE(forgetting.Draw(still));
  EXPECT_EQ(calls.size(), 0);
  EXPECT_TRUE(forgetting.Draw(moved));
  EXPECT_EQ(calls.size(), whole);
  const SDL_Rect window{0, 0, STAGE.width, STAGE.height};
  EXPECT_TRUE(std::ranges::any_of(calls.Reaches(window), [&](const DrawCalls::Reach& reach) {
    return SDL_RectEquals(&reach.area, &window) && reach.opaque;
  })) << "the ground is drawn again";
}

// The pixels in which the frame on the target differs from the same frame drawn whole.
long WrongPixels(Renderer& renderer, SDL_Renderer* target, SDL_Surface* canvas) {
  SDL_RenderFlush(target);
  const Image partly(SDL_DuplicateSurface(canvas));
  renderer.RedrawWhole();
  SDL_RenderFlush(target);
  const Image whole(SDL_DuplicateSurface(canvas));
  const auto differ = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  return std::ranges::count_if(std::views::iota(std::size_t{0}, whole.pixels().size()),
                               [&](std::size_t i) { return differ(partly.pixels()[i], whole.pixels()[i]); });
}

// The calls of an item drawn as before are taken over from the frame before, with how far they reach, wherever they
// now lie among the frame's calls: once something new comes in below it, and then once it moves, what it drew before
// is drawn again where it was, and not where the calls in its old place in the list reach.
TEST_F(Drawing, AnItemDrawnAsBeforeReachesWhereItDidAfterSomethingComesInBelowIt) {
  const Picture red{.stand_in = {.shape = Shape::Rect, .color = {0.9, 0.1, 0.1}}, .size = {10, 10}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const DrawItem newcomer{Whole(red, {40, 40}), At({500, 600})};
  const DrawItem left{Whole(red, {60, 60}), At({150, 200})};
  const DrawItem right{Whole(red, {60, 60}), At({850, 200})};
  DrawItem moved = left;
  moved.to_stage.origin = {150, 500};
  const std::vector<std::vector<DrawItem>> frames = {
      {ground, left, right}, {ground, left, right}, {ground, newcomer, left, right}, {ground, newcomer, moved, right}};
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    film.Draw({.items = frames[frame]});
    EXPECT_EQ(WrongPixels(film, target.get(), canvas.get()), 0) << "frame " << frame;
  }
}

// A picture that stays as it is beside the same picture fading: the two inks take turns in the sprite's textures, and
// the texture of the still one's ink must not be painted over with the other's while it is still shown.
TEST_F(Drawing, AStillPictureBesideTheSamePictureFadingKeepsItsInk) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.6, 0.3}}, .size = {90, 90}};
  for (const bool still_first : {true, false}) {
    SCOPED_TRACE(still_first ? "the still one below" : "the still one above");
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(canvas.get())};
    Renderer film{target.get(), fonts, Renderer::Use::Film};
    for (int frame = 0; frame < 16; ++frame) {
      SCOPED_TRACE(frame);
      const DrawItem still{Whole(disc, disc.size), At({300, 300}), {1, 0.5, 0.8}, 0.7};
      const DrawItem fading{Whole(disc, disc.size), At({500, 300}), {0.4, 1, 1}, 0.2 + 0.05 * frame};
      std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)}, still, fading};
      if (!still_first) std::swap(items[1], items[2]);
      film.Draw({.items = items});
      SDL_RenderFlush(target.get());
      const Image shown(SDL_DuplicateSurface(canvas.get()));
      EXPECT_LE(MostDifference(shown, Still(items)), 2);
      EXPECT_EQ(WrongPixels(film, target.get(), canvas.get()), 0);
    }
  }
}

// What rests after it moved, or is drawn at first from a stand-in sprite while its own is painted, comes to look as it
// does when it is drawn at rest from the start, as soon as its own sprite is there.
TEST_F(Drawing, AStillPictureComesToBeDrawnFromItsOwnSprite) {
  const Picture glow{.stand_in = {.shape = Shape::Glow, .color = {1, 0.9, 0.6}, .opacity = 0.6}, .size = {300, 200}};
  const struct {
    std::string name;
    DrawItem item;
  } cases[] = {
      {"turned", {plain, At({400, 300}, 0.7)}},
      {"turned and faint", {plain, At({400, 300}, 2.2), {}, 0.6}},
      {"a soft glow, turned a lot", {Whole(glow, glow.size), At({500, 380}, 0.9)}},
      {"large", {Whole(quarters, {1600, 1600}), At({300, 200})}},
  };
  for (const auto& [name, item] : cases) {
    SCOPED_TRACE(name);
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(canvas.get())};
    Renderer film{target.get(), fonts, Renderer::Use::Film};
    const std::vector<DrawItem> items{{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)}, item};
    const Image still = Still(items);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int frames = 0;
    for (;; ++frames) {
      film.Draw({.items = items});
      ASSERT_EQ(WrongPixels(film, target.get(), canvas.get()), 0);
      SDL_RenderFlush(target.get());
      if (frames >= 8 && std::ranges::equal(Image(SDL_DuplicateSurface(canvas.get())).pixels(), still.pixels())) break;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }
  }
}

// With the cache over its budget, what has not been drawn for a few frames is forgotten: what stays on screen without
// a change for longer must keep its sprite all the same, while other pictures come and go.
TEST_F(Drawing, WhatStaysStillKeepsItsSpriteWhileTheCacheIsFull) {
  const Picture disc{.stand_in = {.shape = Shape::Ellipse, .color = {0.9, 0.6, 0.3}}, .size = {90, 90}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const DrawItem still{Whole(disc, disc.size), At({300, 300}), {1, 0.5, 0.8}, 0.7};
  std::vector<Picture> passing;
  for (int i = 0; i < 40; ++i) {
    passing.push_back({.stand_in = {.shape = Shape::Ellipse, .color = {0.1, 0.02 * i, 0.9}}, .size = {90, 90}});
  }
  // Large backdrops fill the budget.
  for (int room = 0; room < 8; ++room) {
    const Picture backdrop{.stand_in = {.shape = Shape::Round, .color = {0.1 * room, 0.3, 0.3}},
                           .size = {2000.0 + room, 1200}};
    for (int frame = 0; frame < 5; ++frame) film.Draw({.items = {{Whole(backdrop, backdrop.size)}, ground, still}});
  }
  for (std::size_t frame = 0; frame < passing.size(); ++frame) {
    SCOPED_TRACE(frame);
    const Picture& other = passing[frame];
    const std::vector<DrawItem> items{ground, still, {Whole(other, other.size), At({600, 300}), {1, 1, 1}, 0.7}};
    film.Draw({.items = items});
    EXPECT_EQ(WrongPixels(film, target.get(), canvas.get()), 0);
    const Image shown(SDL_DuplicateSurface(canvas.get()));
    EXPECT_LE(MostDifference(shown, Still(items)), 2);
  }
}

// A layer is composed opaque among itself, then faded as one: a lid hides what lies under it at every alpha, while
// what is translucent or added within the layer shows as it would, faded by the layer's alpha. Drawn from frame to
// frame, into a layer and out of it, it looks as a frame drawn anew does.
TEST_F(Drawing, AFadingLayerHidesWhatItsOpaquePartsCover) {
  const Picture red{.stand_in = {.shape = Shape::Rect, .color = {1, 0, 0}}, .size = {10, 10}};
  const Picture blue{.stand_in = {.shape = Shape::Rect, .color = {0, 0, 1}}, .size = {10, 10}};
  const Picture veil{.stand_in = {.shape = Shape::Rect, .color = {1, 1, 1}, .opacity = 0.5}, .size = {10, 10}};
  const Picture glow{.stand_in = {.shape = Shape::Rect, .color = {0, 0.25, 0}}, .size = {10, 10}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const auto in_layer = [](DrawItem item, double alpha) {
    item.layer = alpha < 1 ? 1 : 0, item.layer_alpha = alpha < 1 ? alpha : 1, item.alpha *= alpha;
    return item;
  };
  const auto frame = [&](double alpha) {
    std::vector<DrawItem> items{ground};
    for (DrawItem item :
         {DrawItem{Whole(red, {100, 100}), At({300, 300})}, DrawItem{Whole(blue, {80, 80}), At({300, 300})},
          DrawItem{plain, At({500, 300}, 0.3)}, DrawItem{Whole(veil, {100, 100}), At({700, 300})},
          DrawItem{.what = Whole(glow, {100, 100}), .to_stage = At({300, 500}), .additive = true}}) {
      items.push_back(in_layer(item, alpha));
    }
    return items;
  };
  const auto mix = [](int above, int below, double alpha) {
    const auto channel = [&](int shift) {
      return static_cast<int>(std::lround((above >> shift & 0xff) * alpha + (below >> shift & 0xff) * (1 - alpha)))
             << shift;
    };
    return channel(16) | channel(8) | channel(0);
  };
  constexpr int GREY = 0x808080;
  film.DrawOn(canvas.get());
  for (const double alpha : {1.0, 0.25, 0.5, 0.75, 1.0, 0.5, 1.0}) {
    const Image image = FilmFrame(frame(alpha));
    const std::string name = "at alpha " + std::to_string(alpha);
    EXPECT_THAT(image.At(300, 300), IsColor(mix(BLUE, GREY, alpha))) << name;
    EXPECT_THAT(image.At(300 - 45, 300), IsColor(mix(RED, GREY, alpha))) << name;
    EXPECT_THAT(image.At(700, 300), IsColor(mix(WHITE, GREY, alpha / 2))) << name;
    EXPECT_THAT(image.At(300, 500), IsColor(GREY + (static_cast<int>(std::lround(64 * alpha)) << 8))) << name;
    EXPECT_THAT(image.At(600, 500), IsColor(GREY)) << name;

    film.RedrawWhole();
    SDL_RenderFlush(target.get());
    const Image anew(SDL_DuplicateSurface(canvas.get()));
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < anew.pixels().size(); ++i) {
      const Pixel a = image.pixels()[i], b = anew.pixels()[i];
      wrong += a.r != b.r || a.g != b.g || a.b != b.b;
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

// A frame with a layer is drawn whole; the frame after the layer ends is drawn only where it changed, which is all that
// the layer reached, and looks as if drawn whole: whether what faded in the layer stays at full strength, goes, or
// moves, with a clip around the layer and something far away that moves too.
TEST_F(Drawing, TheFrameAfterALayerEndsIsDrawnWhereItChanged) {
  const Picture lid{.stand_in = {.shape = Shape::Rect, .color = {0.8, 0.3, 0.1}}, .size = {10, 10}};
  const Picture veil{.stand_in = {.shape = Shape::Rect, .color = {1, 1, 1}, .opacity = 0.5}, .size = {10, 10}};
  const DrawItem ground{Whole(grey, {1024, 768}), At(host::STAGE_CENTRE)};
  const auto layered = [&](double alpha, Vec2 by) {
    std::vector<DrawItem> items;
    for (DrawItem item :
         {DrawItem{Whole(lid, {160, 120}), At(Vec2{300, 300} + by)}, DrawItem{plain, At(Vec2{320, 310} + by, 0.3)},
          DrawItem{Whole(veil, {100, 100}), At(Vec2{260, 280} + by)}}) {
      item.clip = Rect{200, 220, 260, 200};
      if (alpha < 1) item.layer = 1, item.layer_alpha = alpha, item.alpha *= alpha;
      items.push_back(item);
    }
    return items;
  };
  const auto frame = [&](int i, std::vector<DrawItem> over) {
    std::vector<DrawItem> items{ground, {plain, At({800 + 2.0 * i, 600})}};
    items.insert(items.end(), over.begin(), over.end());
    return host::DrawList{.items = std::move(items)};
  };
  const struct {
    const char* then;
    std::vector<DrawItem> over;
  } ends[] = {
      {"at full strength", layered(1, {})},
      {"gone", {}},
      {"moved", layered(1, {15, 5})},
  };
  const SDL_Rect window{0, 0, STAGE.width, STAGE.height};
  for (const auto& [then, over] : ends) {
    SCOPED_TRACE(then);
    int i = 0;
    for (const double alpha : {0.25, 0.5, 0.75}) {
      ASSERT_TRUE(film.Draw(frame(++i, layered(alpha, {}))));
      EXPECT_EQ(WrongPixels(film, target.get(), canvas.get()), 0) << alpha;
    }
    for (int after = 0; after < 2; ++after) {
      ASSERT_TRUE(film.Draw(frame(++i, over)));
      EXPECT_TRUE(
          std::ranges::none_of(film.Changed(), [&](const SDL_Rect& part) { return SDL_RectEquals(&part, &window); }))
          << "drawn whole, " << after << " frames after the layer";
      EXPECT_EQ(WrongPixels(film, target.get(), canvas.get()), 0) << after << " frames after the layer";
    }
  }
}

// A large turn that is asked for only every other frame is forgotten in between, however long its picture's other
// poses are kept, so it never settles: the upright sprite stands in for it. Asked for in a row, it gets its own.
TEST_F(Drawing, ALargeTurnAskedForEveryOtherFrameIsForgottenInBetween) {
  SpriteCache cache(target.get(), 3);
  const Artwork card{.key = "card", .size = {300, 300}, .paint = [](Size size) { return Image(size); }};
  const Pose upright{{300, 300}}, turned{{380, 380}, 17};
  ASSERT_EQ(cache.Find(card, upright, 1).pose, upright);
  cache.EndFrame();
  for (int frame = 0; frame < 40; ++frame) {
    const Pose asked = frame % 2 == 0 ? turned : upright;
    EXPECT_EQ(cache.Find(card, asked, 1).pose, upright) << "at frame " << frame;
    cache.EndFrame();
  }
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache.Find(card, turned, 1).pose, upright);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Find(card, turned, 1).pose, turned);
}

TEST_F(Drawing, ForgetsWhatIsNoLongerDrawn) {
  constexpr std::size_t MEGABYTE = 1 << 20;
  const Picture backdrop{.size = {10, 10}};
  for (int room = 0; room < 24; ++room) {
    for (int frame = 0; frame < 10; ++frame) film.Draw({.items = {{Whole(backdrop, {1400.0 + room, 800})}}});
    SDL_RenderFlush(target.get());
    ASSERT_LT(film.CachedBytes(), 64 * MEGABYTE);
  }
}

}  // namespace
}  // namespace desktop
