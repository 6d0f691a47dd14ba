#include "desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

#include "desktop/particles.h"
#include "desktop/stand_in_painter.h"

namespace desktop {
namespace {

using host::Rect;
using host::Vec2;
using Quad = std::array<Vec2, 4>;

constexpr int FRAMES_TO_SETTLE = 3;
// A base is drawn once the bottom calls have stayed the same for so many frames, and when there are enough of them.
constexpr int FRAMES_FOR_A_BASE = 30;
constexpr std::size_t LEAST_BASE_CALLS = 4;
constexpr std::size_t WAITING_A_FRAME = 8;
// How far ahead of the items of the frame before that are matched, what keeping their answers reads is fetched.
constexpr std::size_t LIST_FETCHED_AHEAD = 8;
constexpr std::size_t HELD_FETCHED_AHEAD = 4;
constexpr double HALF_PIXEL = 0.5;
constexpr double FAR_AWAY = 1e6;  // Pixels; keeps coordinates within an int.
constexpr Rect WHOLE{0, 0, 1, 1};
// A soft picture turned by no more than this looks the same sheared: its edges are too gradual to show the difference.
constexpr double MOST_SHEARED_DEGREES = 20;
constexpr int SOFT_SIZE_STEP = 8;  // Pixels, in which a soft picture that grows and shrinks is drawn.

// Not `std::hypot`, which guards against overflows that stage coordinates never come near, at many times the cost.
double Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Quad CornersOf(const Rect& r) {
  return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}}};
}

Vec2 SizeOf(const Quad& quad) { return {Length(quad[1] - quad[0]), Length(quad[2] - quad[0])}; }

SDL_Rect BoundsOf(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  if (!(std::max({-left, right, -top, bottom}) < FAR_AWAY)) return {};
  return {Round(left), Round(top), Round(right) - Round(left), Round(bottom) - Round(top)};
}

bool IsRectangle(const Quad& quad) {
  const Vec2 across = quad[1] - quad[0];
  const Vec2 down = quad[2] - quad[0];
  const double lean = std::abs(across.x * down.x + across.y * down.y) / std::max(Length(across), Length(down));
  return lean < HALF_PIXEL && Length(quad[1] + down - quad[3]) < HALF_PIXEL;
}

bool IsAxisAligned(const Quad& quad) {
  const Vec2 across = quad[1] - quad[0];
  return IsRectangle(quad) && std::min(std::abs(across.x), std::abs(across.y)) < HALF_PIXEL * 0.1;
}

// Rounded up, so that tiles overlap rather than gape; but a rounding error is not worth a pixel.
Size PixelsFor(Vec2 size) { return Size::Of({std::ceil(size.x - 0.05), std::ceil(size.y - 0.05)}); }

constexpr double QUARTER_TURN = 90;

// In degrees, the steps in which a picture laid onto the rectangle turns.
double TurnStep(const Quad& quad) {
  constexpr double FINEST_STEP = 0.1;  // Degrees.
  constexpr double LONGEST_CORNER_STEP = 0.5;
  const double longest =
      std::max(FINEST_STEP, LONGEST_CORNER_STEP / (Length(SizeOf(quad)) / 2) * 180 / std::numbers::pi);
  return QUARTER_TURN / std::ceil(QUARTER_TURN / longest);  // So that a quarter turn is one.
}

// How an upright picture is laid onto a rectangle. It turns in steps that move no corner by more than half a pixel,
// which the eye cannot tell from a smooth turn; so a small picture that swings to and fro comes back to the same few
// poses, and the sprite cache keeps them.
Pose PoseOf(const Quad& quad) {
  const Vec2 across = quad[1] - quad[0];
  const Vec2 down = quad[2] - quad[0];
  const Vec2 size = SizeOf(quad);
  const double step = TurnStep(quad);
  const double degrees = std::atan2(-down.x, down.y) * 180 / std::numbers::pi;
  return {PixelsFor(size), std::round(degrees / step) * step, across.x * down.y < across.y * down.x};
}

SDL_Rect Around(Vec2 centre, Size size) {
  return {static_cast<int>(std::floor(centre.x - size.width / 2.0 + HALF_PIXEL + 1e-6)),
          static_cast<int>(std::floor(centre.y - size.height / 2.0 + HALF_PIXEL + 1e-6)), size.width, size.height};
}

