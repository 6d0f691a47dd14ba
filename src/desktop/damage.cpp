#include "desktop/damage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace desktop {
namespace {

using Call = DrawCalls::Call;

// More parts would each issue again every call that reaches them.
constexpr std::size_t MOST_PARTS = 16;
// Two parts whose bounds waste fewer pixels than these are drawn as one.
constexpr long NEAR_ENOUGH = 8192;
// Smaller opaque calls are not worth looking for what they hide.
constexpr long LEAST_COVER = 16'384;
constexpr std::size_t MOST_COVERS = 4;
// A change cut into more pieces than these by what covers it is taken whole.
constexpr std::size_t MOST_PIECES = 8;

long AreaOf(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b); }

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// What is left of `area` around `hole`, which overlaps it: up to four bands.
void AddAround(std::vector<SDL_Rect>& to, const SDL_Rect& area, const SDL_Rect& hole) {
  SDL_Rect inner{};
  SDL_IntersectRect(&area, &hole, &inner);
  const SDL_Rect bands[] = {
      {area.x, area.y, area.w, inner.y - area.y},
      {area.x, inner.y + inner.h, area.w, area.y + area.h - inner.y - inner.h},
      {area.x, inner.y, inner.x - area.x, inner.h},
      {inner.x + inner.w, inner.y, area.x + area.w - inner.x - inner.w, inner.h},
  };
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) to.push_back(band);
  }
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

// Whatever decides the pixels that a call paints, but for its clip.
struct SameCalls {
  bool operator()(const DrawCalls::Clear&, const DrawCalls::Clear&) const { return true; }
  bool operator()(const DrawCalls::Clip& a, const DrawCalls::Clip& b) const { return Same(a.rect, b.rect); }
  bool operator()(const DrawCalls::Fill& a, const DrawCalls::Fill& b) const {
    return Same(a.rect, b.rect) && Same(a.color, b.color) && a.blend == b.blend;
  }
  bool operator()(const DrawCalls::Copy& a, const DrawCalls::Copy& b) const {
    const auto same_bands = [](std::span<const SDL_Rect> x, std::span<const SDL_Rect> y) {
      return std::ranges::equal(x, y, [](const SDL_Rect& r, const SDL_Rect& t) { return Same(r, t); });
    };
    return a.texture == b.texture && Same(a.color, b.color) && a.blend == b.blend && Same(a.from, b.from) &&
           Same(a.to, b.to) && a.degrees == b.degrees && a.flip == b.flip && a.turned == b.turned &&
           a.nearest == b.nearest && (!a.nearest || same_bands(a.bands, b.bands));
  }
  bool operator()(const DrawCalls::Geometry& a, const DrawCalls::Geometry& b) const {
    // The vertices have no padding, and a difference in the sign of a zero merely costs a redraw.
    return a.texture == b.texture && a.blend == b.blend &&
           std::memcmp(a.vertices.data(), b.vertices.data(), sizeof a.vertices) == 0;
  }
  template <class A, class B>
  bool operator()(const A&, const B&) const {
    return false;
  }
};

// Of what `SameCalls` compares, enough to tell most calls apart.
std::size_t HashOf(const Call& call, const SDL_Rect& clip) {
  std::size_t hash = call.index();
  const auto mix = [&hash](auto value) {
    hash ^= static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  };
  const auto mix_rect = [&mix](const SDL_Rect& r) { mix(r.x), mix(r.y), mix(r.w), mix(r.h); };
  mix_rect(clip);
  if (const auto* fill = std::get_if<DrawCalls::Fill>(&call)) mix_rect(fill->rect);
  if (const auto* copy = std::get_if<DrawCalls::Copy>(&call)) mix(reinterpret_cast<std::uintptr_t>(copy->texture));
  if (const auto* copy = std::get_if<DrawCalls::Copy>(&call)) mix_rect(copy->to);
  if (const auto* geometry = std::get_if<DrawCalls::Geometry>(&call)) {
    mix(reinterpret_cast<std::uintptr_t>(geometry->texture));
    mix(geometry->vertices[0].position.x), mix(geometry->vertices[0].position.y);
  }
  return hash;
}

constexpr std::size_t NONE = -1;

