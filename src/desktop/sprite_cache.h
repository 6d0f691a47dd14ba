// Keeps artworks as textures in the very size and turn in which they are drawn, so that a renderer without a GPU has
// only to copy them.
#pragma once

#include <array>
#include <cstddef>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/artwork.h"
#include "desktop/sdl.h"

namespace desktop {

struct Pose {
  Size size;
  double degrees = 0;  // Clockwise, after the mirroring.
  bool mirrored = false;

  bool IsUpright() const { return degrees == 0 && !mirrored; }
  friend bool operator==(const Pose&, const Pose&) = default;
};

// A large picture that is copied with the same ink frame after frame, with the ink painted into it: SDL copies that
// twice as fast as it applies the ink on the way. Added, it is also multiplied by its alpha, which it then goes
// without. Bands of its rows without their ends that change nothing, its transparent or, added, its black ones.
struct Inked {
  SDL_Color color;
  SDL_BlendMode blend;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  std::vector<SDL_Rect> shown;  // Empty when the whole is drawn.
};

// Of a soft picture shown at another size than its sprite's, as a glow that pulses is, the fewest pixels that are
// resampled rather than scaled by SDL, which scales and adds several times as slowly as it copies.
constexpr long LEAST_RESAMPLED = 4'096;

// The width of the columns in which a soft picture is sheared.
constexpr int SHEARED_COLUMNS = 16;

struct Sprite {
  Pose pose;
  Size size;  // Of its picture.
  // The picture, so that a change of gamma need not paint everything again: kept unless the texture holds it as it
  // is, in memory that can be read back, as a renderer without a GPU's does while the gamma is 1.
  std::optional<Image> image;
  bool opaque = false;
  bool soft = false;  // As its artwork.
  // Of a large picture with wide transparent margins, as a glow has: bands of its rows without their transparent
  // ends, which are all that a scaled copy need draw. Empty when the whole is drawn.
  std::vector<SDL_Rect> shown;
  // Of a large picture that is not opaque throughout, as a card with rounded corners: a rectangle of it that is, which
  // hides whatever lies beneath it. Empty when there is none worth knowing.
  SDL_Rect solid{};
  // Of a soft picture, for each of its columns of `SHEARED_COLUMNS` pixels, the rows in which any of it shows: what a
  // copy of that column needs to draw. Empty for a picture that is never sheared.
  std::vector<SDL_Rect> columns;
  // Of a large picture that is one colour all round a smaller middle, as a darkness with a lit hole is: the middle.
  // Around it, a fill draws the same; and as the picture moves, the fills change only along their edges.
  std::optional<SDL_Rect> middle;
  Pixel margin;  // The colour around the middle.
  // Of the middle, a large rectangle round its centre that is wholly transparent, as the lit hole of a darkness is:
  // there a copy changes nothing, so it need not draw it, and as the picture moves, what it lit before and lights still
  // need not be drawn again. Empty when there is none worth leaving out.
  SDL_Rect hole{};
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  // Kept by the cache: the last ink that it was asked for, in which frame, and the sprite in it once it is held, with
  // the frame in which that was last drawn.
  mutable SDL_Color asked_color{};
  mutable SDL_BlendMode asked_blend = SDL_BLENDMODE_NONE;
  mutable long asked_frame = -2;
  mutable int asked_frames = 0;  // In a row, up to that one.
  mutable std::unique_ptr<Inked> inked;
  mutable long inked_frame = -2;
  // Of a small sprite whose ink changes from frame to frame, the ink before, whose texture the frame before may have
  // drawn: the two take turns.
  mutable std::unique_ptr<Inked> inked_before;
  mutable long inked_before_frame = -2;
  // Of an upright sprite whose turns are painted from it, what each turn starts from.
  mutable std::unique_ptr<Turnable> turnable;
};

class SpriteCache {
  struct Slot;

 public:
  // What the drawing of one thing was given by the cache, noted so that the same drawing can be issued again in the
  // next frame without asking: whether each answer is final, the same as the same question would get in any later
  // frame, and what must be kept in use for it. A rough draft, a pose that has yet to settle, or an ink or a size that
  // is yet to be painted is not final.
  class Answers {
   public:
    bool final() const { return final_; }
    // Keeping answers reads what they hold, which a frame that follows the drawing of the one before finds in no
    // cache: a few items ahead, the list of what they hold is fetched, and then, once it is there, all that it names.
    void FetchList() const { __builtin_prefetch(held_.data()); }
    void FetchHeld() const {
      for (const Held& held : held_) {
        if (held.slot) __builtin_prefetch(held.slot);
        __builtin_prefetch(&held.sprite->texture);
        __builtin_prefetch(&held.sprite->inked_frame);
        if (held.inked) __builtin_prefetch(&held.inked->texture);
      }
    }
    void Clear() {
      held_.clear();
      final_ = true;
    }

   private:
    friend class SpriteCache;
    struct Held {
      Slot* slot = nullptr;  // Of a sprite found.
      const Sprite* sprite = nullptr;
      const Inked* inked = nullptr;
      SDL_Texture* texture = nullptr;
    };
    std::vector<Held> held_;
    bool final_ = true;
    long frame_ = -2;  // In which they were given or last kept.
  };