// Along one axis of a scaled copy, drops the whole source pixels that would land outside the clip. The software
// renderer would scale them all first.
void CutDown(int& from, int& from_length, int& to, int& to_length, int clip, int clip_length) {
  const double scale = static_cast<double>(to_length) / from_length;
  const int before = std::clamp(static_cast<int>((clip - to) / scale), 0, from_length - 1);
  const int end = std::clamp(static_cast<int>(std::ceil((clip + clip_length - to) / scale)), before + 1, from_length);
  from += before;
  from_length = end - before;
  to += Round(before * scale);
  to_length = Round(end * scale) - Round(before * scale);
}

host::Color operator*(host::Color a, host::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// Whether two items are drawn alike. A picture lives as long as the engine, so the same one is at the same address.
bool SameItem(const host::DrawItem& a, const host::DrawItem& b) {
  const auto same_what = [&]<typename What>(const What& x) {
    const What& y = std::get<What>(b.what);
    if constexpr (std::is_same_v<What, host::DrawPicture>) {
      return x.picture == y.picture && x.source == y.source && x.corners == y.corners;
    } else if constexpr (std::is_same_v<What, host::DrawFrame>) {
      return x.picture == y.picture && x.corner == y.corner && x.vertices == y.vertices;
    } else if constexpr (std::is_same_v<What, host::DrawText>) {
      const host::TextStyle &s = x.style, &t = y.style;
      return x.text == y.text && x.box == y.box && s.size == t.size && s.bold == t.bold && s.serif == t.serif &&
             s.shadow == t.shadow && s.align == t.align && s.wrap_width == t.wrap_width;
    } else {
      return x.res == y.res && x.area == y.area && x.age == y.age && x.seed == y.seed;
    }
  };
  const host::Transform &s = a.to_stage, &t = b.to_stage;
  return a.what.index() == b.what.index() && s.x_axis == t.x_axis && s.y_axis == t.y_axis && s.origin == t.origin &&
         a.color == b.color && a.alpha == b.alpha && a.additive == b.additive && a.clip == b.clip &&
         a.layer_alpha == b.layer_alpha && (a.layer == 0) == (b.layer == 0) && std::visit(same_what, a.what);
}

constexpr SDL_Color FULL{255, 255, 255, SDL_ALPHA_OPAQUE};

SDL_BlendMode BlendMode(bool additive, bool opaque) {
  return additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Fonts& fonts, Use use, Redraw redraw)
    : target_(target), fonts_(fonts), sprites_(target, use == Use::Film ? FRAMES_TO_SETTLE : 0), redraw_(redraw) {}

bool Renderer::Draw(const host::DrawList& list, double gamma) {
  Size window;
  SDL_GetRendererOutputSize(target_, &window.width, &window.height);
  const SDL_Rect whole{0, 0, window.width, window.height};
  // A new gamma paints every sprite again, and a texture may come to lie where one of the frame before lay.
  // The items convert as before in the same window, gamma and stage, whether or not the target kept its pixels.
  const bool reuse = SDL_RectEquals(&whole, &whole_) && gamma == gamma_ && list.stage_width == stage_width_;
  if (!SDL_RectEquals(&whole, &whole_) || gamma != gamma_) Invalidate();
  if (!SDL_RectEquals(&whole, &whole_)) base_.reset(), base_pixels_.Release(), layer_.reset();
  whole_ = whole;
  viewport_ = Viewport(window, list.stage_width);
  gamma_ = gamma;
  sprites_.SetGamma(gamma);

  next_.calls.Forget();
  Issue(DrawCalls::Clear{});
  const SDL_Rect stage = InWindow(viewport_.Stage());
  stage_width_ = list.stage_width;
  std::swap(converted_, converting_);
  if (!reuse) converting_.clear();
  converted_.resize(list.items.size());
  std::size_t next = 0;
  const std::vector<DrawCalls::Call>& before = shown_.calls.calls();
  reused_.clear();
  unsigned layer = 0;
  std::size_t layer_begins = 0;
  bool any_layer = false;
  for (std::size_t i = 0; i <= list.items.size(); ++i) {
    const unsigned wanted_layer = i < list.items.size() ? list.items[i].layer : 0;
    if (wanted_layer != layer) {
      if (layer != 0) EndLayer(layer_begins, list.items[i - 1].layer_alpha);
      layer = wanted_layer;
      if (layer != 0) layer_begins = BeginLayer(), any_layer = true;
    }
    if (i == list.items.size()) break;
    const host::DrawItem& item = list.items[i];
    Converted& now = converted_[i];
    now.first = next_.calls.size();
    if (next + LIST_FETCHED_AHEAD < converting_.size()) converting_[next + LIST_FETCHED_AHEAD].answers.FetchList();
    if (next + HELD_FETCHED_AHEAD < converting_.size()) converting_[next + HELD_FETCHED_AHEAD].answers.FetchHeld();
    // The frame before is done with: what it holds for an item drawn again is moved on.
    Converted* same = SameBefore(item, next);
    if (same && same->answers.final() && sprites_.Keep(same->answers)) {
      std::swap(now.answers, same->answers);
      std::swap(now.item, same->item);
      now.count = same->count;
      for (std::size_t c = same->first; c < same->first + same->count; ++c) next_.calls.Add(before[c]);
      // Each item's calls begin with its clip, so they reach just as far as they did.
      if (now.count > 0) reused_.push_back({now.first, now.count, same->first});
      continue;
    }
    now.item = item;
    now.answers.Clear();
    sprites_.NoteInto(&now.answers);
    Convert(item, stage);
    sprites_.NoteInto(nullptr);
    now.count = next_.calls.size() - now.first;
  }
  next_.calls.Reaches(whole, reused_, shown_.reaches, next_.reaches);
  // The sprites of the frame before are all still there, since none is forgotten so soon after it was drawn.
  // A frame with a layer is drawn whole, since a layer's calls are neither cut nor left out. The one after it needs
  // only its damage: the layer's end, which it no longer has, reaches all that the layer changed.
  const bool anew = std::exchange(anew_, false) || any_layer;
  if (anew) {
    changed_.assign(1, whole);
  } else {
    changed_ = damage_.Between(shown_, next_);
  }
  const std::vector<SDL_Rect>& parts = changed_;
  std::swap(shown_, next_);

  const std::size_t below = UpdateBase(anew);
  issued_.Forget();
  bool restored = false;  // Whether the parts start from the base that our own code keeps.
  if (!parts.empty()) {
    if (redraw_ == Redraw::Changes && !(parts.size() == 1 && SDL_RectEquals(&parts[0], &whole))) {
      if (below > 0) {
        // The base, then the calls above it through the clip that they were given.
        const std::vector<DrawCalls::Call>& calls = shown_.calls.calls();
        restored = !base_pixels_.empty();
        issued_.Add(DrawCalls::Clip{});
        if (!restored) {
          issued_.Add(DrawCalls::Copy{base_.get(), {255, 255, 255, SDL_ALPHA_OPAQUE}, SDL_BLENDMODE_NONE, {}, whole});
        }
        const auto clip = std::find_if(calls.rend() - static_cast<std::ptrdiff_t>(below), calls.rend(),
                                       [](const auto& call) { return std::holds_alternative<DrawCalls::Clip>(call); });
        if (clip != calls.rend()) issued_.Add(*clip);
        for (std::size_t i = below; i < calls.size(); ++i) issued_.Add(calls[i]);
      } else {
        issued_ = shown_.calls;
      }
      issued_.KeepWithin(parts, whole);
    } else {
      issued_ = shown_.calls;
    }
    issued_.LeaveOutCovered(whole);
    if (restored) {
      SDL_RenderFlush(target_);
      for (const SDL_Rect& part : parts) base_pixels_.CopyTo(pixels_, part);
    }
    issued_.Issue(target_, pixels_);
  }
  if (recording_) *recording_ = issued_;
  sprites_.EndFrame();
  return !parts.empty();
}

std::size_t Renderer::UpdateBase(bool anew) {
  if (redraw_ != Redraw::Changes) return 0;
  const std::vector<DrawCalls::Call>& now = shown_.calls.calls();
  const std::vector<DrawCalls::Call>& before = next_.calls.calls();  // Swapped by now.
  std::size_t shared = 0;
  while (shared < std::min(now.size(), before.size()) && SameCall(now[shared], before[shared])) ++shared;
  // The sprites may have been painted again, into textures that lie where the old ones lay.
  if (anew) shared = 0;
  // Nor can a base kept for a target of the other kind be copied.
  if (shared < base_calls_ || base_pixels_.empty() == DrawsOnSurface()) base_calls_ = 0;
  steady_calls_ = steady_frames_ == 0 ? shared : std::min(steady_calls_, shared);
  if (++steady_frames_ < FRAMES_FOR_A_BASE) return base_calls_;
  // The bottom calls have stayed the same for a while: the base holds them all, up to the first that only our own code
  // draws as the frame does, which SDL draws the base without.
  const auto own = std::ranges::find_if(now, [](const DrawCalls::Call& call) {
    const auto* copy = std::get_if<DrawCalls::Copy>(&call);
    return copy && (copy->turned || copy->nearest);
  });
  const std::size_t wanted = std::min(steady_calls_, static_cast<std::size_t>(own - now.begin()));
  steady_frames_ = 0;
  if (wanted <= base_calls_ || wanted < LEAST_BASE_CALLS) return base_calls_;
  // Drawn on a texture of its own, and read back where our own code can copy it from, as it copies no texture that
  // SDL draws on: into memory of our own when it draws on the target too, or else into a texture.
  base_calls_ = 0;
  const bool in_memory = DrawsOnSurface();
  if (in_memory) {
    base_.reset();
    if (base_pixels_.size() != Size{whole_.w, whole_.h} && !base_pixels_.Resize({whole_.w, whole_.h})) return 0;
  } else {
    base_pixels_.Release();
    if (!base_) {
      base_.reset(
          SDL_CreateTexture(target_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, whole_.w, whole_.h));
      if (!base_) return 0;
    }
  }
  const Owned<SDL_Texture, SDL_DestroyTexture> drawn(
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, whole_.w, whole_.h));
  void* pixels = base_pixels_.pixels();
  int pitch = base_pixels_.pitch();
  if (!drawn || (!in_memory && SDL_LockTexture(base_.get(), nullptr, &pixels, &pitch) != 0)) return 0;
  SDL_SetRenderTarget(target_, drawn.get());
  for (std::size_t i = 0; i < wanted; ++i) DrawCalls::Issue(target_, now[i]);
  SDL_RenderSetClipRect(target_, nullptr);
  const bool read = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_XRGB8888, pixels, pitch) == 0;
  if (!in_memory) SDL_UnlockTexture(base_.get());
  SDL_SetRenderTarget(target_, nullptr);
  return base_calls_ = read ? wanted : 0;
}

