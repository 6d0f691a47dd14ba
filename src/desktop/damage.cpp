#include "desktop/damage.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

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

// The pixels that a part around both would draw and neither needs.
long Waste(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  const long shared = SDL_IntersectRect(&a, &b, &both) ? AreaOf(both) : 0;
  return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b) + shared;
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
    return a.texture == b.texture && Same(a.color, b.color) && a.blend == b.blend && Same(a.from, b.from) &&
           Same(a.to, b.to) && a.degrees == b.degrees && a.flip == b.flip && a.turned == b.turned;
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

// For each call of `now`, the call of `before` that it repeats, or `NONE`: the first of the same that is left.
std::vector<std::size_t> Repeats(const DrawnFrame& before, const DrawnFrame& now) {
  std::unordered_map<std::size_t, std::vector<std::size_t>> by_hash;
  const std::vector<Call>& old_calls = before.calls.calls();
  for (std::size_t j = 0; j < old_calls.size(); ++j) {
    if (!std::holds_alternative<DrawCalls::Clip>(old_calls[j])) {
      by_hash[HashOf(old_calls[j], before.reaches[j].clip)].push_back(j);
    }
  }
  const std::vector<Call>& calls = now.calls.calls();
  std::vector<std::size_t> repeats(calls.size(), NONE);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (std::holds_alternative<DrawCalls::Clip>(calls[i])) continue;
    const SDL_Rect& clip = now.reaches[i].clip;
    const auto bucket = by_hash.find(HashOf(calls[i], clip));
    if (bucket == by_hash.end()) continue;
    std::vector<std::size_t>& candidates = bucket->second;
    const auto same = std::ranges::find_if(candidates, [&](std::size_t j) {
      return Same(before.reaches[j].clip, clip) && std::visit(SameCalls{}, old_calls[j], calls[i]);
    });
    if (same == candidates.end()) continue;
    repeats[i] = *same;
    candidates.erase(same);
  }
  return repeats;
}

// Of the repeats, the longest run that keeps the order of the frame before; `NONE` for the others. Calls that changed
// their order may have changed what lies on top.
void KeepLongestInOrder(std::vector<std::size_t>& repeats) {
  std::vector<std::size_t> tails;  // For each length, the call that ends the run of that length whose end is least.
  std::vector<std::size_t> previous(repeats.size(), NONE);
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
  std::vector<bool> kept(repeats.size(), false);
  for (std::size_t i = tails.empty() ? NONE : tails.back(); i != NONE; i = previous[i]) kept[i] = true;
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (!kept[i]) repeats[i] = NONE;
  }
}

// Rectangles that do not overlap.
class Parts {
 public:
  void Add(SDL_Rect area) {
    if (AreaOf(area) == 0) return;
    for (auto near = Near(area); near != rects_.end(); near = Near(area)) {
      area = Union(area, *near);
      rects_.erase(near);
    }
    rects_.push_back(area);
    if (rects_.size() > MOST_PARTS) MergeNearest();
  }
  bool Touches(const SDL_Rect& area) const {
    return std::ranges::any_of(rects_, [&](const SDL_Rect& part) { return Overlap(part, area); });
  }
  bool Hold(const SDL_Rect& area) const {
    return std::ranges::any_of(rects_, [&](const SDL_Rect& part) { return Holds(part, area); });
  }
  std::vector<SDL_Rect> Take() { return std::move(rects_); }

 private:
  std::vector<SDL_Rect>::iterator Near(const SDL_Rect& area) {
    return std::ranges::find_if(
        rects_, [&](const SDL_Rect& part) { return Overlap(part, area) || Waste(part, area) <= NEAR_ENOUGH; });
  }
  void MergeNearest() {
    std::size_t a = 0, b = 1;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        if (Waste(rects_[i], rects_[j]) < Waste(rects_[a], rects_[b])) a = i, b = j;
      }
    }
    const SDL_Rect both = Union(rects_[a], rects_[b]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(a));
    Add(both);
  }

  std::vector<SDL_Rect> rects_;
};

// The largest opaque areas of the calls of a frame that lie above the one at hand, as the calls are gone through
// from the top down. Where one of them lies, no call below it shows.
class Covers {
 public:
  void Add(const DrawCalls::Reach& reach) {
    if (AreaOf(reach.cover) < LEAST_COVER) return;
    covers_.push_back(reach.cover);
    std::ranges::sort(covers_, std::greater{}, AreaOf);
    if (covers_.size() > MOST_COVERS) covers_.pop_back();
  }

  // The pieces of `area` that show through them.
  std::vector<SDL_Rect> Uncovered(const SDL_Rect& area) const {
    std::vector<SDL_Rect> pieces{area}, cut;
    for (const SDL_Rect& cover : covers_) {
      cut.clear();
      for (const SDL_Rect& piece : pieces) {
        if (Overlap(piece, cover)) {
          AddAround(cut, piece, cover);
        } else {
          cut.push_back(piece);
        }
      }
      if (cut.size() > MOST_PIECES) return {area};
      std::swap(pieces, cut);
    }
    return pieces;
  }

 private:
  std::vector<SDL_Rect> covers_;
};

// Adds to the parts where the calls of a frame that have changed can be seen.
void AddChanges(Parts& parts, const DrawnFrame& frame, const std::vector<bool>& changed) {
  const std::vector<Call>& calls = frame.calls.calls();
  Covers covers;
  for (std::size_t i = calls.size(); i-- > 0;) {
    if (std::holds_alternative<DrawCalls::Clip>(calls[i])) continue;
    if (changed[i]) {
      for (const SDL_Rect& piece : covers.Uncovered(frame.reaches[i].area)) parts.Add(piece);
    }
    covers.Add(frame.reaches[i]);
  }
}

}  // namespace

bool SameCall(const DrawCalls::Call& a, const DrawCalls::Call& b) { return std::visit(SameCalls{}, a, b); }

std::vector<SDL_Rect> Damage(const DrawnFrame& before, const DrawnFrame& now) {
  std::vector<std::size_t> repeats = Repeats(before, now);
  KeepLongestInOrder(repeats);

  // A change that an opaque call above it hides, in its own frame, shows in neither: what the other frame has there
  // lies under the same call, or under a change that is drawn again.
  std::vector<bool> gone(before.calls.size(), true), changed(now.calls.size(), true);
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    if (repeats[i] != NONE) gone[repeats[i]] = changed[i] = false;
  }
  Parts parts;
  AddChanges(parts, now, changed);
  AddChanges(parts, before, gone);

  // A call that cannot be cut is drawn whole, and all that it reaches must then be drawn again with it.
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCalls::Reach& reach : now.reaches) {
      if (reach.cuttable || !parts.Touches(reach.area) || parts.Hold(reach.area)) continue;
      parts.Add(reach.area);
      grown = true;
    }
  }
  return parts.Take();
}

}  // namespace desktop
