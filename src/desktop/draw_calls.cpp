#include "desktop/draw_calls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace desktop {
namespace {

constexpr std::array<int, 6> TRIANGLES{0, 1, 2, 2, 1, 3};
// Fewer pixels are not worth a call of their own, nor the search through what lies above them.
constexpr long LEAST_COVER = 16'384;
constexpr long LEAST_CUT = 16'384;
constexpr std::size_t MOST_COVERS = 4;

long AreaOf(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

using Reach = DrawCalls::Reach;

struct Reacher {
  SDL_Rect target;
  SDL_Rect clip;

  Reach operator()(const DrawCalls::Clear&) const { return {clip, target, true, true, target}; }  // It heeds no clip.
  Reach operator()(const DrawCalls::Clip&) const { return {clip}; }
  Reach operator()(const DrawCalls::Fill& fill) const {
    const SDL_Rect area = Intersection(fill.rect, clip);
    const bool opaque = fill.blend == SDL_BLENDMODE_NONE;
    return {clip, area, opaque, true, opaque ? area : SDL_Rect{}};
  }
  Reach operator()(const DrawCalls::Copy& copy) const {
    if (copy.turned) {
      // The turned rectangle's bounds, and a margin for the rounding and the smoothing.
      const double turn = copy.degrees * std::numbers::pi / 180;
      const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
      const double width = copy.to.w * c + copy.to.h * s, height = copy.to.w * s + copy.to.h * c;
      const double x = copy.to.x + copy.to.w / 2.0 - width / 2, y = copy.to.y + copy.to.h / 2.0 - height / 2;
      const SDL_Rect bounds{static_cast<int>(std::floor(x)) - 2, static_cast<int>(std::floor(y)) - 2,
                            static_cast<int>(std::ceil(width)) + 5, static_cast<int>(std::ceil(height)) + 5};
      return {clip, Intersection(bounds, clip)};
    }
    int width = 0, height = 0;
    if (copy.from) {
      width = copy.from->w, height = copy.from->h;
    } else {
      SDL_QueryTexture(copy.texture, nullptr, nullptr, &width, &height);
    }
    const SDL_Rect area = Intersection(copy.to, clip);
    const bool opaque = copy.blend == SDL_BLENDMODE_NONE;
    const bool unscaled = width == copy.to.w && height == copy.to.h;
    // Blended at full strength, an opaque pixel of the texture is set as it is.
    const bool plain = copy.blend == SDL_BLENDMODE_BLEND && !copy.from && copy.bands.empty() && copy.color.r == 255 &&
                       copy.color.g == 255 && copy.color.b == 255 && copy.color.a == SDL_ALPHA_OPAQUE;
    const SDL_Rect solid{copy.to.x + copy.solid.x, copy.to.y + copy.solid.y, copy.solid.w, copy.solid.h};
    return {clip, area, opaque, unscaled, opaque ? area : plain && unscaled ? Intersection(solid, clip) : SDL_Rect{}};
  }
  Reach operator()(const DrawCalls::Geometry& geometry) const {
    float left = geometry.vertices[0].position.x, right = left;
    float top = geometry.vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& vertex : geometry.vertices) {
      left = std::min(left, vertex.position.x), right = std::max(right, vertex.position.x);
      top = std::min(top, vertex.position.y), bottom = std::max(bottom, vertex.position.y);
    }
    const SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                          static_cast<int>(std::ceil(right - left)) + 3, static_cast<int>(std::ceil(bottom - top)) + 3};
    return {clip, Intersection(bounds, clip)};
  }
};

// What is left of `area` around `hole`, which lies within it: up to four bands.
std::vector<SDL_Rect> Around(const SDL_Rect& area, const SDL_Rect& hole) {
  std::vector<SDL_Rect> parts{
      {area.x, area.y, area.w, hole.y - area.y},
      {area.x, hole.y + hole.h, area.w, area.y + area.h - hole.y - hole.h},
      {area.x, hole.y, hole.x - area.x, hole.h},
      {hole.x + hole.w, hole.y, area.x + area.w - hole.x - hole.w, hole.h},
  };
  std::erase_if(parts, [](const SDL_Rect& part) { return part.w <= 0 || part.h <= 0; });
  return parts;
}

struct Issuer {
  SDL_Renderer* target;

