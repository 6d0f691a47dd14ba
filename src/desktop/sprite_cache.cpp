#include "desktop/sprite_cache.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int MAX_SIDE = 4096;
constexpr double MAX_ENLARGEMENT = 1.3;
constexpr int LARGE_PIXELS = 400'000;  // More take longer than a frame to paint.
constexpr int DRAFT_COARSENESS = 4;
constexpr long IDLE_FRAMES = 60 * 60;
// A small pose without a sprite is remembered so long after it was last asked for: longer than a swing or a twinkle
// takes to come back to it. A larger one, such as a backdrop that pulses, would cost too much to paint in every size.
constexpr long WAITING_FRAMES = 2 * 60;
constexpr long MOST_RECURRING_PIXELS = 160 * 160;
// Of a picture that turns endlessly, at most so many poses are turned ahead in a frame: a millisecond or two.
constexpr int TURNED_AHEAD_A_FRAME = 4;
// A small pose that a picture has turned into is only passed through, and gets no sprite of its own, until it has been
// asked for in more frames in a row than these.
constexpr int FRAMES_AT_REST = 12;

long WaitingFrames(const Pose& pose) {
  return static_cast<long>(pose.size.width) * pose.size.height <= MOST_RECURRING_PIXELS ? WAITING_FRAMES : 0;
}
constexpr std::size_t BUDGET_BYTES = 48 << 20;
// When the budget is exceeded. Not 0, since a blinking or alternating picture would be painted again and again.
constexpr long IDLE_FRAMES_WHEN_FULL = 20;

// Smaller pictures are not worth more calls, nor the search for their margins.
constexpr long LEAST_TRIMMED = 100'000;
constexpr int TRIMMED_BANDS = 16;
constexpr double WORTH_TRIMMING = 0.85;  // Of the pixels, at most so many must be left.
// Nor are smaller opaque parts worth looking for what they hide.
constexpr long LEAST_SOLID = 16'384;
// Nor are smaller ones worth the memory of a copy in their ink, unless it changes: in every frame, inking a sprite of
// these few pixels costs less than SDL's inking it on the way.
constexpr long LEAST_INKED = 100'000;
constexpr long MOST_INKED_BY_TURNS = 160 * 160;
// In so many frames in a row must a sprite be asked for in one ink, where it can be inked on the way, before that ink
// is painted in.
constexpr int INKED_AFTER_FRAMES = 3;
// Nor is a smaller hole worth more calls.
constexpr long LEAST_HOLE = 16'384;

// A transparent pixel changes nothing where it is blended or added, so a copy may leave it out; and nor does a black
// one where it is added.
bool IsShown(Pixel pixel) { return pixel.a != 0; }
bool IsLit(Pixel pixel) { return (pixel.r | pixel.g | pixel.b) != 0; }

std::vector<SDL_Rect> ShownBands(const Image& image, bool (*shown_at)(Pixel) = IsShown) {
  const auto [width, height] = image.size();
  if (static_cast<long>(width) * height < LEAST_TRIMMED) return {};
  std::vector<SDL_Rect> bands;
  long shown = 0;
  const int rows = (height + TRIMMED_BANDS - 1) / TRIMMED_BANDS;
  for (int top = 0; top < height; top += rows) {
    SDL_Rect band{width, top, 0, 0};
    int right = 0;
    for (int y = top; y < std::min(height, top + rows); ++y) {
      int left = 0, end = width;
      while (left < width && !shown_at(image.At(left, y))) ++left;
      if (left == width) continue;
      while (!shown_at(image.At(end - 1, y))) --end;
      if (band.h == 0) band.y = y;
      band.x = std::min(band.x, left), right = std::max(right, end), band.h = y + 1 - band.y;
    }
    if (band.h == 0) continue;
    band.w = right - band.x;
    bands.push_back(band);
    shown += static_cast<long>(band.w) * band.h;
  }
  if (bands.empty() || shown > WORTH_TRIMMING * width * height) return {};
  return bands;
}

