// The SDL calls that draw a frame, bottom first. Before they are issued, whatever a later opaque rectangle covers is
// left out. Kept, they can be issued again by themselves: what issuing the frame costs, through SDL and the blitters of
// our own that `Issue` draws many of them with, without the renderer's work of choosing the calls and painting the
// sprites. The textures belong to the renderer's cache and must still be there for a replay.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

class DrawCalls {
 public:
  struct Clear {};
  struct Clip {
    std::optional<SDL_Rect> rect;  // None for the whole target.
  };
  struct Fill {
    SDL_Rect rect;
    SDL_Color color;
    SDL_BlendMode blend;
  };
  struct Copy {
    SDL_Texture* texture;
    SDL_Color color;
    SDL_BlendMode blend;
    std::optional<SDL_Rect> from;
    SDL_Rect to;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool turned = false;
    // Of a copy of the whole texture at its own size, the parts of the texture that are copied, for what the rest
    // would not change; all of it when empty. Of one that is `nearest`, the same parts, scaled onto `to`, each a pixel
    // wider to either side for the rounding. They belong to the renderer's cache, as the texture does.
    std::span<const SDL_Rect> bands{};
    // Of a copy of the whole texture at its own size, unblended by its colour, a part of the texture that is opaque.
    SDL_Rect solid{};
    // Scaled from the nearest texels, blended or added: each pixel of `to` takes the texel of `from` in whose middle
    // its own middle falls, measured from the corner of `to` and never past the last, and inks it as the texels would
    // have been inked beforehand, which at the same size is a copy inked on the way. On a surface in memory, our own
    // code scales, inks and blends in one pass; and since each pixel is its own, it may be drawn through any clip.
    // Elsewhere SDL scales and inks it, by the texture's own scaling.
    bool nearest = false;
  };
  struct Geometry {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::array<SDL_Vertex, 4> vertices;
  };
  // The calls between the two draw on a texture of the target's size, cleared to transparent within `area` first,
  // which is then laid over the target by `alpha` as one picture. The texture belongs to the renderer. Layers do not
  // nest, and a frame that has one is drawn whole: they are neither cut nor left out.
  struct BeginLayer {
    SDL_Texture* texture;
    SDL_Rect area;
  };
  struct EndLayer {
    SDL_Texture* texture;
    SDL_Rect area;
    Uint8 alpha;
  };
  using Call = std::variant<Clear, Clip, Fill, Copy, Geometry, BeginLayer, EndLayer>;

  // The pixels that a call may change, within its clip; and whether it sets every one of them, whatever lay below.
  struct Reach {
    SDL_Rect clip{};
    SDL_Rect area{};  // Empty for a clip.
    bool opaque = false;
    bool cuttable = false;  // Drawn piece by piece through smaller clips, it paints the very same pixels.
    SDL_Rect cover{};       // The pixels that it sets whatever lay below: all of its area, when it is opaque.
  };

  // What the renderer does for each of its calls, whether or not they are kept.
  static void Issue(SDL_Renderer* target, const Call& call);

  DrawCalls() = default;
  DrawCalls(const DrawCalls& other) : calls_(other.calls_) {}
  DrawCalls& operator=(const DrawCalls& other) {
    calls_ = other.calls_;
    return *this;
  }
  DrawCalls(DrawCalls&&) = default;
  DrawCalls& operator=(DrawCalls&&) = default;

  void Add(const Call& call) { calls_.push_back(call); }
  void Forget() { calls_.clear(); }
  std::size_t size() const { return calls_.size(); }
  const std::vector<Call>& calls() const { return calls_; }
  Call& operator[](std::size_t i) { return calls_[i]; }
  // One for each call, on a target of that size.
  std::vector<Reach> Reaches(SDL_Rect target) const;
  // Calls that another list of calls on the same target held too, in a run that begins with its clip.
  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t there = 0;  // Where the run begins in the other list.
  };
  // The same, into `reaches`, where the runs, in order, take the reaches that they had in the other list: they are the
  // same.
  void Reaches(SDL_Rect target, std::span<const Run> runs, std::span<const Reach> there,
               std::vector<Reach>& reaches) const;
  // All that the calls from `first` up to the end may change, on a target of that size. The first must be a clip.
  SDL_Rect ReachFrom(std::size_t first, SDL_Rect target) const;
  bool HasLayers() const;

  // Leaves out all that paints outside the parts, which must not overlap, and must hold the whole reach of every call
  // that they touch and that cannot be cut. What is kept paints within them what the whole frame would.
  void KeepWithin(const std::vector<SDL_Rect>& parts, SDL_Rect target);

  // Leaves out what would be painted over before the frame is shown, and cuts what is covered in part out of the
  // larger copies that need no scaling, so that the pixels of the frame stay exactly as they were.
  void LeaveOutCovered(SDL_Rect target);
  // Given `pixels`, the surface in memory that the renderer draws on, translucent fills, and copies blended by their
  // alpha at their own size, are drawn there by our own code, which sets the very pixels that SDL's would, several
  // times as fast; so are opaque copies at their own size of a texture without alpha, a row at a time; and so are
  // turned copies that are blended or added, smoothed as SDL's are, in one pass that makes no turned picture first; and
  // so are copies scaled from the nearest texels, in one pass that makes no scaled picture first, and copies added at
  // their own size, inked on the way as SDL inks them. The renderer must draw on that surface.
  void Issue(SDL_Renderer* target, SDL_Surface* pixels = nullptr) const;
  // Issues them all again, and flushes.
  void Replay(SDL_Renderer* target, SDL_Surface* pixels = nullptr) const;

 private:
  std::vector<Call> calls_;
  // Scratch, kept for its capacity, and not copied with the calls.
  std::vector<Call> kept_;
  std::vector<Reach> reaches_;
  struct Span {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<SDL_Rect> pieces_;
  std::vector<Span> spans_;
};

}  // namespace desktop