  void operator()(const DrawCalls::Clear&) const {
    SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(target);
  }
  void operator()(const DrawCalls::Clip& clip) const {
    SDL_RenderSetClipRect(target, clip.rect ? &*clip.rect : nullptr);
  }
  void operator()(const DrawCalls::Fill& fill) const {
    SDL_SetRenderDrawBlendMode(target, fill.blend);
    SDL_SetRenderDrawColor(target, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
    SDL_RenderFillRect(target, &fill.rect);
  }
  void operator()(const DrawCalls::Copy& copy) const {
    SDL_SetTextureBlendMode(copy.texture, copy.blend);
    SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
    const SDL_Rect* from = copy.from ? &*copy.from : nullptr;
    for (const SDL_Rect& band : copy.bands) {
      const SDL_Rect onto{copy.to.x + band.x, copy.to.y + band.y, band.w, band.h};
      SDL_RenderCopy(target, copy.texture, &band, &onto);
    }
    if (!copy.bands.empty()) return;
    if (copy.turned) {
      SDL_RenderCopyEx(target, copy.texture, from, &copy.to, copy.degrees, nullptr, copy.flip);
    } else {
      SDL_RenderCopy(target, copy.texture, from, &copy.to);
    }
  }
  void operator()(const DrawCalls::Geometry& geometry) const {
    SDL_SetTextureBlendMode(geometry.texture, geometry.blend);
    SDL_RenderGeometry(target, geometry.texture, geometry.vertices.data(), geometry.vertices.size(), TRIANGLES.data(),
                       TRIANGLES.size());
  }
};

// Blends a colour over the pixels of a surface without alpha as SDL does, to the very bit: each channel becomes
// (255 - a) * channel / 255 + colour * a / 255, and the unused byte 0.
void BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
  const unsigned a = color.a, keep = 255 - a;
  const Uint32 added = (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | (color.b * a / 255);
  const auto blend = [&](Uint32 pixel) {
    const auto channel = [&](int shift) { return (keep * (pixel >> shift & 0xff) / 255) << shift; };
    return (channel(16) | channel(8) | channel(0)) + added;
  };
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i kept = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i adding = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(added)), zero);
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  // x / 255 for 0 <= x < 65535, which (255 - a) * channel is.
  const auto by_255 = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
#endif
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    int x = rect.x;
#ifdef __SSE2__
    for (; x + 4 <= rect.x + rect.w; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      const __m128i four = _mm_loadu_si128(at);
      const __m128i low = by_255(_mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), kept));
      const __m128i high = by_255(_mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), kept));
      const __m128i blended = _mm_packus_epi16(_mm_add_epi16(low, adding), _mm_add_epi16(high, adding));
      _mm_storeu_si128(at, _mm_and_si128(blended, colours));
    }
#endif
    for (; x < rect.x + rect.w; ++x) row[x] = blend(row[x]);
  }
}

// Blends pixels with alpha over pixels without as SDL does, to the very bit: a transparent pixel changes nothing, an
// opaque one is set as it is, and otherwise each channel, the unused byte taken as opaque, becomes
// channel * a / 256 + below * (255 - a) / 256, each rounded down.
void BlendCopy(const Uint32* from, int from_pitch, Uint32* to, int to_pitch, int width, int height) {
  const auto blend = [](Uint32 above, Uint32 below) {
    const Uint32 a = above >> 24;
    if (a == 0) return below;
    if (a == SDL_ALPHA_OPAQUE) return above;
    const Uint32 full = above | 0xff000000;
    const auto channel = [&](int shift) {
      return (((full >> shift & 0xff) * a >> 8) + ((below >> shift & 0xff) * (255 - a) >> 8)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
  };
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), most = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
  // Two pixels in 16-bit channels, with the alpha of each in each of its channels.
  const auto half = [&](__m128i above, __m128i below, __m128i alpha) {
    const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(most, alpha)), 8);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(above, alpha), 8), kept);
  };
  const auto spread = [](__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
#endif
  for (int y = 0; y < height; ++y) {
    const auto* above = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(from) +
                                                        static_cast<std::ptrdiff_t>(y) * from_pitch);
    auto* below = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(to) + static_cast<std::ptrdiff_t>(y) * to_pitch);
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
      const __m128i alphas = _mm_srli_epi32(four, 24);
      const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
      if (_mm_movemask_epi8(clear) == 0xffff) continue;
      auto* at = reinterpret_cast<__m128i*>(below + x);
      const __m128i solid = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(SDL_ALPHA_OPAQUE));
      if (_mm_movemask_epi8(solid) == 0xffff) {
        _mm_storeu_si128(at, four);
        continue;
      }
      const __m128i under = _mm_loadu_si128(at);
      const __m128i full = _mm_or_si128(four, opaque);
      const __m128i low =
          half(_mm_unpacklo_epi8(full, zero), _mm_unpacklo_epi8(under, zero), spread(_mm_unpacklo_epi8(four, zero)));
      const __m128i high =
          half(_mm_unpackhi_epi8(full, zero), _mm_unpackhi_epi8(under, zero), spread(_mm_unpackhi_epi8(four, zero)));
      __m128i blended = _mm_packus_epi16(low, high);
      blended = _mm_or_si128(_mm_and_si128(solid, four), _mm_andnot_si128(solid, blended));
      blended = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, blended));
      _mm_storeu_si128(at, blended);
    }