std::size_t Renderer::BeginLayer() {
  if (!layer_) {
    layer_.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, whole_.w, whole_.h));
  }
  // Without one, each item fades on its own.
  if (!layer_) return 0;
  const std::size_t begins = next_.calls.size();
  Issue(DrawCalls::BeginLayer{layer_.get(), {}});
  return begins;
}

void Renderer::EndLayer(std::size_t begins, double alpha) {
  if (!layer_) return;
  // The layer's texture needs clearing, and laying over the target, only where its calls reach.
  const SDL_Rect area = next_.calls.ReachFrom(begins + 1, whole_);
  std::get<DrawCalls::BeginLayer>(next_.calls[begins]).area = area;
  Issue(DrawCalls::EndLayer{layer_.get(), area, ToByte(alpha)});
}

double Renderer::AlphaOf(const host::DrawItem& item) const {
  return item.layer == 0 || !layer_ ? item.alpha : std::min(1.0, item.alpha / item.layer_alpha);
}

void Renderer::Convert(const host::DrawItem& item, const SDL_Rect& stage) {
  const SDL_Rect wanted = item.clip ? InWindow(*item.clip) : stage;
  if (ToByte(AlphaOf(item)) == 0 || !SDL_IntersectRect(&stage, &wanted, &clip_)) return;
  Issue(DrawCalls::Clip{clip_});
  std::visit([&](const auto& what) { DrawOne(what, item); }, item.what);
}