// From the middle row's opaque run through the middle, as many rows up and down as are opaque all along it.
SDL_Rect SolidPart(const Image& image) {
  const auto [width, height] = image.size();
  if (static_cast<long>(width) * height < LEAST_SOLID) return {};
  const auto opaque = [&](int x, int y) { return image.At(x, y).a == SDL_ALPHA_OPAQUE; };
  const int middle = height / 2;
  int left = width / 2, right = width / 2;
  if (!opaque(left, middle)) return {};
  while (left > 0 && opaque(left - 1, middle)) --left;
  while (right < width && opaque(right, middle)) ++right;
  const auto opaque_row = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int top = middle, bottom = middle + 1;
  while (top > 0 && opaque_row(top - 1)) --top;
  while (bottom < height && opaque_row(bottom)) ++bottom;
  const SDL_Rect solid{left, top, right - left, bottom - top};
  return static_cast<long>(solid.w) * solid.h < LEAST_SOLID ? SDL_Rect{} : solid;
}

std::vector<SDL_Rect> ShownColumns(const Image& image) {
  const auto [width, height] = image.size();
  std::vector<SDL_Rect> columns;
  for (int left = 0; left < width; left += SHEARED_COLUMNS) {
    const int right = std::min(width, left + SHEARED_COLUMNS);
    const auto shows = [&](int y) {
      for (int x = left; x < right; ++x) {
        if (IsShown(image.At(x, y))) return true;
      }
      return false;
    };
    int top = 0, bottom = height;
    while (top < height && !shows(top)) ++top;
    while (bottom > top && !shows(bottom - 1)) --bottom;
    columns.push_back({left, top, right - left, bottom - top});
  }
  return columns;
}

// The bounds of the pixels that differ from the corner's, if all around them is much of the picture.
std::optional<SDL_Rect> MiddleOf(const Image& image) {
  constexpr double MOST_MIDDLE = 0.6;  // Of the picture's pixels.
  const auto [width, height] = image.size();
  if (static_cast<long>(width) * height < LEAST_TRIMMED) return std::nullopt;
  const Pixel margin = image.At(0, 0);
  if (margin.a == 0) return std::nullopt;  // Transparent ends are left out anyway.
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const Pixel* row = &image.At(0, y);
    int x = 0;
    while (x < width && row[x] == margin) ++x;
    if (x == width) continue;
    int end = width;
    while (row[end - 1] == margin) --end;
    left = std::min(left, x), right = std::max(right, end), top = std::min(top, y), bottom = y + 1;
  }
  if (right <= left) return SDL_Rect{0, 0, 0, 0};
  const SDL_Rect middle{left, top, right - left, bottom - top};
  if (static_cast<long>(middle.w) * middle.h > MOST_MIDDLE * width * height) return std::nullopt;
  return middle;
}

// The largest square round the middle's centre that is wholly transparent, as in a lit hole that is round; if it is
// worth leaving out.
SDL_Rect HoleOf(const Image& image, const SDL_Rect& middle) {
  const int x = middle.x + middle.w / 2, y = middle.y + middle.h / 2;
  const auto clear = [&](int half) {
    for (int row = y - half; row < y + half; ++row) {
      const Pixel* pixels = &image.At(0, row);
      for (int column = x - half; column < x + half; ++column) {
        if (pixels[column].a != 0) return false;
      }
    }
    return true;
  };
  int across = 0;  // The transparent run through the centre, each way.
  while (across < middle.w / 2 && x + across < middle.x + middle.w && image.At(x + across, y).a == 0 &&
         image.At(x - across - 1, y).a == 0) {
    ++across;
  }
  // A round hole holds a square of 0.7 times its width, with a pixel to spare for the smoothing.
  for (int half = across * 7 / 10; half > 0; half -= std::max(1, half / 16)) {
    if (static_cast<long>(4) * half * half < LEAST_HOLE) return {};
    if (clear(half)) return {x - half, y - half, 2 * half, 2 * half};
  }
  return {};
}

