// The looks of particle effects. An effect keeps no state: its motes follow from its age and its seed.
#pragma once

#include <vector>

#include "desktop/artwork.h"
#include "host/draw_list.h"

namespace desktop {

enum class MoteShape { Star, Puff };

struct Mote {
  MoteShape shape;
  host::Rect box;  // In the effect's space.
  host::Color color;
  double alpha;
  bool additive;
};

std::vector<Mote> MotesOf(const host::DrawParticles& effect);
Artwork MoteArtwork(MoteShape shape);

}  // namespace desktop