// For each call of `now`, the call of `before` that it repeats, or `NONE`: the first of the same that is left. Those
// of `before` are sorted by their hash and then their order, and each that is taken leaves the table as `NONE`.
void Repeats(const DrawnFrame& before, const DrawnFrame& now, std::vector<std::size_t>& repeats) {
  const std::vector<Call>& old_calls = before.calls.calls();
  const std::vector<Call>& calls = now.calls.calls();
  repeats.assign(calls.size(), NONE);
  // Most of a frame repeats the frame before call for call, from the bottom up: each of those calls is the first of
  // the same that is left, since all before it are taken, and need not be looked up.
  std::size_t same = 0;
  for (const std::size_t end = std::min(calls.size(), old_calls.size()); same < end; ++same) {
    if (!Same(before.reaches[same].clip, now.reaches[same].clip) || !SameCall(old_calls[same], calls[same])) break;
    if (!std::holds_alternative<DrawCalls::Clip>(calls[same])) repeats[same] = same;
  }
  std::vector<std::pair<std::size_t, std::size_t>>& by_hash = before.by_hash;
  by_hash.clear();
  for (std::size_t j = same; j < old_calls.size(); ++j) {
    if (!std::holds_alternative<DrawCalls::Clip>(old_calls[j])) {
      by_hash.emplace_back(HashOf(old_calls[j], before.reaches[j].clip), j);
    }
  }
  std::ranges::sort(by_hash);
  for (std::size_t i = same; i < calls.size(); ++i) {
    if (std::holds_alternative<DrawCalls::Clip>(calls[i])) continue;
    const SDL_Rect& clip = now.reaches[i].clip;
    const std::size_t hash = HashOf(calls[i], clip);
    auto candidate = std::ranges::lower_bound(by_hash, std::pair{hash, std::size_t{0}});
    for (; candidate != by_hash.end() && candidate->first == hash; ++candidate) {
      const std::size_t j = candidate->second;
      if (j != NONE && Same(before.reaches[j].clip, clip) && std::visit(SameCalls{}, old_calls[j], calls[i])) {
        repeats[i] = j;
        candidate->second = NONE;
        break;
      }
    }
  }
}

// Of the repeats, the longest run that keeps the order of the frame before; `NONE` for the others. Calls that changed
// their order may have changed what lies on top. The rest are for its work.
void KeepLongestInOrder(std::vector<std::size_t>& repeats, std::vector<std::size_t>& tails,
                        std::vector<std::size_t>& previous, std::vector<bool>& kept) {
  tails.clear();  // For each length, the call that ends the run of that length whose end is least.
  previous.assign(repeats.size(), NONE);
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (repeats[i] == NONE) continue;
    const auto place = std::ranges::lower_bound(tails, repeats[i], {}, [&](std::size_t k) { return repeats[k]; });
    if (place != tails.begin()) previous[i] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(i);
    } else {
      *place = i;
    }
  }
  kept.assign(repeats.size(), false);
  for (std::size_t i = tails.empty() ? NONE : tails.back(); i != NONE; i = previous[i]) kept[i] = true;
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (!kept[i]) repeats[i] = NONE;
  }
}

// Rectangles that do not overlap, each drawn again as a whole. Two are joined only where that draws few pixels that
// neither needs, so that changes far apart stay apart: a part that had grown by small steps along a slant, as a
// turned glow's columns would have it, would otherwise come to hold all that lies beside the slant.
class Parts {
 public:
  // Returns whether any of `area` was not already in a part.
  bool Add(const SDL_Rect& area) {
    if (AreaOf(area) == 0) return false;
    std::vector<SDL_Rect>&pieces = pieces_, &cut = cut_;
    pieces.assign(1, area);
    for (const Part& part : parts_) {
      cut.clear();
      for (const SDL_Rect& piece : pieces) {
        if (Overlap(piece, part.rect)) {
          AddAround(cut, piece, part.rect);
        } else {
          cut.push_back(piece);
        }
      }
      std::swap(pieces, cut);
      if (pieces.empty()) return false;
    }
    if (pieces.size() > MOST_PIECES) {
      Place({area, AreaOf(area)});  // The parts that it overlaps join it.
    } else {
      for (const SDL_Rect& piece : pieces) Place({piece, AreaOf(piece)});
    }
    while (parts_.size() > MOST_PARTS) JoinNearest();
    return true;
  }
  bool Touches(const SDL_Rect& area) const {
    return std::ranges::any_of(parts_, [&](const Part& part) { return Overlap(part.rect, area); });
  }
  void Take(std::vector<SDL_Rect>& rects) {
    rects.clear();
    for (const Part& part : parts_) rects.push_back(part.rect);
    parts_.clear();
  }

