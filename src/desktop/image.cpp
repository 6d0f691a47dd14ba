#include "desktop/image.h"

#include <SDL_image.h>
#include <zlib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {
namespace {

constexpr Uint32 FORMAT = SDL_PIXELFORMAT_BGRA32;
constexpr int OPAQUE = 255;
// Around a picture that is turned, so that the filter has something transparent to soften its edges with.
constexpr int RIM = 2;

// Filters must work on premultiplied pixels, or the colour of the transparent ones would bleed into the edges.
Image Premultiplied(const Image& image) {
  Image result = image.Copy();
  for (Pixel& p : result.pixels()) {
    if (p.a == OPAQUE) continue;
    p = {Uint8(p.b * p.a / OPAQUE), Uint8(p.g * p.a / OPAQUE), Uint8(p.r * p.a / OPAQUE), p.a};
  }
  return result;
}

Image LoadSvg(const std::string& file, int width, int height) {
  const Owned<SDL_RWops, SDL_RWclose> stream(Require(SDL_RWFromFile(file.c_str(), "rb"), file));
  return Image(Require(IMG_LoadSizedSVG_RW(stream.get(), width, height), file));
}

// Half a million pixels: half a window's backdrop, or more.
[[maybe_unused]] constexpr int LARGE_PICTURE_BYTES = 2 << 20;

}  // namespace

void KeepPicturesMemoryLean() {
#ifdef __GLIBC__
  // Each thread that has painted a large picture would otherwise keep a heap of that size to itself.
  mallopt(M_ARENA_MAX, 1);
  // A large picture, a backdrop's sprite or a painting of one, gets pages of its own, which go back to the system as
  // it is freed. Otherwise the threshold rises with every such picture freed, until they all come from the heap, whose
  // holes between the pictures that stay are kept: over the whole game, tens of megabytes more at the peak.
  mallopt(M_MMAP_THRESHOLD, LARGE_PICTURE_BYTES);
#endif
}

Size Size::Of(host::Vec2 size) { return {std::max(1, Round(size.x)), std::max(1, Round(size.y))}; }

void Image::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image::Image(Size size) : Image(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, FORMAT)) {}

Image::Image(SDL_Surface* surface) : surface_(Require(surface, "cannot make a picture")) {
  if (surface->format->format != FORMAT || surface->pitch != surface->w * static_cast<int>(sizeof(Pixel))) {
    surface_.reset(Require(SDL_ConvertSurfaceFormat(surface, FORMAT, 0), "cannot convert a picture"));
  }
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
}

Image Image::Load(const std::string& file, Size size) {
  if (!file.ends_with(".svg")) return Image(Require(IMG_Load(file.c_str()), file)).Resized(size);

  // The library keeps an SVG's proportions and rounds its size up.
  Image image = LoadSvg(file, size.width, 0);
  if (image.size().height < size.height - 1) image = LoadSvg(file, 0, size.height);
  const auto only_rounded = [](int got, int wanted) { return got == wanted || got == wanted + 1; };
  if (only_rounded(image.size().width, size.width) && only_rounded(image.size().height, size.height)) {
    return image.size() == size ? std::move(image) : image.Cropped({0, 0, size.width, size.height});
  }
  return image.Resized(size);
}

Image Image::FromSvg(const std::string& markup) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(markup.data(), static_cast<int>(markup.size())));
  return Image(IMG_LoadSVG_RW(stream.get()));
}

Size Image::size() const { return {surface_->w, surface_->h}; }

std::span<Pixel> Image::pixels() const {
  return {static_cast<Pixel*>(surface_->pixels), static_cast<std::size_t>(surface_->w) * surface_->h};
}

Pixel& Image::At(int x, int y) const { return static_cast<Pixel*>(surface_->pixels)[y * surface_->w + x]; }

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels(), [](Pixel pixel) { return pixel.a == OPAQUE; });
}

Image Image::Copy() const { return Cropped({0, 0, surface_->w, surface_->h}); }

Image Image::Cropped(PixelRect part) const {
  Image result(Size{part.width, part.height});
  result.Paste(*this, -part.x, -part.y);
  return result;
}

Image Image::Trimmed() const {
  SDL_Point first{surface_->w, surface_->h};
  SDL_Point last{-1, -1};
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) {
      if (At(x, y).a == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  return last.x < 0 ? Image() : Cropped({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1});
}

Image Image::Resized(Size size) const {
  if (size == this->size()) return Copy();
  Image image = Premultiplied(*this);
  // The filter reads two pixels each way, so it shrinks by halves lest it skip any.
  while (image.size() != size) {
    const Size now = image.size();
    Image next(Size{std::max(size.width, (now.width + 1) / 2), std::max(size.height, (now.height + 1) / 2)});
    Require(SDL_SoftStretchLinear(image.surface(), nullptr, next.surface(), nullptr) == 0, "cannot resize a picture");
    image = std::move(next);
  }
  image.Unpremultiply();
  return image;
}

Image Image::Turned(double degrees, bool mirrored) const { return Turnable(*this).Turned(degrees, mirrored); }

Turnable::Turnable(const Image& image)
    : source_(Premultiplied(image).Cropped({-RIM, -RIM, image.size().width + 2 * RIM, image.size().height + 2 * RIM})) {
}

Image Turnable::Turned(double degrees, bool mirrored) const {
  const auto [width, height] = source_.size();
  const double cos = std::abs(std::cos(degrees * std::numbers::pi / 180));
  const double sin = std::abs(std::sin(degrees * std::numbers::pi / 180));
  const host::Vec2 span{width * cos + height * sin, width * sin + height * cos};
  const SDL_Rect place{Round((span.x - width) / 2), Round((span.y - height) / 2), width, height};
  Image result(Size{width + 2 * place.x, height + 2 * place.y});
  {
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        Require(SDL_CreateSoftwareRenderer(result.surface()), "cannot turn a picture"));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), source_.surface());  // Dies with the renderer.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopyEx(renderer.get(), texture, nullptr, &place, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderFlush(renderer.get());
  }
  result.Unpremultiply();
  return result;
}