Renderer::Converted* Renderer::SameBefore(const host::DrawItem& item, std::size_t& next) {
  // Far enough for a few items that went, not so far that a list that changed throughout costs much.
  constexpr std::size_t LOOKED_AHEAD = 4;
  for (std::size_t i = next; i < std::min(converting_.size(), next + LOOKED_AHEAD); ++i) {
    if (SameItem(converting_[i].item, item)) {
      next = i + 1;
      return &converting_[i];
    }
  }
  return nullptr;
}

bool Renderer::Prepare(const host::DrawList& list) {
  const std::vector<host::DrawItem>& waiting = list.waiting;
  if (waiting.empty()) return false;
  const SDL_Rect stage = InWindow(viewport_.Stage());
  preparing_ = true;
  painted_ahead_ = false;
  for (std::size_t looked = 0; looked < std::min(WAITING_A_FRAME, waiting.size()) && !painted_ahead_; ++looked) {
    const host::DrawItem& item = waiting[next_waiting_++ % waiting.size()];
    const SDL_Rect wanted = item.clip ? InWindow(*item.clip) : stage;
    if (std::holds_alternative<host::DrawParticles>(item.what) || !SDL_IntersectRect(&stage, &wanted, &clip_)) continue;
    std::visit([&](const auto& what) { DrawOne(what, item); }, item.what);
  }
  preparing_ = false;
  return painted_ahead_;
}