 private:
  struct Part {
    SDL_Rect rect;
    long needed;  // Of its pixels, those that a change reaches.
  };

  // The two joined, with every part that the bounds of both overlap.
  Part Joined(const Part& a, const Part& b) const {
    Part both{Union(a.rect, b.rect), a.needed + b.needed};
    for (bool grown = true; grown;) {
      grown = false;
      for (const Part& other : parts_) {
        if (&other == &a || &other == &b || !Overlap(other.rect, both.rect) || Holds(both.rect, other.rect)) continue;
        both.rect = Union(both.rect, other.rect);
        grown = true;
      }
    }
    for (const Part& other : parts_) {
      if (&other != &a && &other != &b && Holds(both.rect, other.rect)) both.needed += other.needed;
    }
    return both;
  }
  static long Waste(const Part& part) { return AreaOf(part.rect) - part.needed; }
  // Takes the part's place, and that of every part that it holds.
  void Keep(const Part& joined) {
    std::erase_if(parts_, [&](const Part& part) { return Holds(joined.rect, part.rect); });
    parts_.push_back(joined);
  }
  // What joining the two would waste, were there no other part in between.
  static long WasteOf(const Part& a, const Part& b) { return AreaOf(Union(a.rect, b.rect)) - a.needed - b.needed; }
  // Beside the others, or joined to the one whose joining wastes least, if that is little.
  void Place(const Part& part) {
    const auto nearest = std::ranges::min_element(parts_, {}, [&](const Part& other) { return WasteOf(part, other); });
    if (nearest != parts_.end() && WasteOf(part, *nearest) <= NEAR_ENOUGH) {
      if (const Part both = Joined(part, *nearest); Waste(both) <= NEAR_ENOUGH) return Keep(both);
    }
    const auto overlapped =
        std::ranges::find_if(parts_, [&](const Part& other) { return Overlap(other.rect, part.rect); });
    if (overlapped != parts_.end()) return Keep(Joined(part, *overlapped));
    parts_.push_back(part);
  }
  void JoinNearest() {
    std::size_t a = 0, b = 1;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      for (std::size_t j = i + 1; j < parts_.size(); ++j) {
        if (WasteOf(parts_[i], parts_[j]) < WasteOf(parts_[a], parts_[b])) a = i, b = j;
      }
    }
    Keep(Joined(parts_[a], parts_[b]));
  }

  std::vector<Part> parts_;
  std::vector<SDL_Rect> pieces_, cut_;  // Scratch, kept for its capacity.
};

// The largest opaque areas of the calls of a frame that lie above the one at hand, as the calls are gone through
// from the top down. Where one of them lies, no call below it shows.
class Covers {
 public:
  void Clear() { covers_.clear(); }
  void Add(const DrawCalls::Reach& reach) {
    if (AreaOf(reach.cover) < LEAST_COVER) return;
    covers_.push_back(reach.cover);
    std::ranges::sort(covers_, std::greater{}, AreaOf);
    if (covers_.size() > MOST_COVERS) covers_.pop_back();
  }

  // The pieces of `area` that show through them, which stand until it is asked again.
  const std::vector<SDL_Rect>& Uncovered(const SDL_Rect& area) {
    pieces_.assign(1, area);
    for (const SDL_Rect& cover : covers_) {
      cut_.clear();
      for (const SDL_Rect& piece : pieces_) {
        if (Overlap(piece, cover)) {
          AddAround(cut_, piece, cover);
        } else {
          cut_.push_back(piece);
        }
      }
      if (cut_.size() > MOST_PIECES) {
        pieces_.assign(1, area);
        break;
      }
      std::swap(pieces_, cut_);
    }
    return pieces_;
  }

 private:
  std::vector<SDL_Rect> covers_;
  std::vector<SDL_Rect> pieces_, cut_;
};

// Of each changed call, the part of its reach that it paints as before, if any: none but a fill that only grew or
// shrank has one.
using Kept = std::vector<SDL_Rect>;

