#include "desktop/draw_calls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Row y of pixels laid out `pitch` bytes apart.
const Uint32* RowOf(const void* pixels, int pitch, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}
Uint32* RowOf(void* pixels, int pitch, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

using Reach = DrawCalls::Reach;

// Where a band of `from` lies on `to` of a copy scaled from the nearest texels, as it would lie in a picture of the
// texels scaled beforehand: a pixel wider to either side, for the rounding.
SDL_Rect ScaledBand(const DrawCalls::Copy& copy, const SDL_Rect& from, const SDL_Rect& band) {
  const SDL_Rect& to = copy.to;
  const double across = static_cast<double>(to.w) / from.w, down = static_cast<double>(to.h) / from.h;
  const int left = Round((band.x - from.x) * across), right = Round((band.x - from.x + band.w) * across);
  const int top = Round((band.y - from.y) * down), bottom = Round((band.y - from.y + band.h) * down);
  return Intersection({to.x + left - 1, to.y + top, right - left + 2, bottom - top}, to);
}

// All that a copy may change, before its clip: its bands, if it is scaled from the nearest texels and has them, or all
// of `to`.
SDL_Rect ReachOf(const DrawCalls::Copy& copy, const SDL_Rect& from) {
  if (!copy.nearest || copy.bands.empty()) return copy.to;
  SDL_Rect all{};
  for (const SDL_Rect& band : copy.bands) {
    const SDL_Rect scaled = ScaledBand(copy, from, band);
    if (AreaOf(scaled) == 0) continue;
    if (AreaOf(all) == 0) {
      all = scaled;
    } else {
      SDL_UnionRect(&all, &scaled, &all);
    }
  }
  return all;
}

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
    SDL_Rect from{};
    if (copy.from) {
      from = *copy.from;
    } else {
      SDL_QueryTexture(copy.texture, nullptr, nullptr, &from.w, &from.h);
    }
    const int width = from.w, height = from.h;
    const SDL_Rect area = Intersection(ReachOf(copy, from), clip);
    const bool opaque = copy.blend == SDL_BLENDMODE_NONE;
    const bool unscaled = width == copy.to.w && height == copy.to.h && !copy.nearest;
    // Blended at full strength, an opaque pixel of the texture is set as it is.
    const bool plain = copy.blend == SDL_BLENDMODE_BLEND && !copy.from && copy.bands.empty() && copy.color.r == 255 &&
                       copy.color.g == 255 && copy.color.b == 255 && copy.color.a == SDL_ALPHA_OPAQUE;
    const SDL_Rect solid{copy.to.x + copy.solid.x, copy.to.y + copy.solid.y, copy.solid.w, copy.solid.h};
    return {clip, area, opaque, unscaled || copy.nearest,
            opaque              ? area
            : plain && unscaled ? Intersection(solid, clip)
                                : SDL_Rect{}};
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
  Reach operator()(const DrawCalls::BeginLayer& layer) const { return {clip, Intersection(layer.area, clip)}; }
  Reach operator()(const DrawCalls::EndLayer& layer) const { return {clip, Intersection(layer.area, clip)}; }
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
    if (copy.nearest) {
      SDL_RenderCopy(target, copy.texture, from, &copy.to);
      return;
    }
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
  void operator()(const DrawCalls::BeginLayer& layer) const {
    SDL_SetRenderTarget(target, layer.texture);
    SDL_RenderSetClipRect(target, &layer.area);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(target, &layer.area);
  }
  // Blended into a transparent texture, the layer's colours are premultiplied by its alpha: each pixel is laid over
  // what lies below as colour + below * (1 - alpha), both scaled by the layer's alpha. The target gets back the clip
  // that it had before the layer.
  void operator()(const DrawCalls::EndLayer& layer) const {
    SDL_SetRenderTarget(target, nullptr);
    static const SDL_BlendMode PREMULTIPLIED =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A renderer without such blending comes close with plain blending, only darker along soft edges and without what
    // is added where the layer is transparent.
    const bool premultiplied = SDL_SetTextureBlendMode(layer.texture, PREMULTIPLIED) == 0;
    if (!premultiplied) SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
    const Uint8 ink = premultiplied ? layer.alpha : 255;
    SDL_SetTextureColorMod(layer.texture, ink, ink, ink);
    SDL_SetTextureAlphaMod(layer.texture, layer.alpha);
    SDL_RenderCopy(target, layer.texture, &layer.area, &layer.area);
  }
};