void Image::Paste(const Image& other, int x, int y) {
  SDL_Rect to{x, y, 0, 0};
  SDL_BlitSurface(other.surface(), nullptr, surface(), &to);
}

// By hand, since SDL's blending takes the picture beneath to be opaque.
void Image::Draw(const Image& other, int x, int y, host::Color tint, double alpha) {
  const Pixel by{ToByte(tint.b), ToByte(tint.g), ToByte(tint.r), ToByte(alpha)};
  const Size overlap{std::min(other.size().width, surface_->w - x), std::min(other.size().height, surface_->h - y)};
  for (int row = std::max(0, -y); row < overlap.height; ++row) {
    for (int column = std::max(0, -x); column < overlap.width; ++column) {
      const Pixel top = other.At(column, row);
      const int cover = top.a * by.a / OPAQUE;
      if (cover == 0) continue;
      Pixel& below = At(x + column, y + row);
      if (by == Pixel{OPAQUE, OPAQUE, OPAQUE, OPAQUE} && (cover == OPAQUE || below.a == 0)) {
        below = top;
        continue;
      }
      const int rest = below.a * (OPAQUE - cover) / OPAQUE;
      const auto mix = [&](int over, int under) {
        return Uint8((over / OPAQUE * cover + under * rest) / (cover + rest));
      };
      below = {mix(top.b * by.b, below.b), mix(top.g * by.g, below.g), mix(top.r * by.r, below.r), Uint8(cover + rest)};
    }
  }
}

void Image::Unpremultiply() {
  for (Pixel& p : pixels()) {
    if (p.a == 0 || p.a == OPAQUE) continue;
    // One division for the three channels. In 16 bits of fraction, rounded up, it is exact.
    const unsigned factor = (OPAQUE << 16) / p.a + 1;
    const auto restore = [factor](unsigned value) { return Uint8(std::min<unsigned>(OPAQUE, value * factor >> 16)); };
    p = {restore(p.b), restore(p.g), restore(p.r), p.a};
  }
}

namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(char(value >> shift & 0xff));
}

void AppendChunk(std::string& bytes, const char (&type)[5], std::string_view data) {
  AppendBigEndian(bytes, std::uint32_t(data.size()));
  const std::size_t start = bytes.size();
  bytes.append(type, 4).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + start);
  AppendBigEndian(bytes, std::uint32_t(crc32(crc32(0, nullptr, 0), checked, uInt(bytes.size() - start))));
}

}  // namespace

std::string Image::QuickOpaquePng() const {
  const Size dimensions = size();
  // Each row in RGB after its filter, which gives the difference from the pixel to the left: smooth art then
  // compresses well even at the fastest setting.
  constexpr std::uint8_t SUB_FILTER = 1;
  const std::size_t row_bytes = 1 + 3 * std::size_t(dimensions.width);
  std::vector<std::uint8_t> rows(row_bytes * dimensions.height);
  for (int y = 0; y < dimensions.height; ++y) {
    std::uint8_t* out = rows.data() + row_bytes * y;
    *out++ = SUB_FILTER;
    Pixel left{};
    for (int x = 0; x < dimensions.width; ++x) {
      const Pixel p = At(x, y);
      *out++ = std::uint8_t(p.r - left.r);
      *out++ = std::uint8_t(p.g - left.g);
      *out++ = std::uint8_t(p.b - left.b);
      left = p;
    }
  }
  uLongf packed_size = compressBound(uLong(rows.size()));
  std::string packed(packed_size, '\0');
  Require(compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, rows.data(), uLong(rows.size()),
                    Z_BEST_SPEED) == Z_OK,
          "cannot compress a picture");
  packed.resize(packed_size);

  std::string header;
  AppendBigEndian(header, std::uint32_t(dimensions.width));
  AppendBigEndian(header, std::uint32_t(dimensions.height));
  header += {8, 2, 0, 0, 0};  // 8 bits a channel of RGB, deflated, filtered by row, not interlaced.
  std::string bytes = "\x89PNG\r\n\x1a\n";
  AppendChunk(bytes, "IHDR", header);
  AppendChunk(bytes, "IDAT", packed);
  AppendChunk(bytes, "IEND", {});
  return bytes;
}

void Image::SavePng(const std::string& file) const {
  Require(IMG_SavePNG(surface(), file.c_str()) == 0, "cannot write " + file);
}

}  // namespace desktop