// A fill that took the place of one of the same colour, between the same unchanged calls, paints what that one did
// where both reach; so does the other. Every other pixel of a frame, beneath the same unchanged calls, is painted as
// before.
void PairResizedFills(const DrawnFrame& before, const DrawnFrame& now, const std::vector<std::size_t>& repeats,
                      Kept& kept_before, Kept& kept_now, std::vector<std::size_t>& gap_ends) {
  const auto fill_at = [](const DrawnFrame& frame, std::size_t i) {
    return std::get_if<DrawCalls::Fill>(&frame.calls.calls()[i]);
  };
  // For each call of this frame, where the gap in the frame before ends: at the next unchanged call.
  gap_ends.resize(repeats.size());
  for (std::size_t i = repeats.size(), end = before.calls.size(); i-- > 0;) {
    if (repeats[i] != NONE) end = repeats[i];
    gap_ends[i] = end;
  }
  std::size_t j = 0;  // The next call of the frame before that may be paired.
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (repeats[i] != NONE) {
      j = repeats[i] + 1;
      continue;
    }
    const std::size_t gap_end = gap_ends[i];
    const DrawCalls::Fill* fill = fill_at(now, i);
    if (!fill) continue;
    for (std::size_t k = j; k < gap_end; ++k) {
      const DrawCalls::Fill* old = fill_at(before, k);
      if (!old || !Same(old->color, fill->color) || old->blend != fill->blend ||
          !Same(before.reaches[k].clip, now.reaches[i].clip)) {
        continue;
      }
      SDL_Rect both{};
      SDL_IntersectRect(&before.reaches[k].area, &now.reaches[i].area, &both);
      kept_before[k] = kept_now[i] = both;
      j = k + 1;
      break;
    }
  }
}

// Adds to the parts where the calls of a frame that have changed can be seen.
// With `covers` and `pieces` for its work.
void AddChanges(Parts& parts, const DrawnFrame& frame, const std::vector<bool>& changed, const Kept& kept,
                Covers& covers, std::vector<SDL_Rect>& pieces) {
  const std::vector<Call>& calls = frame.calls.calls();
  covers.Clear();
  for (std::size_t i = calls.size(); i-- > 0;) {
    if (std::holds_alternative<DrawCalls::Clip>(calls[i])) continue;
    if (changed[i]) {
      pieces.clear();
      for (const SDL_Rect& piece : covers.Uncovered(frame.reaches[i].area)) {
        if (Overlap(piece, kept[i])) {
          AddAround(pieces, piece, kept[i]);
        } else {
          pieces.push_back(piece);
        }
      }
      for (const SDL_Rect& piece : pieces) parts.Add(piece);
    }
    covers.Add(frame.reaches[i]);
  }
}

}  // namespace

bool SameCall(const DrawCalls::Call& a, const DrawCalls::Call& b) { return std::visit(SameCalls{}, a, b); }

// What a frame's damage is worked out with, kept for its capacity.
struct Damage::Work {
  std::vector<std::size_t> repeats, tails, previous, gap_ends;
  std::vector<bool> kept, gone, changed;
  Kept kept_before, kept_now;
  Parts parts;
  Covers covers;
  std::vector<SDL_Rect> pieces, found;
};

Damage::Damage() : work_(std::make_unique<Work>()) {}
Damage::~Damage() = default;

const std::vector<SDL_Rect>& Damage::Between(const DrawnFrame& before, const DrawnFrame& now) {
  Work& work = *work_;
  std::vector<std::size_t>& repeats = work.repeats;
  Repeats(before, now, repeats);
  KeepLongestInOrder(repeats, work.tails, work.previous, work.kept);

  // A change that an opaque call above it hides, in its own frame, shows in neither: what the other frame has there
  // lies under the same call, or under a change that is drawn again.
  std::vector<bool>&gone = work.gone, &changed = work.changed;
  gone.assign(before.calls.size(), true);
  changed.assign(now.calls.size(), true);
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (repeats[i] != NONE) gone[repeats[i]] = changed[i] = false;
  }
  work.kept_before.assign(before.calls.size(), SDL_Rect{});
  work.kept_now.assign(now.calls.size(), SDL_Rect{});
  PairResizedFills(before, now, repeats, work.kept_before, work.kept_now, work.gap_ends);
  Parts& parts = work.parts;
  AddChanges(parts, now, changed, work.kept_now, work.covers, work.pieces);
  AddChanges(parts, before, gone, work.kept_before, work.covers, work.pieces);

  // A call that cannot be cut is drawn whole, and all that it reaches must then be drawn again with it.
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCalls::Reach& reach : now.reaches) {
      if (!reach.cuttable && parts.Touches(reach.area) && parts.Add(reach.area)) grown = true;
    }
  }
  parts.Take(work.found);
  return work.found;
}

}  // namespace desktop