// Lays a layer's premultiplied pixels over pixels without alpha, by `alpha`: each channel becomes
// colour * alpha / 255 + below * (255 - a * alpha / 255) / 255, each product rounded as one, and the unused byte 0.
void ComposeLayer(const Uint32* from, int from_pitch, Uint32* to, int to_pitch, int width, int height, Uint8 alpha) {
  // x / 255, rounded, for 0 <= x <= 255 * 255.
  const auto by_255 = [](Uint32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
  const Uint32 g = alpha;
  const auto compose = [&](Uint32 pixel, Uint32 under) {
    const Uint32 keep = 255 - by_255((pixel >> 24) * g);
    const auto channel = [&](int shift) {
      return std::min<Uint32>(255, by_255((pixel >> shift & 0xff) * g + (under >> shift & 0xff) * keep)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
  };
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), most = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i by = _mm_set1_epi16(static_cast<short>(g));
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  const auto by_255s = [&](__m128i x) {
    const __m128i t = _mm_adds_epu16(x, half);
    return _mm_srli_epi16(_mm_adds_epu16(t, _mm_srli_epi16(t, 8)), 8);
  };
  const auto spread = [](__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  // Two pixels in 16-bit channels.
  const auto two = [&](__m128i above, __m128i below) {
    const __m128i keep = _mm_sub_epi16(most, by_255s(_mm_mullo_epi16(spread(above), by)));
    return by_255s(_mm_adds_epu16(_mm_mullo_epi16(above, by), _mm_mullo_epi16(below, keep)));
  };
#endif
  for (int y = 0; y < height; ++y) {
    const Uint32* above = RowOf(from, from_pitch, y);
    Uint32* below = RowOf(to, to_pitch, y);
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, zero)) == 0xffff) continue;
      auto* at = reinterpret_cast<__m128i*>(below + x);
      const __m128i under = _mm_loadu_si128(at);
      const __m128i low = two(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi8(under, zero));
      const __m128i high = two(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(under, zero));
      _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(low, high), colours));
    }
#endif
    for (; x < width; ++x) {
      if (above[x] != 0) below[x] = compose(above[x], below[x]);
    }
  }
}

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
    Uint32* row = RowOf(surface->pixels, surface->pitch, y);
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
    const Uint32* above = RowOf(from, from_pitch, y);
    Uint32* below = RowOf(to, to_pitch, y);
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

// Sets the pixels of `to` to those of `from`, as SDL copies pixels of the same kind, but a row at a time.
void CopyRows(const Uint32* from, int from_pitch, Uint32* to, int to_pitch, int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) std::memcpy(RowOf(to, to_pitch, y), RowOf(from, from_pitch, y), bytes);
}