void Renderer::RedrawWhole() {
  issued_ = shown_.calls;
  issued_.LeaveOutCovered(whole_);
  issued_.Issue(target_, pixels_);
}

void Renderer::DrawOne(const host::DrawPicture& picture, const host::DrawItem& item) {
  const Quad quad = InWindow(picture.corners, item.to_stage);
  const Ink ink{item.color, AlphaOf(item), item.additive};
  if (FillIfFlat(*picture.picture, quad, ink)) return;

  const Vec2 whole = picture.picture->size;
  const Rect& source = picture.source;
  const Rect part{source.x / whole.x, source.y / whole.y, source.width / whole.x, source.height / whole.y};
  if (!(part.width > 0 && part.height > 0)) return;
  const Vec2 shown = SizeOf(picture.corners);
  const Vec2 in_window = SizeOf(quad);
  const double pixels_per_unit = std::min(in_window.x / shown.x, in_window.y / shown.y);
  const Artwork artwork =
      PictureArtwork(*picture.picture, {shown.x / part.width, shown.y / part.height}, fonts_, pixels_per_unit);
  if (item.turning && part == WHOLE && !preparing_) TurnAhead(artwork, quad, picture.corners, item);
  Stamp(artwork, quad, ink, part);
}

namespace {

// As the object's own angle turns it, about its origin, which leaves its pose as it is.
host::Transform TurnedBy(const host::Transform& to_stage, double angle) {
  const double cos = std::cos(angle), sin = std::sin(angle);
  return {to_stage.x_axis * cos - to_stage.y_axis * sin, to_stage.x_axis * sin + to_stage.y_axis * cos,
          to_stage.origin};
}

}  // namespace

// A soft picture is sheared rather than turned, and only a whole rectangle takes its turn into its sprite.
void Renderer::TurnAhead(const Artwork& artwork, const Quad& quad, const Quad& corners, const host::DrawItem& item) {
  if (artwork.soft || !IsRectangle(quad)) return;
  const Pose pose = PoseOf(quad);
  sprites_.TurnAhead(artwork, pose, [&] {
    // Turned by the loop's least and most and in between, in steps finer than the poses' own.
    constexpr double SAMPLES_A_POSE = 4;
    const auto [least, most] = *item.turning;
    const double step = TurnStep(quad) * std::numbers::pi / 180 / SAMPLES_A_POSE;
    std::vector<Pose> poses;
    for (double turn = least; turn < most + step; turn += step) {
      const Pose turned = PoseOf(InWindow(corners, TurnedBy(item.to_stage, std::min(turn, most))));
      if (poses.empty() || !(poses.back() == turned)) poses.push_back(turned);
    }
    return poses;
  });
}

void Renderer::DrawOne(const host::DrawFrame& frame, const host::DrawItem& item) {
  const auto& v = frame.vertices;
  const Quad quad = InWindow({v[0], v[3], v[12], v[15]}, item.to_stage);
  const Ink ink{item.color, AlphaOf(item), item.additive};
  if (!FillIfFlat(*frame.picture, quad, ink)) Stamp(FrameArtwork(frame, fonts_), quad, ink);
}

void Renderer::DrawOne(const host::DrawText& text, const host::DrawItem& item) {
  const Artwork artwork = TextArtwork(text, fonts_);
  const Rect box{text.box.x - TEXT_MARGIN, text.box.y - TEXT_MARGIN, artwork.size.x, artwork.size.y};
  Stamp(artwork, InWindow(CornersOf(box), item.to_stage), {item.color, AlphaOf(item), item.additive});
}

void Renderer::DrawOne(const host::DrawParticles& effect, const host::DrawItem& item) {
  // Motes move with their effect, but stay round and upright.
  const double scale = std::min(Length(item.to_stage.x_axis), Length(item.to_stage.y_axis));
  for (const Mote& mote : MotesOf(effect)) {
    const host::Transform place{{scale, 0}, {0, scale}, item.to_stage.Apply(mote.box.Centre())};
    Stamp(MoteArtwork(mote.shape), InWindow(CornersOf(Rect::Centred({mote.box.width, mote.box.height})), place),
          {item.color * mote.color, AlphaOf(item) * mote.alpha, item.additive || mote.additive});
  }
}