// With what a renderer needs to know of its picture.
std::unique_ptr<Sprite> MadeFrom(Image image, const Pose& pose, bool soft) {
  const bool opaque = image.IsOpaque();
  std::vector<SDL_Rect> shown = opaque ? std::vector<SDL_Rect>() : ShownBands(image);
  const SDL_Rect solid = opaque ? SDL_Rect{} : SolidPart(image);
  std::vector<SDL_Rect> columns = soft && pose.IsUpright() ? ShownColumns(image) : std::vector<SDL_Rect>();
  std::optional<SDL_Rect> middle = opaque ? std::nullopt : MiddleOf(image);
  const Pixel margin = middle ? image.At(0, 0) : Pixel{};
  const SDL_Rect hole = middle && middle->w > 2 && middle->h > 2 ? HoleOf(image, *middle) : SDL_Rect{};
  const Size size = image.size();
  return std::make_unique<Sprite>(Sprite{pose, size, std::move(image), opaque, soft, std::move(shown), solid,
                                         std::move(columns), middle, margin, hole});
}

Size Capped(Size size) { return {std::min(size.width, MAX_SIDE), std::min(size.height, MAX_SIDE)}; }

bool IsLarge(Size size) { return static_cast<double>(size.width) * size.height > LARGE_PIXELS; }

Image Paint(const Artwork& artwork, Size size, std::future<Image> painting) {
  try {
    if (painting.valid()) return painting.get();
  } catch (const std::runtime_error&) {
    // The artwork knows what to show for a file that cannot be read.
  }
  return artwork.paint(size);
}

std::size_t PixelBytes(const Sprite& sprite) {
  return static_cast<std::size_t>(sprite.size.width) * sprite.size.height * sizeof(Pixel);
}

// The picture and its textures: the budget counts the picture whether it is kept or read back from its texture.
std::size_t BytesOf(const Sprite& sprite) {
  const std::size_t copies = 2 + (sprite.inked ? 1 : 0) + (sprite.inked_before ? 1 : 0);
  return copies * PixelBytes(sprite) + (sprite.turnable ? sprite.turnable->Bytes() : 0);
}

Image WithGamma(const Image& image, double gamma) {
  std::array<Uint8, 256> curve;
  for (std::size_t i = 0; i < curve.size(); ++i) curve[i] = ToByte(ApplyGamma(static_cast<double>(i) / 255, gamma));
  Image result = image.Copy();
  for (Pixel& p : result.pixels()) p = {curve[p.b], curve[p.g], curve[p.r], p.a};
  return result;
}

bool DrawsInMemory(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, int patience)
    : renderer_(renderer), patience_(patience), readable_(DrawsInMemory(renderer)) {}

double ApplyGamma(double value, double gamma) { return gamma == 1 ? value : std::pow(std::max(value, 0.0), 1 / gamma); }

const Sprite& SpriteCache::Find(const Artwork& artwork, Pose pose, double usual_scale, bool resampled) {
  if (Capped(pose.size) != pose.size) pose = {Capped(pose.size)};
  const Sprite& sprite = Choose(artwork, pose, usual_scale, resampled);
  if (noting_) {
    // Any other than the sprite of the very pose asked for stands in for it until that is there.
    if (!(ready_->pose == pose)) NoteNotFinal();
    Note({.slot = ready_, .sprite = &sprite, .texture = sprite.texture.get()});
  }
  return sprite;
}