#endif
    for (; x < width; ++x) below[x] = blend(above[x], below[x]);
  }
}

// Of a copy, what our own code can draw: a texture with alpha blended at its own size, uninked and unturned, in
// memory that can be read. Returns where its pixels are, or null.
const Uint32* OwnCopySource(const DrawCalls::Copy& copy, int& pitch, SDL_Rect& size) {
  const SDL_Color& c = copy.color;
  if (copy.blend != SDL_BLENDMODE_BLEND || copy.turned || (c.r & c.g & c.b & c.a) != 255) return nullptr;
  Uint32 format = 0;
  int access = 0;
  size = {};
  SDL_QueryTexture(copy.texture, &format, &access, &size.w, &size.h);
  if (format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) return nullptr;
  // SDL scales what lies within the texture of a part that reaches past it onto the whole of `to`.
  const auto within = [&](const SDL_Rect& part) {
    SDL_Rect inside;
    return SDL_IntersectRect(&part, &size, &inside) && SDL_RectEquals(&inside, &part);
  };
  const SDL_Rect from = copy.from.value_or(size);
  if (copy.bands.empty() && (from.w != copy.to.w || from.h != copy.to.h || !within(from))) return nullptr;
  if (!std::ranges::all_of(copy.bands, within)) return nullptr;
  // A texture in memory that streams is locked where its pixels lie, and keeps them.
  void* pixels = nullptr;
  if (SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_UnlockTexture(copy.texture);
  return static_cast<const Uint32*>(pixels);
}

// Copies `from` of the texture's pixels, which lies within it, onto `to` on the surface, at the same size, within
// `within`.
void OwnCopy(const Uint32* texture, int pitch, const SDL_Rect& from, const SDL_Rect& to, SDL_Surface* surface,
             const SDL_Rect& within) {
  SDL_Rect shown;
  if (!SDL_IntersectRect(&to, &within, &shown)) return;
  const auto* above = reinterpret_cast<const Uint8*>(texture) +
                      static_cast<std::ptrdiff_t>(from.y + shown.y - to.y) * pitch +
                      static_cast<std::ptrdiff_t>(from.x + shown.x - to.x) * 4;
  auto* below = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(shown.y) * surface->pitch +
                static_cast<std::ptrdiff_t>(shown.x) * 4;
  BlendCopy(reinterpret_cast<const Uint32*>(above), pitch, reinterpret_cast<Uint32*>(below), surface->pitch, shown.w,
            shown.h);
}

}  // namespace

void DrawCalls::Issue(SDL_Renderer* target, const Call& call) { std::visit(Issuer{target}, call); }

std::vector<DrawCalls::Reach> DrawCalls::Reaches(SDL_Rect target) const {
  std::vector<Reach> reaches(calls_.size());
  SDL_Rect clip = target;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (const auto* change = std::get_if<Clip>(&calls_[i])) {
      clip = change->rect ? Intersection(*change->rect, target) : target;
    }
    reaches[i] = std::visit(Reacher{target, clip}, calls_[i]);
  }
  return reaches;
}

void DrawCalls::KeepWithin(const std::vector<SDL_Rect>& parts, SDL_Rect target) {
  const std::vector<Reach> reaches = Reaches(target);
  // For each part, the last call that paints all of it whatever lies below: nothing below that shows there. However
  // small the part, this is worth knowing, since there the backdrop usually covers the clear.
  std::vector<std::size_t> bottoms(parts.size(), 0);
  for (std::size_t p = 0; p < parts.size(); ++p) {
    for (std::size_t i = calls_.size(); i-- > 0;) {
      if (Holds(reaches[i].cover, parts[p])) {
        bottoms[p] = i;
        break;
      }
    }
  }
  kept_.clear();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Reach& reach = reaches[i];
    if (std::holds_alternative<Clip>(calls_[i]) || AreaOf(reach.area) == 0) continue;
    const auto touches = [&](const SDL_Rect& part) { return SDL_HasIntersection(&part, &reach.area); };
    if (!reach.cuttable) {
      // Through its own clip, as in the whole frame: a smaller one would shift what a scaled copy samples.
      if (std::ranges::any_of(parts, touches)) kept_.insert(kept_.end(), {Clip{reach.clip}, calls_[i]});
      continue;
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const SDL_Rect piece = Intersection(parts[p], reach.area);
      if (AreaOf(piece) == 0 || i < bottoms[p]) continue;
      kept_.push_back(Clip{piece});
      // A clear heeds no clip.
      kept_.push_back(std::holds_alternative<Clear>(calls_[i])
                          ? Call{Fill{piece, {0, 0, 0, SDL_ALPHA_OPAQUE}, SDL_BLENDMODE_NONE}}
                          : calls_[i]);
    }
  }
  kept_.push_back(Clip{});
  std::swap(calls_, kept_);
}