Renderer::Quad Renderer::InWindow(Quad quad, const host::Transform& to_stage) const {
  for (Vec2& corner : quad) corner = viewport_.ToWindow(to_stage.Apply(corner));
  return quad;
}

SDL_Rect Renderer::InWindow(const Rect& on_stage) const { return BoundsOf(InWindow(CornersOf(on_stage), {})); }

bool Renderer::FillIfFlat(const host::Picture& picture, const Quad& quad, const Ink& ink) {
  const host::StandIn& stand_in = picture.stand_in;
  if (!picture.file.empty() || !IsFlat(stand_in) || !IsAxisAligned(quad)) return false;
  const SDL_Rect bounds = BoundsOf(quad);
  SDL_Rect area;
  if (!SDL_IntersectRect(&bounds, &clip_, &area)) return true;

  const SDL_Color color = ColorOf({ink.color * stand_in.color, ink.alpha * stand_in.opacity, ink.additive});
  Issue(DrawCalls::Fill{area, color, BlendMode(ink.additive, color.a == SDL_ALPHA_OPAQUE)});
  return true;
}

void Renderer::Stamp(const Artwork& artwork, const Quad& quad, const Ink& ink, const Rect& part) {
  const SDL_Rect bounds = BoundsOf(quad);
  if (!SDL_HasIntersection(&bounds, &clip_) || !(artwork.size.x > 0 && artwork.size.y > 0)) return;

  const Pose pose = PoseOf(quad);
  const bool rectangle = IsRectangle(quad);
  const bool shearable = rectangle && part == WHOLE && artwork.soft && !pose.mirrored && !pose.IsUpright() &&
                         std::abs(pose.degrees) <= MOST_SHEARED_DEGREES;
  // Only a whole rectangle can have its turn painted into its sprite. One that is sheared is drawn from its upright
  // sprite.
  const Vec2 shown = SizeOf(quad);
  const Pose wanted = shearable                    ? Pose{pose.size}
                      : rectangle && part == WHOLE ? pose
                                                   : Pose{PixelsFor({shown.x / part.width, shown.y / part.height})};
  if (preparing_) {
    painted_ahead_ = sprites_.Prepare(artwork, wanted);
    return;
  }
  const bool resampled = rectangle && part == WHOLE && artwork.soft && pose.IsUpright();
  const Sprite& sprite = sprites_.Find(artwork, wanted, viewport_.scale(), resampled);

  SDL_Texture* texture = sprite.texture.get();
  const SDL_Color color = ColorOf(ink);
  const bool covers = sprite.opaque && color.a == SDL_ALPHA_OPAQUE && rectangle && pose.IsUpright();
  const SDL_BlendMode blend = BlendMode(ink.additive, covers);
  if (!rectangle) return StampSkewed(sprite, blend, quad, ink, part);

  const Vec2 centre = (quad[0] + quad[3]) * 0.5;
  const Size size = sprite.size;
  if (shearable && sprite.pose == wanted) return StampSheared(sprite, blend, centre, pose.degrees, color);
  if (part == WHOLE && sprite.pose == pose) {
    if (sprite.middle) return StampAroundMiddle(sprite, blend, Around(centre, size), color);
    bool on_the_way = false;
    if (const Inked* inked = sprites_.InkedOf(sprite, color, blend, DrawsOnSurface() ? &on_the_way : nullptr)) {
      return Issue(DrawCalls::Copy{.texture = inked->texture.get(),
                                   .color = FULL,
                                   .blend = blend,
                                   .to = Around(centre, size),
                                   .bands = inked->shown});
    }
    if (on_the_way) {
      return Issue(DrawCalls::Copy{.texture = texture,
                                   .color = color,
                                   .blend = blend,
                                   .from = SDL_Rect{0, 0, size.width, size.height},
                                   .to = Around(centre, size),
                                   .bands = sprite.shown,
                                   .nearest = true});
    }
    return Issue(DrawCalls::Copy{
        .texture = texture, .color = color, .blend = blend, .to = Around(centre, size), .solid = sprite.solid});
  }

  SDL_Rect to = Around(centre, pose.size);
  const Size cut = PixelsFor({part.width * size.width, part.height * size.height});
  SDL_Rect from{Round(part.x * size.width), Round(part.y * size.height), cut.width, cut.height};
  if (pose.IsUpright()) {
    // A soft picture that grows and shrinks looks the same in steps of a few pixels: its edges are too gradual to show
    // the difference, and in between, it need not be drawn again.
    if (part == WHOLE && sprite.soft) {
      const auto stepped = [](int length) {
        return std::max(SOFT_SIZE_STEP, (length + SOFT_SIZE_STEP / 2) / SOFT_SIZE_STEP * SOFT_SIZE_STEP);
      };
      const Size shown_size{stepped(pose.size.width), stepped(pose.size.height)};
      if (Resamples(shown_size, blend)) return StampResampled(sprite, color, blend, Around(centre, shown_size));
    } else if (part == WHOLE) {
      // One that is not soft is resampled at the very size shown, from the nearest pixels, as SDL would scale it; but
      // SDL scales and blends in one pass several times as slowly as it blends a copy.
      if (Resamples(pose.size, blend)) return StampResampled(sprite, color, blend, to);
    }
    // A soft picture looks the same whichever of its neighbouring pixels is taken, so its bands may be scaled apart.
    // Its area changes as a whole anyway, while it is scaled.
    const bool in_bands = part == WHOLE && sprite.soft && !sprite.shown.empty();
    const double across = static_cast<double>(to.w) / size.width, down = static_cast<double>(to.h) / size.height;
    const std::span<const SDL_Rect> bands = in_bands ? std::span<const SDL_Rect>(sprite.shown) : std::span(&from, 1);
    for (const SDL_Rect& band : bands) {
      SDL_Rect piece = band, onto = to;
      if (in_bands) {
        onto = {to.x + Round(band.x * across), to.y + Round(band.y * down),
                Round((band.x + band.w) * across) - Round(band.x * across),
                Round((band.y + band.h) * down) - Round(band.y * down)};
        if (onto.w <= 0 || onto.h <= 0) continue;
      }
      CutDown(piece.x, piece.w, onto.x, onto.w, clip_.x, clip_.w);
      CutDown(piece.y, piece.h, onto.y, onto.h, clip_.y, clip_.h);
      Issue(DrawCalls::Copy{texture, color, blend, piece, onto});
    }
  } else {
    Issue(DrawCalls::Copy{texture, color, blend, from, to, pose.degrees,
                          pose.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, true});
  }
}