const Sprite& SpriteCache::Choose(const Artwork& artwork, const Pose& pose, double usual_scale, bool resampled) {
  Slots& slots = artworks_[artwork.key];
  const auto finest = [&]() -> Slot* {
    Slot* best = nullptr;
    for (Slot& slot : slots.all) {
      const Size size = slot.pose.size;
      const bool fine_enough =
          size.width * MAX_ENLARGEMENT >= pose.size.width && size.height * MAX_ENLARGEMENT >= pose.size.height;
      if (slot.sprite && slot.pose.IsUpright() && fine_enough && (!best || size.width < best->pose.size.width)) {
        best = &slot;
      }
    }
    return best;
  };
  // Painting it anew at each size that it takes as it pulses would cost many times what resampling costs.
  if (resampled && pose.IsUpright() && static_cast<long>(pose.size.width) * pose.size.height >= LEAST_RESAMPLED) {
    const auto exact = std::ranges::find(slots.all, pose, &Slot::pose);
    if (exact != slots.all.end() && exact->sprite) return Ready(*exact, artwork);
    if (Slot* best = finest()) return Ready(*best, artwork);
  }
  Slot& exact = SlotFor(slots, pose);
  const bool small_turn = IsRecurring(pose);
  if (small_turn && exact.frames_in_a_row == 1) {
    exact.arrived_turning = std::ranges::any_of(slots.all, [&](const Slot& other) {
      return &other != &exact && other.pose.size == pose.size && other.last_frame == frame_ - 1;
    });
  }
  // A pose that a small picture only passes through, as a hand that creeps round its dial does a few frames each, is
  // drawn turned on the way: turning its sprite would cost as much as many frames of that, and it would be drawn from
  // it in few.
  const bool asked_enough = exact.frames_asked > patience_ && (patience_ == 0 || !small_turn || !exact.PassesThrough());
  // A small picture that turns is painted upright in its size once, and each of its poses that has been asked for in
  // enough frames is turned from that, rather than painted afresh from its artwork.
  if (!exact.sprite && small_turn && asked_enough) {
    Slot& upright = SlotFor(slots, {pose.size});
    if (upright.sprite || upright.frames_asked > patience_) return Ready(exact, artwork, &Ready(upright, artwork));
  }
  const bool settled = exact.sprite || asked_enough;
  if (settled && !MustWait(exact, artwork)) return Ready(exact, artwork);
  if (Slot* best = finest()) return Ready(*best, artwork);

  // Most of what starts small is growing to its usual size. What is being zoomed into may be blurred until it rests.
  const Size usual = Size::Of(artwork.size * usual_scale);
  const Size enlarged{std::max(usual.width, pose.size.width), std::max(usual.height, pose.size.height)};
  const Size size = Capped(IsLarge(enlarged) ? usual : enlarged);
  if (Slot& upright = SlotFor(slots, {size}); !MustWait(upright, artwork)) return Ready(upright, artwork);
  return Ready(SlotFor(slots, {{size.width / DRAFT_COARSENESS, size.height / DRAFT_COARSENESS}}), artwork);
}

bool SpriteCache::Prepare(const Artwork& artwork, Pose pose) {
  if (Capped(pose.size) != pose.size) pose = {Capped(pose.size)};
  // What would hold up a frame is better left until it is needed, if it ever is; and what is seen comes before what
  // may be seen, so nothing is painted ahead once the sprites fill their budget.
  if ((artwork.svg.empty() && IsLarge(pose.size)) || bytes_ > BUDGET_BYTES) return false;
  Slot& slot = SlotFor(artworks_[artwork.key], pose);
  if (slot.sprite || MustWait(slot, artwork)) return false;
  Ready(slot, artwork);
  return true;
}

// One that it rests in from the first, or rests in a while, or comes back to, is not passed through.
bool SpriteCache::Slot::PassesThrough() const {
  return arrived_turning && frames_in_a_row <= FRAMES_AT_REST && frames_asked == frames_in_a_row;
}

bool SpriteCache::IsRecurring(const Pose& pose) {
  return !pose.IsUpright() && static_cast<long>(pose.size.width) * pose.size.height <= MOST_RECURRING_PIXELS;
}

bool SpriteCache::ToTurnAhead(const Artwork& artwork, Size size) {
  if (bytes_ > BUDGET_BYTES) return false;
  const std::vector<Size>& turned = artworks_[artwork.key].turned_ahead;
  return std::ranges::find(turned, size) == turned.end();
}

void SpriteCache::TurnSome(const Artwork& artwork, const Pose& pose, std::vector<Pose> poses) {
  Slots& slots = artworks_[artwork.key];
  Slot& upright = SlotFor(slots, {pose.size});
  if (MustWait(upright, artwork)) return;
  const Sprite& from = Ready(upright, artwork);
  std::ranges::stable_sort(poses, {}, [&](const Pose& each) { return std::abs(each.degrees - pose.degrees); });
  int turned = 0;
  for (const Pose& each : poses) {
    if (each.size != pose.size || each.IsUpright()) continue;
    const auto found = std::ranges::find(slots.all, each, &Slot::pose);
    if (found != slots.all.end() && found->sprite) continue;
    if (turned == TURNED_AHEAD_A_FRAME) return;
    Ready(SlotFor(slots, each), artwork, &from);
    ++turned;
  }
  slots.turned_ahead.push_back(pose.size);
}

