// Draws the host's frames through an SDL renderer, with or without a GPU behind it.
#pragma once

#include <array>

#include "desktop/damage.h"
#include "desktop/draw_calls.h"
#include "desktop/large_pixels.h"
#include "desktop/sprite_cache.h"
#include "desktop/viewport.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts;

class Renderer {
 public:
  // A still is drawn at its best at once; a film takes short cuts with whatever moves.
  enum class Use { Still, Film };
  // A target that keeps its pixels from one frame to the next needs only what has changed to be drawn again. One that
  // loses them when it is presented, as a GPU's does, has every frame that changed drawn whole.
  enum class Redraw { Changes, Whole };

  Renderer(SDL_Renderer* target, Fonts& fonts, Use use, Redraw redraw = Redraw::Changes);

  // Makes the whole target show the frame, but does not present it. Returns whether it drew anything: a frame that
  // looks the same as the one before draws nothing, and need not be presented.
  bool Draw(const host::DrawList& list, double gamma = 1);
  // Where the last frame drew: the parts of the target that it changed, none when it drew nothing.
  const std::vector<SDL_Rect>& Changed() const { return changed_; }
  // Once the frame is shown: paints ahead one of the pictures that wait to fade in, so that they need not hold up the
  // frame in which they first show. Of a long list, a few are looked at in each frame. True when it painted one.
  bool Prepare(const host::DrawList& list);
  // The target has lost its pixels: the next frame is drawn whole.
  void Invalidate() { anew_ = true; }
  // Draws the last frame again, whole: what it would have drawn without the frames before. For tests.
  void RedrawWhole();
  std::size_t CachedBytes() const { return sprites_.Bytes(); }
  // Keeps the SDL calls that each frame issues there from now on, or stops with null.
  void Record(DrawCalls* calls) { recording_ = calls; }
  // The surface in memory that the target draws on, if it is one, which our own code may then draw on too; or null.
  // Our own code and SDL do not draw every call alike, so the next frame is drawn whole when that changes.
  void DrawOn(SDL_Surface* pixels) {
    if (pixels != pixels_) Invalidate();
    pixels_ = pixels;
  }

 private:
  // Top left, top right, bottom left, bottom right.
  using Quad = std::array<host::Vec2, 4>;
  // An item of a frame as it was drawn: its calls, and what the sprite cache gave for them. The next frame issues the
  // same calls for the same item again, once the cache's answers are final and still stand, without converting it.
  struct Converted {
    host::DrawItem item;
    std::size_t first = 0;  // Of its calls, the first of the frame's, with the clip that it sets.
    std::size_t count = 0;
    SpriteCache::Answers answers;
  };
  struct Ink {
    host::Color color;
    double alpha;
    bool additive;
  };

  void Convert(const host::DrawItem& item, const SDL_Rect& stage);
  // A layer's calls lie between the two. Returns where the layer begins among the frame's calls.
  std::size_t BeginLayer();
  void EndLayer(std::size_t begins, double alpha);
  // Within a layer, an item's own alpha: the layer's is the layer's to give.
  double AlphaOf(const host::DrawItem& item) const;
  // The same item in the frame before, if it lies at `next` of them or a little further on; and `next` moves past it.
  Converted* SameBefore(const host::DrawItem& item, std::size_t& next);
  void DrawOne(const host::DrawPicture& picture, const host::DrawItem& item);
  void DrawOne(const host::DrawFrame& frame, const host::DrawItem& item);
  void DrawOne(const host::DrawText& text, const host::DrawItem& item);
  void DrawOne(const host::DrawParticles& effect, const host::DrawItem& item);

  Quad InWindow(Quad quad, const host::Transform& to_stage) const;
  SDL_Rect InWindow(const host::Rect& on_stage) const;
  bool FillIfFlat(const host::Picture& picture, const Quad& quad, const Ink& ink);
  // `part` is in fractions of the artwork.
  // Turns the poses that the item's loop will take ahead of their use; `quad` is where its `corners` are now.
  void TurnAhead(const Artwork& artwork, const Quad& quad, const Quad& corners, const host::DrawItem& item);
  void Stamp(const Artwork& artwork, const Quad& quad, const Ink& ink, const host::Rect& part = {0, 0, 1, 1});
  // A soft picture, turned a little.
  void StampSheared(const Sprite& sprite, SDL_BlendMode blend, host::Vec2 centre, double degrees, SDL_Color color);
  // Whether our own code draws on the surface in memory, beside SDL.
  bool DrawsOnSurface() const;
  // Whether a picture shown at that size is resampled from its sprite, rather than scaled by SDL: by our own code on
  // the surface in memory, unless it is too small to be worth it.
  bool Resamples(Size size, SDL_BlendMode blend) const;
  // A picture at another size than its sprite's, resampled from that sprite onto `to`.
  void StampResampled(const Sprite& sprite, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& to);
  // A picture that is one colour around its middle, at its own size.
  void StampAroundMiddle(const Sprite& sprite, SDL_BlendMode blend, const SDL_Rect& to, SDL_Color color);
  void StampSkewed(const Sprite& sprite, SDL_BlendMode blend, const Quad& quad, const Ink& ink, const host::Rect& part);
  SDL_Color ColorOf(const Ink& ink) const;
  void Issue(const DrawCalls::Call& call);
  // Keeps the base up to date with the bottom calls of the frame, and returns how many it holds of them.
  std::size_t UpdateBase(bool anew);

  SDL_Renderer* target_;
  Fonts& fonts_;
  SpriteCache sprites_;
  Redraw redraw_;
  bool preparing_ = false;  // Nothing is drawn, and sprites are only painted.
  bool painted_ahead_ = false;
  std::size_t next_waiting_ = 0;
  Viewport viewport_{{}, host::STAGE_WIDTH};
  SDL_Rect whole_{};
  SDL_Rect clip_{};
  double gamma_ = 1;
  bool anew_ = true;
  DrawnFrame shown_;                  // The calls of the frame on the target.
  DrawnFrame next_;                   // Those of the frame that is being drawn.
  DrawCalls issued_;                  // Of those, what is drawn.
  std::vector<Converted> converted_;  // The items of the frame on the target.
  std::vector<Converted> converting_;
  std::vector<DrawCalls::Run> reused_;  // The calls that the frame being drawn takes over from the one before.
  double stage_width_ = 0;
  std::vector<SDL_Rect> changed_;
  Damage damage_;
  // The target's pixels after the bottom calls of the frame, those that have not changed for a while: a part that is
  // drawn again starts from them, and only the calls above them are issued there. Most of what changes in a quiet
  // place, sparkles and the like, lies above most of what it shows.
  // On a surface in memory, our own code keeps it and copies it into the parts; elsewhere it is a texture that SDL
  // copies.
  Owned<SDL_Texture, SDL_DestroyTexture> base_;
  LargePixels base_pixels_;
  std::size_t base_calls_ = 0;    // How many it holds.
  std::size_t steady_calls_ = 0;  // The least that the frames have shared with the frame before them, of late.
  int steady_frames_ = 0;         // For how many frames.
  Owned<SDL_Texture, SDL_DestroyTexture> layer_;  // What a layer is drawn on before it is laid over the target.
  DrawCalls* recording_ = nullptr;
  SDL_Surface* pixels_ = nullptr;
};

}  // namespace desktop
