// Draws the host's frames through an SDL renderer, with or without a GPU behind it.
#pragma once

#include <array>

#include "desktop/draw_calls.h"
#include "desktop/sprite_cache.h"
#include "desktop/viewport.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts;

class Renderer {
 public:
  // A still is drawn at its best at once; a film takes short cuts with whatever moves.
  enum class Use { Still, Film };

  Renderer(SDL_Renderer* target, Fonts& fonts, Use use);

  // Fills the whole target, but does not present it.
  void Draw(const host::DrawList& list, double gamma = 1);
  std::size_t CachedBytes() const { return sprites_.Bytes(); }
  // Keeps each frame's SDL calls there from now on, or stops with null.
  void Record(DrawCalls* calls) { recording_ = calls; }

 private:
  // Top left, top right, bottom left, bottom right.
  using Quad = std::array<host::Vec2, 4>;
  struct Ink {
    host::Color color;
    double alpha;
    bool additive;
  };

  void DrawOne(const host::DrawPicture& picture, const host::DrawItem& item);
  void DrawOne(const host::DrawFrame& frame, const host::DrawItem& item);
  void DrawOne(const host::DrawText& text, const host::DrawItem& item);
  void DrawOne(const host::DrawParticles& effect, const host::DrawItem& item);

  Quad InWindow(Quad quad, const host::Transform& to_stage) const;
  SDL_Rect InWindow(const host::Rect& on_stage) const;
  bool FillIfFlat(const host::Picture& picture, const Quad& quad, const Ink& ink);
  // `part` is in fractions of the artwork.
  void Stamp(const Artwork& artwork, const Quad& quad, const Ink& ink, const host::Rect& part = {0, 0, 1, 1});
  void StampSkewed(const Sprite& sprite, SDL_BlendMode blend, const Quad& quad, const Ink& ink, const host::Rect& part);
  SDL_Color ColorOf(const Ink& ink) const;
  void Issue(const DrawCalls::Call& call);

  SDL_Renderer* target_;
  Fonts& fonts_;
  SpriteCache sprites_;
  Viewport viewport_{{}, host::STAGE_WIDTH};
  SDL_Rect clip_{};
  double gamma_ = 1;
  DrawCalls frame_;
  DrawCalls* recording_ = nullptr;
};

}  // namespace desktop