void DrawCalls::LeaveOutCovered(SDL_Rect target) {
  // What each call reaches, from the bottom up.
  const std::vector<Reach> reaches = Reaches(target);

  // From the top down, each call as the pieces of it that nothing opaque above it covers. Empty for a call left out.
  std::vector<std::vector<SDL_Rect>> pieces(calls_.size());
  std::vector<SDL_Rect> covers;
  for (std::size_t i = calls_.size(); i-- > 0;) {
    if (std::holds_alternative<Clip>(calls_[i])) continue;
    const Reach& reach = reaches[i];
    if (AreaOf(reach.area) == 0) continue;
    if (std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return Holds(cover, reach.area); })) continue;
    pieces[i] = {reach.area};
    if (reach.cuttable && AreaOf(reach.area) >= LEAST_CUT) {
      const auto overlap = [&](const SDL_Rect& cover) { return AreaOf(Intersection(cover, reach.area)); };
      const auto most = std::ranges::max_element(covers, {}, overlap);
      if (most != covers.end() && overlap(*most) >= LEAST_CUT) {
        pieces[i] = Around(reach.area, Intersection(*most, reach.area));
        std::erase_if(pieces[i], [&](const SDL_Rect& piece) {
          return std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return Holds(cover, piece); });
        });
      }
    }
    if (AreaOf(reach.cover) >= LEAST_COVER) {
      covers.push_back(reach.cover);
      std::ranges::sort(covers, std::greater{}, AreaOf);
      if (covers.size() > MOST_COVERS) covers.pop_back();
    }
  }

  // Each piece through its own clip. A clear becomes a fill, which unlike a clear heeds the clip.
  kept_.clear();
  std::optional<SDL_Rect> shown_clip;
  const auto set_clip = [&](const SDL_Rect& wanted) {
    if (shown_clip && SDL_RectEquals(&*shown_clip, &wanted)) return;
    kept_.push_back(Clip{wanted});
    shown_clip = wanted;
  };
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const bool whole = pieces[i].size() == 1 && SDL_RectEquals(&pieces[i][0], &reaches[i].area);
    if (std::holds_alternative<Clear>(calls_[i]) && whole) {
      kept_.push_back(calls_[i]);
      continue;
    }
    for (const SDL_Rect& piece : pieces[i]) {
      if (std::holds_alternative<Clear>(calls_[i])) {
        set_clip(target);
        kept_.push_back(Fill{piece, {0, 0, 0, SDL_ALPHA_OPAQUE}, SDL_BLENDMODE_NONE});
        continue;
      }
      set_clip(whole ? reaches[i].clip : piece);
      kept_.push_back(calls_[i]);
    }
  }
  kept_.push_back(Clip{});
  std::swap(calls_, kept_);
}

void DrawCalls::Issue(SDL_Renderer* target, SDL_Surface* pixels) const {
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_XRGB8888) {
    for (const Call& call : calls_) Issue(target, call);
    return;
  }
  const SDL_Rect whole{0, 0, pixels->w, pixels->h};
  SDL_Rect clip = whole;
  if (SDL_RenderIsClipEnabled(target)) SDL_RenderGetClipRect(target, &clip);
  for (const Call& call : calls_) {
    if (const auto* change = std::get_if<Clip>(&call)) clip = change->rect ? *change->rect : whole;
    const auto* fill = std::get_if<Fill>(&call);
    const auto* copy = std::get_if<Copy>(&call);
    int pitch = 0;
    SDL_Rect size;
    const Uint32* texture = copy ? OwnCopySource(*copy, pitch, size) : nullptr;
    if (!texture && !(fill && fill->blend == SDL_BLENDMODE_BLEND)) {
      Issue(target, call);
      continue;
    }
    SDL_Rect within;
    if (!SDL_IntersectRect(&clip, &whole, &within)) continue;
    // What SDL has been asked to draw comes first.
    SDL_RenderFlush(target);
    if (SDL_Rect area; fill && SDL_IntersectRect(&fill->rect, &within, &area)) BlendFill(pixels, area, fill->color);
    if (!texture) continue;
    for (const SDL_Rect& band : copy->bands) {
      OwnCopy(texture, pitch, band, {copy->to.x + band.x, copy->to.y + band.y, band.w, band.h}, pixels, within);
    }
    if (copy->bands.empty()) OwnCopy(texture, pitch, copy->from.value_or(size), copy->to, pixels, within);
  }
}

void DrawCalls::Replay(SDL_Renderer* target, SDL_Surface* pixels) const {
  Issue(target, pixels);
  SDL_RenderFlush(target);
}

}  // namespace desktop