// Of a copy, what our own code can draw: uninked and unturned, at its own size, in memory that can be read, a texture
// with alpha blended, or one without copied as it is onto the target, which has no alpha either. Returns where its
// pixels are, or null.
const Uint32* OwnCopySource(const DrawCalls::Copy& copy, int& pitch, SDL_Rect& size) {
  const SDL_Color& c = copy.color;
  if ((copy.blend != SDL_BLENDMODE_BLEND && copy.blend != SDL_BLENDMODE_NONE) || copy.turned || copy.nearest ||
      (c.r & c.g & c.b & c.a) != 255)
    return nullptr;
  Uint32 format = 0;
  int access = 0;
  size = {};
  SDL_QueryTexture(copy.texture, &format, &access, &size.w, &size.h);
  const Uint32 wanted = copy.blend == SDL_BLENDMODE_BLEND ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
  if (format != wanted || access != SDL_TEXTUREACCESS_STREAMING) return nullptr;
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
// `within`: blended by their alpha, or as they are.
void OwnCopy(const Uint32* texture, int pitch, const SDL_Rect& from, const SDL_Rect& to, SDL_BlendMode blend,
             SDL_Surface* surface, const SDL_Rect& within) {
  SDL_Rect shown;
  if (!SDL_IntersectRect(&to, &within, &shown)) return;
  const auto* above = reinterpret_cast<const Uint8*>(texture) +
                      static_cast<std::ptrdiff_t>(from.y + shown.y - to.y) * pitch +
                      static_cast<std::ptrdiff_t>(from.x + shown.x - to.x) * 4;
  auto* below = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(shown.y) * surface->pitch +
                static_cast<std::ptrdiff_t>(shown.x) * 4;
  (blend == SDL_BLENDMODE_NONE ? CopyRows : BlendCopy)(reinterpret_cast<const Uint32*>(above), pitch,
                                                       reinterpret_cast<Uint32*>(below), surface->pitch, shown.w,
                                                       shown.h);
}

// Of a turned copy, one scaled from the nearest texels, or one added at its own size, what our own code can draw: a
// texture in memory that can be read, blended by its alpha or added. Returns where its pixels are, or null.
const Uint32* OwnInkedSource(const DrawCalls::Copy& copy, int& pitch, SDL_Rect& size, bool& opaque) {
  const bool added = copy.blend == SDL_BLENDMODE_ADD;
  if (!(copy.turned || copy.nearest || added) || (copy.blend != SDL_BLENDMODE_BLEND && !added)) return nullptr;
  Uint32 format = 0;
  int access = 0;
  size = {};
  SDL_QueryTexture(copy.texture, &format, &access, &size.w, &size.h);
  if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_XRGB8888) ||
      access != SDL_TEXTUREACCESS_STREAMING) {
    return nullptr;
  }
  const SDL_Rect from = copy.from.value_or(size);
  SDL_Rect inside;
  if (copy.to.w <= 0 || copy.to.h <= 0 || from.w <= 0 || from.h <= 0 || !SDL_IntersectRect(&from, &size, &inside) ||
      !SDL_RectEquals(&inside, &from)) {
    return nullptr;
  }
  // SDL scales an added copy by its own rule.
  if (!copy.turned && !copy.nearest && (from.w != copy.to.w || from.h != copy.to.h)) return nullptr;
  opaque = format == SDL_PIXELFORMAT_XRGB8888;
  void* pixels = nullptr;
  if (SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_UnlockTexture(copy.texture);
  return static_cast<const Uint32*>(pixels);
}

// x / 255, rounded, for 0 <= x <= 255 * 255.
constexpr Uint32 By255(Uint32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Of the four texels around a point, top left, top right, bottom left, bottom right, and where the point lies between
// them in 256ths: the colour there, premultiplied by its alpha and inked, over `below`, or added to it. The ink is
// each channel's share, blue first, premultiplied by its alpha, and the alpha.
Uint32 Blended(const Uint32 (&corners)[4], Uint32 fx, Uint32 fy, Uint32 below, const std::array<Uint32, 4>& ink,
               bool add) {
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const auto by_255 = [](__m128i x) {
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  const auto alphas = [](__m128i p) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  // The alpha of each pixel in its colours' lanes, and 255 in its alpha's.
  const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i full_alpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const auto premultiplied = [&](__m128i two) {
    const __m128i by = _mm_or_si128(_mm_and_si128(alphas(two), colours), full_alpha);
    return by_255(_mm_mullo_epi16(two, by));
  };
  // Two pixels, mixed by the weights of each: the sum of the halves, in 256ths.
  const auto mix = [](__m128i two, __m128i weights) {
    const __m128i weighted = _mm_mullo_epi16(two, weights);
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
  };
  const auto weights = [](Uint32 f) {
    return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - f)), _mm_set1_epi16(static_cast<short>(f)));
  };
  const __m128i across = weights(fx);
  const __m128i upper =
      premultiplied(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corners[0])), zero));
  const __m128i lower =
      premultiplied(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corners[2])), zero));
  __m128i mixed = mix(_mm_unpacklo_epi64(mix(upper, across), mix(lower, across)), weights(fy));
  if ((ink[0] & ink[1] & ink[2] & ink[3]) != 255) {
    mixed =
        by_255(_mm_mullo_epi16(mixed, _mm_set_epi16(0, 0, 0, 0, static_cast<short>(ink[3]), static_cast<short>(ink[2]),
                                                    static_cast<short>(ink[1]), static_cast<short>(ink[0]))));
  }
  const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(below)), zero);
  const __m128i kept = add ? under : by_255(_mm_mullo_epi16(under, _mm_sub_epi16(_mm_set1_epi16(255), alphas(mixed))));
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(mixed, kept), zero))) & 0x00ffffff;
#else
  Uint32 mixed[4];
  for (int channel = 0; channel < 4; ++channel) {
    const int shift = 8 * channel;
    const auto premultiplied = [&](Uint32 p) {
      const Uint32 value = p >> shift & 0xff;
      return channel == 3 ? value : By255(value * (p >> 24));
    };
    const Uint32 top = (premultiplied(corners[0]) * (256 - fx) + premultiplied(corners[1]) * fx) >> 8;
    const Uint32 bottom = (premultiplied(corners[2]) * (256 - fx) + premultiplied(corners[3]) * fx) >> 8;
    mixed[channel] = (top * (256 - fy) + bottom * fy) >> 8;
    if ((ink[0] & ink[1] & ink[2] & ink[3]) != 255) mixed[channel] = By255(mixed[channel] * ink[channel]);
  }
  Uint32 result = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const Uint32 under = below >> 8 * channel & 0xff;
    result |= std::min<Uint32>(255, mixed[channel] + (add ? under : By255(under * (255 - mixed[3])))) << 8 * channel;
  }
  return result;