// Its columns are copied as they are, each lowered by as much as the turn lowers its middle, to the nearest step: a
// soft picture's edges are too gradual to show so small a difference. Unlike a turn, that costs no more than an upright
// copy; and while it swings, a column is drawn again only once it has gone down or up by a step, which those near the
// middle seldom do.
void Renderer::StampSheared(const Sprite& sprite, SDL_BlendMode blend, Vec2 centre, double degrees, SDL_Color color) {
  constexpr double DROP_STEP = 8;  // Pixels.
  const Size size = sprite.size;
  const SDL_Rect to = Around(centre, size);
  const double slope = std::tan(degrees * std::numbers::pi / 180);
  for (const SDL_Rect& column : sprite.columns) {
    const double middle = column.x + column.w / 2.0 - size.width / 2.0;
    const int drop = static_cast<int>(std::round(middle * slope / DROP_STEP) * DROP_STEP);
    const SDL_Rect onto{to.x + column.x, to.y + column.y + drop, column.w, column.h};
    if (column.h == 0 || !SDL_HasIntersection(&onto, &clip_)) continue;
    Issue(DrawCalls::Copy{sprite.texture.get(), color, blend, column, onto});
  }
}

bool Renderer::DrawsOnSurface() const { return pixels_ && pixels_->format->format == SDL_PIXELFORMAT_XRGB8888; }

bool Renderer::Resamples(Size size, SDL_BlendMode blend) const {
  return DrawsOnSurface() && static_cast<long>(size.width) * size.height >= LEAST_RESAMPLED && size.width > 0 &&
         size.height > 0 && (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD);
}

