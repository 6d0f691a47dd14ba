// A picture in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/geometry.h"

struct SDL_Surface;

namespace desktop {

// Sets the allocator's rules for large pictures, which come and go all the game long, for the whole process: the window
// does as it opens.
void KeepPicturesMemoryLean();

struct Size {
  int width = 1;
  int height = 1;

  // Rounded, and never less than a pixel.
  static Size Of(host::Vec2 size);
  friend bool operator==(Size, Size) = default;
};

// In the order of the bytes of an `Image`. The colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Whatever cannot be made, read or written throws.
class Image {
 public:
  explicit Image(Size size = {});        // Transparent.
  explicit Image(SDL_Surface* surface);  // Takes it over.
  // A PNG or an SVG.
  static Image Load(const std::string& file, Size size);
  static Image FromSvg(const std::string& markup);

  Size size() const;
  SDL_Surface* surface() const { return surface_.get(); }
  std::span<Pixel> pixels() const;
  Pixel& At(int x, int y) const;
  bool IsOpaque() const;

  Image Copy() const;
  Image Cropped(PixelRect part) const;
  Image Trimmed() const;  // Without its transparent margin.
  Image Resized(Size size) const;
  // Mirrored left to right if asked, then turned clockwise about its centre; as large as that needs.
  Image Turned(double degrees, bool mirrored) const;

  // Puts another picture in place of what is there, with its top left corner at (x, y).
  void Paste(const Image& other, int x, int y);
  // Lays another picture over this one, with its top left corner at (x, y).
  void Draw(const Image& other, int x, int y, host::Color tint = {}, double alpha = 1);
  // For pixels that came with their colour multiplied by their alpha.
  void Unpremultiply();
  void SavePng(const std::string& file) const;
  // The PNG of its colours without their alpha, compressed for speed rather than size: a picture that is written often
  // and read seldom.
  std::string QuickOpaquePng() const;

 private:
  struct Free {
    void operator()(SDL_Surface* surface) const;
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

// A picture made ready to be turned, which one turned into many poses keeps: each is turned as `Image::Turned` turns
// it.
class Turnable {
 public:
  explicit Turnable(const Image& image);
  Image Turned(double degrees, bool mirrored) const;
  std::size_t Bytes() const { return source_.pixels().size_bytes(); }

 private:
  Image source_;  // Premultiplied, in a transparent rim.
};

}  // namespace desktop