#endif
}

// Turns `from` of the texture about the middle of `to`, onto which it is scaled, as SDL's smooth turn does: each pixel
// of the surface takes the texture where the turn brings it, between its four nearest texels, which beyond the edges
// are transparent, so that the edges are soft. Each pixel is worked out from where it lies alone, so that drawn through
// any clip, the turn paints the very pixels it paints whole; and only the rows' spans that the turned rectangle covers
// are visited, not all of its bounds. Blended by its alpha, or added; inked by the copy's colour.
void OwnTurn(const DrawCalls::Copy& copy, const Uint32* texture, int pitch, const SDL_Rect& from, bool opaque,
             SDL_Surface* surface, const SDL_Rect& within) {
  constexpr int ONE = 1 << 16;  // Texels are followed in fixed point, so that each step is exact.
  const double turn = copy.degrees * std::numbers::pi / 180;
  const double c = std::cos(turn), s = std::sin(turn);
  const double across = static_cast<double>(from.w) / copy.to.w, down = static_cast<double>(from.h) / copy.to.h;
  const double centre_x = copy.to.x + copy.to.w / 2.0, centre_y = copy.to.y + copy.to.h / 2.0;
  const double mirror = copy.flip & SDL_FLIP_HORIZONTAL ? -1 : 1;
  const double flip_y = copy.flip & SDL_FLIP_VERTICAL ? -1 : 1;
  // Where a pixel's middle falls in the texture, less half a texel, so that a whole number is a texel's middle: a line
  // in each of x and y of the surface.
  const double u_x = mirror * c * across, v_x = -flip_y * s * down;
  const auto u_at = [&](double x, double y) {
    return (from.w / 2.0 + mirror * (c * (x - centre_x) + s * (y - centre_y)) * across) - 0.5;
  };
  const auto v_at = [&](double x, double y) {
    return (from.h / 2.0 + flip_y * (-s * (x - centre_x) + c * (y - centre_y)) * down) - 0.5;
  };
  const long long step_u = std::llround(u_x * ONE), step_v = std::llround(v_x * ONE);
  // A point takes some of the texture up to a texel beyond its edges, but no further than a pixel beyond the
  // rectangle, which is as far as the copy reaches.
  const double low_u = std::max(-1.0, -across - 0.5), high_u = std::min<double>(from.w, from.w + across - 0.5);
  const double low_v = std::max(-1.0, -down - 0.5), high_v = std::min<double>(from.h, from.h + down - 0.5);
  const long long least_u = std::llround(low_u * ONE), most_u = std::llround(high_u * ONE);
  const long long least_v = std::llround(low_v * ONE), most_v = std::llround(high_v * ONE);
  const SDL_Color& tint = copy.color;
  const std::array<Uint32, 4> ink{By255(tint.b * tint.a), By255(tint.g * tint.a), By255(tint.r * tint.a), tint.a};
  const bool add = copy.blend == SDL_BLENDMODE_ADD;
  const auto* base = reinterpret_cast<const Uint8*>(texture) + static_cast<std::ptrdiff_t>(from.y) * pitch + from.x * 4;
  const auto texel = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(y) * pitch)[x] |
           (opaque ? 0xff000000 : 0);
  };
  for (int y = within.y; y < within.y + within.h; ++y) {
    const double middle_y = y + 0.5;
    const double u_zero = u_at(0.5, middle_y), v_zero = v_at(0.5, middle_y);
    const long long row_u = std::llround(u_zero * ONE), row_v = std::llround(v_zero * ONE);
    // The span of the row in which the texture lies, a pixel wider on each side than worked out in floating point.
    double left = within.x, right = within.x + within.w;
    const auto narrow = [&](double at_zero, double slope, double low, double high) {
      if (std::abs(slope) < 1e-12) {
        if (at_zero <= low || at_zero >= high) right = left;
        return;
      }
      double first = (low - at_zero) / slope, last = (high - at_zero) / slope;
      if (first > last) std::swap(first, last);
      left = std::max(left, std::floor(first) - 1), right = std::min(right, std::ceil(last) + 2);
    };
    narrow(u_zero, u_x, low_u, high_u);
    narrow(v_zero, v_x, low_v, high_v);
    Uint32* row = RowOf(surface->pixels, surface->pitch, y);
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
      const long long u = row_u + x * step_u, v = row_v + x * step_v;
      if (u < least_u || v < least_v || u >= most_u || v >= most_v) continue;
      const int tx = static_cast<int>(u >> 16), ty = static_cast<int>(v >> 16);
      const Uint32 fx = static_cast<Uint32>(u >> 8) & 0xff, fy = static_cast<Uint32>(v >> 8) & 0xff;
      const bool inside = tx >= 0 && ty >= 0 && tx + 1 < from.w && ty + 1 < from.h;
      const auto at = [&](int x, int y) -> Uint32 {
        return inside || (x >= 0 && y >= 0 && x < from.w && y < from.h) ? texel(x, y) : 0;
      };
      const Uint32 corners[4] = {at(tx, ty), at(tx + 1, ty), at(tx, ty + 1), at(tx + 1, ty + 1)};
      if (((corners[0] | corners[1] | corners[2] | corners[3]) >> 24) == 0) continue;
      row[x] = Blended(corners, fx, fy, row[x], ink, add);
    }
  }
}