  // What is in motion takes a new pose in every frame, so a pose must be asked for in more than `patience` frames to
  // get a sprite: in a row, as by what rests, or again and again, as by what swings to and fro or twinkles.
  SpriteCache(SDL_Renderer* renderer, int patience);

  // A sprite in that pose, or else an upright one that is fine enough to be scaled and turned into it. It lasts until
  // the end of the frame. With patience, a large SVG is painted on another thread, and a rough draft stands in for it
  // meanwhile. `usual_scale` is the pixels per stage unit of an object that is not scaled. A soft picture that is
  // `resampled` at other sizes than its sprite's, upright and not too small, gets no sprite of its own for each size:
  // one that is fine enough serves them all.
  const Sprite& Find(const Artwork& artwork, Pose pose, double usual_scale, bool resampled = false);
  // The sprite inked so, for this frame, once it has been asked for in that ink in the frame before; or null. Added
  // at full strength, it is inked at once. It is inked anew only once its last ink has not been drawn for a frame. A
  // small sprite, as one that fades in, is inked at once in any ink, by turns in two textures; unless the drawing can
  // ink it `on_the_way` as it would have been inked beforehand, which is then set, and it is null: where the drawing
  // can, any sprite is inked on the way until it has been asked for in that ink in the two frames before.
  const Inked* InkedOf(const Sprite& sprite, SDL_Color color, SDL_BlendMode blend, bool* on_the_way = nullptr);
  // Paints the sprite in that pose ahead of its use, or sets its painting going, unless it is there or under way.
  // True when it painted.
  bool Prepare(const Artwork& artwork, Pose pose);
  // Of a small picture that turns to and fro endlessly, as a restless needle does, turns the poses that it will take at
  // the size of `pose` from its upright sprite ahead of their use, as each of them would be turned once it had been
  // asked for often enough: otherwise each would be turned in a frame of its own, and drawn turned on the way until
  // then. A few in each frame, the nearest first, so that none holds up a frame; once for each size while the artwork
  // is kept. `poses` gives them.
  template <class Poses>
  void TurnAhead(const Artwork& artwork, const Pose& pose, const Poses& poses) {
    if (patience_ > 0 && IsRecurring(pose) && ToTurnAhead(artwork, pose.size)) TurnSome(artwork, pose, poses());
  }
  // From now on, notes what is asked into those answers, or stops with null.
  void NoteInto(Answers* answers);
  // Keeps in use, for this frame, all that the answers of the frame before hold, as asking again would; true when each
  // of them still stands. Otherwise nothing is kept, and the drawing must ask again.
  bool Keep(Answers& answers);
  void SetGamma(double gamma);
  // Forgets what has not been drawn for a while.
  void EndFrame();
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Slot {
    Pose pose;
    int frames_asked = 0;  // In which it was asked for, while it waits for a sprite.
    long last_frame = 0;
    int frames_in_a_row = 0;       // Of those, up to the last.
    bool arrived_turning = false;  // Whether, in the first of those, the picture came from another pose of its size.
    std::unique_ptr<Sprite> sprite;
    std::future<Image> painting;

    bool IsBeingPainted() const;
    // Whether the picture has turned into it from the pose it had the frame before, and has not rested in it yet.
    bool PassesThrough() const;
  };
  // An artwork's slots, and the first frame in which any of them may be forgotten, or earlier: the frame does not look
  // through them before then.
  struct Slots {
    std::list<Slot> all;
    long looked_at = 0;
    std::vector<Size> turned_ahead;  // The sizes in which its poses have been turned ahead.
  };

  static bool IsRecurring(const Pose& pose);
  // Until all the poses in that size have been turned, unless the budget is spent.
  bool ToTurnAhead(const Artwork& artwork, Size size);
  void TurnSome(const Artwork& artwork, const Pose& pose, std::vector<Pose> poses);

  Slot& SlotFor(Slots& slots, const Pose& pose) const;
  const Sprite& Choose(const Artwork& artwork, const Pose& pose, double usual_scale, bool resampled);
  // Sets the painting of a large SVG going, if that is still to do.
  bool MustWait(Slot& slot, const Artwork& artwork) const;
  // Painted, unless it is a turn of `upright`'s picture.
  const Sprite& Ready(Slot& slot, const Artwork& artwork, const Sprite* upright = nullptr);
  void Upload(Sprite& sprite) const;
  // A copy of its picture, as it was painted.
  Image PictureOf(const Sprite& sprite) const;
  void Note(const Answers::Held& held);
  void NoteNotFinal();

  SDL_Renderer* renderer_;
  int patience_;
  bool readable_;  // Its textures are pictures in memory, whose pixels stay as they were put.
  double gamma_ = 1;
  long frame_ = 0;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Slots> artworks_;
  Answers* noting_ = nullptr;
  Slot* ready_ = nullptr;  // The last slot made ready.
};

// A colour value from 0 to 1, brighter for a gamma above 1.
double ApplyGamma(double value, double gamma);

}  // namespace desktop