// Scaled and blended by our own code in one pass, from the sprite in its ink if that is held: a copy for each band of
// its rows that shows, so that each changes only what it reaches.
void Renderer::StampResampled(const Sprite& sprite, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& to) {
  bool on_the_way = false;
  const Inked* inked = sprites_.InkedOf(sprite, color, blend, &on_the_way);
  const Size size = sprite.size;
  DrawCalls::Copy copy{.texture = inked ? inked->texture.get() : sprite.texture.get(),
                       .color = inked ? FULL : color,
                       .blend = blend,
                       .from = SDL_Rect{0, 0, size.width, size.height},
                       .to = to,
                       .nearest = true};
  if (sprite.shown.empty()) return Issue(copy);
  for (const SDL_Rect& band : sprite.shown) {
    copy.bands = std::span(&band, 1);
    Issue(copy);
  }
}

// Fills around the middle, within the clip, and a copy of the middle alone.
void Renderer::StampAroundMiddle(const Sprite& sprite, SDL_BlendMode blend, const SDL_Rect& to, SDL_Color color) {
  SDL_Rect shown, inner;
  if (!SDL_IntersectRect(&to, &clip_, &shown)) return;
  const SDL_Rect middle{to.x + sprite.middle->x, to.y + sprite.middle->y, sprite.middle->w, sprite.middle->h};
  const Pixel margin = sprite.margin;
  const auto channel = [&](Uint8 value, Uint8 ink) {
    return static_cast<Uint8>(ToByte(ApplyGamma(value / 255.0, gamma_)) * ink / 255);
  };
  const SDL_Color fill{channel(margin.r, color.r), channel(margin.g, color.g), channel(margin.b, color.b),
                       static_cast<Uint8>(margin.a * color.a / 255)};
  const SDL_BlendMode fill_blend =
      blend == SDL_BLENDMODE_BLEND && fill.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : blend;
  if (!SDL_IntersectRect(&middle, &shown, &inner)) return Issue(DrawCalls::Fill{shown, fill, fill_blend});
  const SDL_Rect bands[] = {
      {shown.x, shown.y, shown.w, inner.y - shown.y},
      {shown.x, inner.y + inner.h, shown.w, shown.y + shown.h - inner.y - inner.h},
      {shown.x, inner.y, inner.x - shown.x, inner.h},
      {inner.x + inner.w, inner.y, shown.x + shown.w - inner.x - inner.w, inner.h},
  };
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) Issue(DrawCalls::Fill{band, fill, fill_blend});
  }
  const Inked* inked = sprites_.InkedOf(sprite, color, blend);
  SDL_Texture* texture = inked ? inked->texture.get() : sprite.texture.get();
  const SDL_Color ink = inked ? FULL : color;
  // All of the middle but its hole, if it has one: what lies above it, below it, and to either side.
  const SDL_Rect& m = *sprite.middle;
  const SDL_Rect& hole = sprite.hole;
  const SDL_Rect pieces[] = {
      {m.x, m.y, m.w, hole.y - m.y},
      {m.x, hole.y + hole.h, m.w, m.y + m.h - hole.y - hole.h},
      {m.x, hole.y, hole.x - m.x, hole.h},
      {hole.x + hole.w, hole.y, m.x + m.w - hole.x - hole.w, hole.h},
  };
  if (hole.w == 0) return Issue(DrawCalls::Copy{texture, ink, blend, m, middle});
  for (const SDL_Rect& piece : pieces) {
    const SDL_Rect onto{to.x + piece.x, to.y + piece.y, piece.w, piece.h};
    if (piece.w > 0 && piece.h > 0 && SDL_HasIntersection(&onto, &clip_)) {
      Issue(DrawCalls::Copy{texture, ink, blend, piece, onto});
    }
  }
}

void Renderer::StampSkewed(const Sprite& sprite, SDL_BlendMode blend, const Quad& quad, const Ink& ink,
                           const Rect& part) {
  const auto point = [](Vec2 v) { return SDL_FPoint{static_cast<float>(v.x), static_cast<float>(v.y)}; };
  const Quad source = CornersOf(part);
  DrawCalls::Geometry geometry{sprite.texture.get(), blend};
  for (std::size_t i = 0; i < quad.size(); ++i) geometry.vertices[i] = {point(quad[i]), ColorOf(ink), point(source[i])};
  Issue(geometry);
}

void Renderer::Issue(const DrawCalls::Call& call) {
  if (!preparing_) next_.calls.Add(call);
}

SDL_Color Renderer::ColorOf(const Ink& ink) const {
  const auto channel = [this](double value) { return ToByte(ApplyGamma(value, gamma_)); };
  return {channel(ink.color.r), channel(ink.color.g), channel(ink.color.b), ToByte(ink.alpha)};
}

}  // namespace desktop