// Adds pixels without alpha to pixels without as SDL does: each channel becomes their sum, at most 255, and the unused
// byte 0.
void AddRow(const Uint32* from, Uint32* to, int width) {
  int x = 0;
#ifdef __SSE2__
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  for (; x + 4 <= width; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(to + x);
    const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), _mm_loadu_si128(at));
    _mm_storeu_si128(at, _mm_and_si128(sum, colours));
  }
#endif
  for (; x < width; ++x) {
    Uint32 sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      sum |= std::min<Uint32>(255, (from[x] >> shift & 0xff) + (to[x] >> shift & 0xff)) << shift;
    }
    to[x] = sum;
  }
}

// Inks pixels as SDL inks them: each channel and the alpha times the ink's, over 255, rounded down; and added, the
// colours then times that alpha, over 255, with the alpha at full.
void InkRow(Uint32* pixels, int width, SDL_Color c, bool add) {
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i by = _mm_set_epi16(c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i full_alpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  // x / 255, rounded down, for 0 <= x <= 255 * 255.
  const auto by_255 = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  const auto spread = [](__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  // Two pixels in 16-bit channels.
  const auto two = [&](__m128i p) {
    const __m128i inked = by_255(_mm_mullo_epi16(p, by));
    if (!add) return inked;
    const __m128i scaled = by_255(_mm_mullo_epi16(inked, spread(inked)));
    return _mm_or_si128(_mm_andnot_si128(alpha_lanes, scaled), full_alpha);
  };
  for (; x + 4 <= width; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(pixels + x);
    const __m128i four = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(two(_mm_unpacklo_epi8(four, zero)), two(_mm_unpackhi_epi8(four, zero))));
  }
#endif
  for (; x < width; ++x) {
    const Uint32 p = pixels[x];
    const Uint32 a = (p >> 24) * c.a / 255;
    const Uint32 r = (p >> 16 & 0xff) * c.r / 255, g = (p >> 8 & 0xff) * c.g / 255, b = (p & 0xff) * c.b / 255;
    pixels[x] =
        add ? (r * a / 255) << 16 | (g * a / 255) << 8 | b * a / 255 | 0xff000000 : a << 24 | r << 16 | g << 8 | b;
  }
}

// Copies `from` of the texture onto `to` of the surface, scaled from the nearest texels if it is a `nearest` copy, inks
// each texel as SDL inks, and blends it by its alpha or adds it as SDL does: the very pixels that SDL would set for a
// copy at its own size of the same texels, scaled and inked beforehand, which is what SDL sets for a copy that it adds
// and inks on the way. Only within `within`, and only in the copy's bands if it has them.
void OwnInkedCopy(const DrawCalls::Copy& copy, const Uint32* texture, int pitch, const SDL_Rect& from, bool opaque,
                  SDL_Surface* surface, const SDL_Rect& within) {
  SDL_Rect area;
  if (!SDL_IntersectRect(&copy.to, &within, &area)) return;
  const SDL_Rect& to = copy.to;
  // At the same size, each pixel takes the texel where it lies.
  const auto nearest = [](int at, int length, int from_length) {
    return static_cast<int>(std::min<long>(from_length - 1, (2L * at + 1) * from_length / (2L * length)));
  };
  static thread_local std::vector<int> columns;
  static thread_local std::vector<Uint32> row;
  // At the same size, each pixel takes the texel where it lies, and rows are read as they are.
  const bool same_size = to.w == from.w && to.h == from.h;
  row.resize(area.w);
  if (!same_size) {
    columns.resize(area.w);
    for (int x = 0; x < area.w; ++x) columns[x] = from.x + nearest(area.x + x - to.x, to.w, from.w);
  }
  const SDL_Color& c = copy.color;
  const bool add = copy.blend == SDL_BLENDMODE_ADD;
  const Uint32 alpha = opaque ? 0xff000000 : 0;
  // Added, the colours are taken by the alpha, which a texture without one has at full.
  const bool as_they_are = (c.r & c.g & c.b & c.a) == 255 && (!add || opaque);
  const auto draw = [&](const SDL_Rect& part) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&part, &area, &shown)) return;
    const int first = shown.x - area.x;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
      const Uint32* texels = RowOf(texture, pitch, from.y + nearest(y - to.y, to.h, from.h));
      if (same_size) {
        std::copy_n(texels + from.x + shown.x - to.x, shown.w, row.begin());
        if (alpha != 0) {
          for (int x = 0; x < shown.w; ++x) row[x] |= alpha;
        }
      } else {
        for (int x = 0; x < shown.w; ++x) row[x] = texels[columns[first + x]] | alpha;
      }
      if (!as_they_are) InkRow(row.data(), shown.w, c, add);
      Uint32* below = RowOf(surface->pixels, surface->pitch, y) + shown.x;
      add ? AddRow(row.data(), below, shown.w) : BlendCopy(row.data(), 0, below, 0, shown.w, 1);
    }
  };
  if (copy.bands.empty()) return draw(area);
  for (const SDL_Rect& band : copy.bands) {
    draw(copy.nearest ? ScaledBand(copy, from, band) : SDL_Rect{to.x + band.x, to.y + band.y, band.w, band.h});
  }
}

}  // namespace