bool SpriteCache::Slot::IsBeingPainted() const {
  return painting.valid() && painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool SpriteCache::MustWait(Slot& slot, const Artwork& artwork) const {
  if (patience_ == 0 || slot.sprite || artwork.svg.empty() || !IsLarge(slot.pose.size)) return false;
  if (!slot.painting.valid()) {
    slot.painting = std::async(std::launch::async, Image::Load, std::string(artwork.svg), slot.pose.size);
  }
  return slot.IsBeingPainted();
}

SpriteCache::Slot& SpriteCache::SlotFor(Slots& slots, const Pose& pose) const {
  const auto found = std::ranges::find(slots.all, pose, &Slot::pose);
  if (found == slots.all.end()) slots.looked_at = std::min(slots.looked_at, frame_ + WaitingFrames(pose) + 1);
  Slot& slot = found != slots.all.end() ? *found : slots.all.emplace_back(Slot{pose, 0, frame_ - 1});
  if (slot.last_frame != frame_) {
    ++slot.frames_asked;
    slot.frames_in_a_row = slot.last_frame == frame_ - 1 ? slot.frames_in_a_row + 1 : 1;
  }
  slot.last_frame = frame_;
  return slot;
}

const Sprite& SpriteCache::Ready(Slot& slot, const Artwork& artwork, const Sprite* upright) {
  slot.last_frame = frame_;
  ready_ = &slot;
  if (!slot.sprite && upright) {
    if (!upright->turnable) {
      const std::size_t had = BytesOf(*upright);
      upright->turnable = std::make_unique<Turnable>(PictureOf(*upright));
      bytes_ += BytesOf(*upright) - had;
    }
    slot.sprite = MadeFrom(upright->turnable->Turned(slot.pose.degrees, slot.pose.mirrored), slot.pose, artwork.soft);
    bytes_ += BytesOf(*slot.sprite);
  }
  if (!slot.sprite) {
    Image image = Paint(artwork, slot.pose.size, std::move(slot.painting));
    if (!slot.pose.IsUpright()) image = image.Turned(slot.pose.degrees, slot.pose.mirrored);
    slot.sprite = MadeFrom(std::move(image), slot.pose, artwork.soft);
    bytes_ += BytesOf(*slot.sprite);
  }
  if (!slot.sprite->texture) Upload(*slot.sprite);
  return *slot.sprite;
}

void SpriteCache::Upload(Sprite& sprite) const {
  const auto [width, height] = sprite.size;
  const Uint32 format = sprite.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  sprite.texture.reset(Require(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                               "cannot make a texture"));
  SDL_SetTextureScaleMode(sprite.texture.get(), sprite.soft ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const auto upload = [&sprite](const Image& image) {
    SDL_UpdateTexture(sprite.texture.get(), nullptr, image.surface()->pixels, image.surface()->pitch);
  };
  gamma_ == 1 ? upload(*sprite.image) : upload(WithGamma(*sprite.image, gamma_));
  // Once it is in the texture as it is, the texture holds it for both.
  if (readable_ && gamma_ == 1) sprite.image.reset();
}

Image SpriteCache::PictureOf(const Sprite& sprite) const {
  if (sprite.image) return sprite.image->Copy();
  Image picture(sprite.size);
  void* pixels = nullptr;
  int pitch = 0;
  Require(SDL_LockTexture(sprite.texture.get(), nullptr, &pixels, &pitch) == 0, "cannot read a texture");
  const std::size_t row_bytes = static_cast<std::size_t>(sprite.size.width) * sizeof(Pixel);
  for (int y = 0; y < sprite.size.height; ++y) {
    std::memcpy(&picture.At(0, y), static_cast<const std::byte*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                row_bytes);
  }
  SDL_UnlockTexture(sprite.texture.get());
  return picture;
}

const Inked* SpriteCache::InkedOf(const Sprite& sprite, SDL_Color color, SDL_BlendMode blend, bool* on_the_way) {
  const auto same = [&](SDL_Color a, SDL_BlendMode a_blend) {
    return a.r == color.r && a.g == color.g && a.b == color.b && a.a == color.a && a_blend == blend;
  };
  if (sprite.inked && same(sprite.inked->color, sprite.inked->blend)) {
    sprite.inked_frame = frame_;
    Note({.sprite = &sprite, .inked = sprite.inked.get(), .texture = sprite.inked->texture.get()});
    return sprite.inked.get();
  }
  const bool full = same({255, 255, 255, SDL_ALPHA_OPAQUE}, blend);
  const bool held = same(sprite.asked_color, sprite.asked_blend) && sprite.asked_frame >= frame_ - 1;
  // Asked again in the same frame, it has been asked for in as many frames in a row.
  sprite.asked_frames = !held ? 1 : sprite.asked_frame == frame_ - 1 ? sprite.asked_frames + 1 : sprite.asked_frames;
  sprite.asked_color = color, sprite.asked_blend = blend, sprite.asked_frame = frame_;
  // The frame before may have drawn the last ink: its texture must stay, and no other may take its place and seem
  // unchanged.
  const bool in_use = sprite.inked && sprite.inked_frame >= frame_ - 1;
  const long pixels = static_cast<long>(sprite.size.width) * sprite.size.height;
  const bool by_turns = pixels <= MOST_INKED_BY_TURNS;
  const bool wanted = blend == SDL_BLENDMODE_ADD ? full || held || by_turns
                                                 : blend == SDL_BLENDMODE_BLEND && !full && (held || by_turns);
  // Inks that are never painted in, or too few pixels; otherwise the ink may be painted in a later frame.
  const bool never = sprite.opaque || (blend != SDL_BLENDMODE_ADD && (blend != SDL_BLENDMODE_BLEND || full)) ||
                     (!by_turns && pixels < LEAST_INKED);
  if (sprite.opaque || !wanted || (!by_turns && (in_use || pixels < LEAST_INKED))) {
    if (!never) NoteNotFinal();
    return nullptr;
  }
  // An ink that has yet to last a third frame is as well inked on the way, however often the frame asks for it: what
  // fades slowly takes each of its inks for two or three frames, and painting an ink in costs more than inking it on
  // the way twice; and a sprite drawn several times in a few inks would have them painted in by turns all the while.
  // A small one drawn again unchanged keeps being inked on the way, which costs it little; a large one is asked again.
  if (on_the_way && sprite.asked_frames < INKED_AFTER_FRAMES && !(blend == SDL_BLENDMODE_ADD && full)) {
    if (!by_turns) NoteNotFinal();
    *on_the_way = true;
    return nullptr;
  }
  if (in_use) {
    // Unless the other was drawn as lately, as by a picture drawn in several inks in one frame.
    if (sprite.inked_before && sprite.inked_before_frame >= frame_ - 1) {
      NoteNotFinal();
      return nullptr;
    }
    std::swap(sprite.inked, sprite.inked_before);
    std::swap(sprite.inked_frame, sprite.inked_before_frame);
  }

  // As SDL inks them: each colour and the alpha scaled, and added, the colours by the alpha.
  const std::size_t had = BytesOf(sprite);
  Image inked = gamma_ == 1 ? PictureOf(sprite) : WithGamma(*sprite.image, gamma_);
  const bool added = blend == SDL_BLENDMODE_ADD;
  for (Pixel& p : inked.pixels()) {
    const int a = p.a * color.a / 255;
    const int r = p.r * color.r / 255, g = p.g * color.g / 255, b = p.b * color.b / 255;
    p = added ? Pixel{Uint8(b * a / 255), Uint8(g * a / 255), Uint8(r * a / 255), SDL_ALPHA_OPAQUE}
              : Pixel{Uint8(b), Uint8(g), Uint8(r), Uint8(a)};
  }
  const auto [width, height] = inked.size();
  const Uint32 format = added ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  Uint32 had_format = 0;
  // The texture of an ink that neither this frame nor the frame before has drawn is painted over.
  if (sprite.inked) SDL_QueryTexture(sprite.inked->texture.get(), &had_format, nullptr, nullptr, nullptr);
  if (sprite.inked && had_format == format) {
    texture = std::move(sprite.inked->texture);
  } else {
    texture.reset(Require(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                          "cannot make a texture"));
  }
  SDL_SetTextureBlendMode(texture.get(), blend);
  SDL_UpdateTexture(texture.get(), nullptr, inked.surface()->pixels, inked.surface()->pitch);
  sprite.inked =
      std::make_unique<Inked>(Inked{color, blend, std::move(texture), ShownBands(inked, added ? IsLit : IsShown)});
  sprite.inked_frame = frame_;
  bytes_ += BytesOf(sprite) - had;
  Note({.sprite = &sprite, .inked = sprite.inked.get(), .texture = sprite.inked->texture.get()});
  return sprite.inked.get();
}

void SpriteCache::NoteInto(Answers* answers) {
  noting_ = answers;
  if (answers) answers->frame_ = frame_;
}

void SpriteCache::Note(const Answers::Held& held) {
  if (noting_) noting_->held_.push_back(held);
}

void SpriteCache::NoteNotFinal() {
  if (noting_) noting_->final_ = false;
}

bool SpriteCache::Keep(Answers& answers) {
  // Only the answers of the frame before: what they hold was in use then, so none of it can have been forgotten.
  if (!answers.final_ || answers.frame_ != frame_ - 1) return false;
  // Each answer stands when asking again would give it: the same sprite in its slot, or the same ink as the sprite's
  // latest.
  const auto stands = [&](const Answers::Held& held) {
    if (held.slot) return held.slot->sprite.get() == held.sprite && held.sprite->texture.get() == held.texture;
    return held.sprite->inked.get() == held.inked && held.inked->texture.get() == held.texture;
  };
  if (!std::ranges::all_of(answers.held_, stands)) return false;
  for (const Answers::Held& held : answers.held_) {
    if (held.slot) held.slot->last_frame = frame_;
    if (held.inked) held.sprite->inked_frame = frame_;
  }
  answers.frame_ = frame_;
  return true;
}

void SpriteCache::SetGamma(double gamma) {
  if (gamma == gamma_) return;
  gamma_ = gamma;
  for (auto& [key, slots] : artworks_) {
    for (Slot& slot : slots.all) {
      if (!slot.sprite) continue;
      // Brightened, the texture would no longer hold the picture as it is.
      if (!slot.sprite->image) slot.sprite->image = PictureOf(*slot.sprite);
      slot.sprite->texture.reset();
      if (slot.sprite->inked) bytes_ -= PixelBytes(*slot.sprite);
      if (slot.sprite->inked_before) bytes_ -= PixelBytes(*slot.sprite);
      slot.sprite->inked.reset();
      slot.sprite->inked_before.reset();
    }
  }
}

void SpriteCache::EndFrame() {
  // Once the budget is exceeded, a sprite is forgotten sooner than any slot was looked at for.
  const bool full = bytes_ > BUDGET_BYTES;
  const long idle_frames = full ? IDLE_FRAMES_WHEN_FULL : IDLE_FRAMES;
  for (auto entry = artworks_.begin(); entry != artworks_.end();) {
    Slots& slots = entry->second;
    if (!full && slots.looked_at > frame_) {
      ++entry;
      continue;
    }
    // A slot stays until it has not been asked for in so many frames; one whose sprite is being painted, until then.
    slots.looked_at = std::numeric_limits<long>::max();
    slots.all.remove_if([&](const Slot& slot) {
      const long kept = slot.last_frame + (slot.sprite ? idle_frames : WaitingFrames(slot.pose));
      const bool forgotten = frame_ > kept && !slot.IsBeingPainted();
      if (forgotten && slot.sprite) bytes_ -= BytesOf(*slot.sprite);
      if (!forgotten) slots.looked_at = std::min(slots.looked_at, std::max(kept, frame_) + 1);
      return forgotten;
    });
    entry = slots.all.empty() ? artworks_.erase(entry) : std::next(entry);
  }
  ++frame_;
}

}  // namespace desktop