void DrawCalls::Issue(SDL_Renderer* target, const Call& call) { std::visit(Issuer{target}, call); }

std::vector<DrawCalls::Reach> DrawCalls::Reaches(SDL_Rect target) const {
  std::vector<Reach> reaches;
  Reaches(target, {}, {}, reaches);
  return reaches;
}

void DrawCalls::Reaches(SDL_Rect target, std::span<const Run> runs, std::span<const Reach> there,
                        std::vector<Reach>& reaches) const {
  reaches.resize(calls_.size());
  SDL_Rect clip = target, outside = target;
  auto run = runs.begin();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (const auto* change = std::get_if<Clip>(&calls_[i])) {
      clip = change->rect ? Intersection(*change->rect, target) : target;
    }
    // A layer's clips are the layer's own: the target's comes back at its end.
    if (std::holds_alternative<BeginLayer>(calls_[i])) outside = clip;
    if (std::holds_alternative<EndLayer>(calls_[i])) clip = outside;
    while (run != runs.end() && run->first + run->count <= i) ++run;
    if (run != runs.end() && run->first <= i) {
      reaches[i] = there[run->there + (i - run->first)];
    } else {
      reaches[i] = std::visit(Reacher{target, clip}, calls_[i]);
    }
  }
}

SDL_Rect DrawCalls::ReachFrom(std::size_t first, SDL_Rect target) const {
  SDL_Rect clip = target, all{};
  for (std::size_t i = first; i < calls_.size(); ++i) {
    if (const auto* change = std::get_if<Clip>(&calls_[i])) {
      clip = change->rect ? Intersection(*change->rect, target) : target;
    }
    const SDL_Rect area = std::visit(Reacher{target, clip}, calls_[i]).area;
    if (AreaOf(area) > 0)
      all = AreaOf(all) > 0 ? [&] {
      SDL_Rect both;
      SDL_UnionRect(&all, &area, &both);
      return both;
    }() : area;
  }
  return all;
}

bool DrawCalls::HasLayers() const {
  return std::ranges::any_of(calls_, [](const Call& call) { return std::holds_alternative<BeginLayer>(call); });
}

void DrawCalls::KeepWithin(const std::vector<SDL_Rect>& parts, SDL_Rect target) {
  std::vector<Reach>& reaches = reaches_;
  Reaches(target, {}, {}, reaches);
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
  std::vector<Reach>& reaches = reaches_;
  Reaches(target, {}, {}, reaches);

  // From the top down, each call as the pieces of it that nothing opaque above it covers, all in one list, where each
  // call has a span of them. Empty for a call left out.
  std::vector<SDL_Rect>& all_pieces = pieces_;
  all_pieces.clear();
  std::vector<Span>& spans = spans_;
  spans.assign(calls_.size(), Span{});
  const auto pieces = [&](std::size_t i) {
    return std::span<const SDL_Rect>(all_pieces).subspan(spans[i].first, spans[i].count);
  };
  const auto set_pieces = [&](std::size_t i, std::span<const SDL_Rect> wanted) {
    spans[i] = {all_pieces.size(), wanted.size()};
    all_pieces.insert(all_pieces.end(), wanted.begin(), wanted.end());
  };
  std::vector<SDL_Rect> covers;
  // What covers the target above a layer; within it, what the layer's own calls cover hides only those below them.
  std::vector<SDL_Rect> covers_outside;
  for (std::size_t i = calls_.size(); i-- > 0;) {
    if (std::holds_alternative<Clip>(calls_[i])) continue;
    const Reach& reach = reaches[i];
    if (std::holds_alternative<EndLayer>(calls_[i]) || std::holds_alternative<BeginLayer>(calls_[i])) {
      if (std::holds_alternative<EndLayer>(calls_[i])) {
        covers_outside = covers;
      } else {
        covers = covers_outside;
      }
      set_pieces(i, {&reach.area, 1});
      continue;
    }
    if (AreaOf(reach.area) == 0) continue;
    if (std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return Holds(cover, reach.area); })) continue;
    bool cut = false;
    if (reach.cuttable && AreaOf(reach.area) >= LEAST_CUT) {
      const auto overlap = [&](const SDL_Rect& cover) { return AreaOf(Intersection(cover, reach.area)); };
      const auto most = std::ranges::max_element(covers, {}, overlap);
      if (most != covers.end() && overlap(*most) >= LEAST_CUT) {
        std::vector<SDL_Rect> around = Around(reach.area, Intersection(*most, reach.area));
        std::erase_if(around, [&](const SDL_Rect& piece) {
          return std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return Holds(cover, piece); });
        });
        set_pieces(i, around);
        cut = true;
      }
    }
    if (!cut) set_pieces(i, {&reach.area, 1});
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
  std::optional<SDL_Rect> clip_outside;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const bool whole = pieces(i).size() == 1 && SDL_RectEquals(&pieces(i)[0], &reaches[i].area);
    // A layer starts through the target's clip, which comes back at its end, and has clips of its own in between.
    if (std::holds_alternative<BeginLayer>(calls_[i])) {
      set_clip(reaches[i].clip);
      clip_outside = shown_clip;
      kept_.push_back(calls_[i]);
      shown_clip.reset();
      continue;
    }
    if (std::holds_alternative<EndLayer>(calls_[i])) {
      kept_.push_back(calls_[i]);
      shown_clip = clip_outside;
      continue;
    }
    if (std::holds_alternative<Clear>(calls_[i]) && whole) {
      kept_.push_back(calls_[i]);
      continue;
    }
    for (const SDL_Rect& piece : pieces(i)) {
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
  // A layer is drawn by SDL on its texture, then read back and laid over the surface by our own code.
  SDL_Rect clip_outside = clip;
  bool in_layer = false;
  // Kept from frame to frame: a layer is read back in every frame of a zoom, and the pages of a fresh buffer of a
  // window's size would each have to be brought in again.
  thread_local std::vector<Uint32> layer_pixels;
  for (const Call& call : calls_) {
    if (const auto* change = std::get_if<Clip>(&call)) clip = change->rect ? *change->rect : whole;
    if (std::holds_alternative<BeginLayer>(call)) {
      SDL_RenderFlush(target);
      clip_outside = clip;
      in_layer = true;
      Issue(target, call);
      continue;
    }
    if (const auto* end = std::get_if<EndLayer>(&call)) {
      in_layer = false;
      clip = clip_outside;
      SDL_Rect shown{}, within{};
      const bool shows = SDL_IntersectRect(&clip, &whole, &within) && SDL_IntersectRect(&end->area, &within, &shown);
      if (shows) {
        layer_pixels.resize(static_cast<std::size_t>(shown.w) * shown.h);
        SDL_RenderReadPixels(target, &shown, SDL_PIXELFORMAT_ARGB8888, layer_pixels.data(), shown.w * 4);
      }
      SDL_SetRenderTarget(target, nullptr);
      SDL_RenderSetClipRect(target, &clip);
      if (!shows) continue;
      auto* below = static_cast<Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(shown.y) * pixels->pitch +
                    static_cast<std::ptrdiff_t>(shown.x) * 4;
      ComposeLayer(layer_pixels.data(), shown.w * 4, reinterpret_cast<Uint32*>(below), pixels->pitch, shown.w, shown.h,
                   end->alpha);
      continue;
    }
    if (in_layer) {
      Issue(target, call);
      continue;
    }
    const auto* fill = std::get_if<Fill>(&call);
    const auto* copy = std::get_if<Copy>(&call);
    int pitch = 0;
    SDL_Rect size;
    bool opaque = false;
    if (const Uint32* inked = copy ? OwnInkedSource(*copy, pitch, size, opaque) : nullptr) {
      SDL_Rect within;
      if (!SDL_IntersectRect(&clip, &whole, &within)) continue;
      SDL_RenderFlush(target);
      if (copy->turned) {
        OwnTurn(*copy, inked, pitch, copy->from.value_or(size), opaque, pixels, within);
      } else {
        OwnInkedCopy(*copy, inked, pitch, copy->from.value_or(size), opaque, pixels, within);
      }
      continue;
    }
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
      OwnCopy(texture, pitch, band, {copy->to.x + band.x, copy->to.y + band.y, band.w, band.h}, copy->blend, pixels,
              within);
    }
    if (copy->bands.empty()) OwnCopy(texture, pitch, copy->from.value_or(size), copy->to, copy->blend, pixels, within);
  }
}

void DrawCalls::Replay(SDL_Renderer* target, SDL_Surface* pixels) const {
  Issue(target, pixels);
  SDL_RenderFlush(target);
}

}  // namespace desktop
